#pragma once

#include <cstdint>
#include <vector>

namespace varnhold {

// A picker shows each cell of its strip as wide as the cell's own variant with a white column on
// either side, so that one large variant does not shrink the others to specks. Cell 0 (none) and
// the white cells at the end are no narrower than a small variant, so that a click finds them.
constexpr int SmallestShownCell = 10;

// One cell as the picker shows it, in strip pixels (before the picker's zoom): from SourceLeft of
// the strip, Width pixels, shown from Left of the picker's row.
struct ShownCell {
    int SourceLeft = 0;
    int Left = 0;
    int Width = 0;
    friend bool operator==(const ShownCell&, const ShownCell&) = default;
};

// The cells of a strip of cellCount cells of cellWidth as the picker shows them, given the width of
// each cell's variant (variantWidths; empty when every variant fills its cell). The window of a
// cell stays within the cell and holds its whole variant.
class PickerCells {
public:
    PickerCells() = default;
    PickerCells(int cellWidth, int cellCount, const std::vector<std::int32_t>& variantWidths);

    int Count() const { return int(cells_.size()); }
    const ShownCell& Cell(int cell) const { return cells_[std::size_t(cell)]; }
    // The whole row's width in strip pixels.
    long long Width() const { return width_; }
    // The cell under x, in strip pixels from the row's left edge; the last cell beyond the row
    // and the first before it; -1 when there are no cells.
    int CellAt(long long x) const;
    // The first cell that reaches x or past it, for painting only what is exposed.
    int FirstCellReaching(long long x) const;

private:
    std::vector<ShownCell> cells_;
    long long width_ = 0;
};

} // namespace varnhold
