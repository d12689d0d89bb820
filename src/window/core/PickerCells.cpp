#include "window/core/PickerCells.h"

#include <algorithm>

namespace varnhold {

PickerCells::PickerCells(int cellWidth, int cellCount, const std::vector<std::int32_t>& variantWidths)
{
    if (cellWidth <= 0 || cellCount <= 0)
        return;
    cells_.reserve(std::size_t(cellCount));
    const int smallest = std::min(cellWidth, SmallestShownCell);
    for (int cell = 0; cell < cellCount; ++cell) {
        const long long cellLeft = static_cast<long long>(cell) * cellWidth;
        const int variant = variantWidths.empty()                          ? cellWidth
                            : std::size_t(cell) < variantWidths.size() ? variantWidths[std::size_t(cell)]
                                                                           : 0;
        int width = std::clamp(variant > 0 ? variant + 2 : 0, smallest, cellWidth);
        // Where the strip centred the variant (an odd leftover to the right), and the window
        // around it, its own odd leftover to the right too.
        const int variantLeft = (cellWidth - std::min(variant, cellWidth)) / 2;
        const int left = std::clamp(variantLeft - (width - std::min(variant, cellWidth)) / 2, 0, cellWidth - width);
        cells_.push_back({int(cellLeft + left), int(width_), width});
        width_ += width;
    }
}

int PickerCells::CellAt(long long x) const
{
    if (cells_.empty())
        return -1;
    return std::clamp(FirstCellReaching(x), 0, Count() - 1);
}

int PickerCells::FirstCellReaching(long long x) const
{
    // The first cell whose right edge lies beyond x.
    const auto found = std::upper_bound(cells_.begin(), cells_.end(), x, [](long long at, const ShownCell& cell) {
        return at < static_cast<long long>(cell.Left) + cell.Width;
    });
    return int(found - cells_.begin());
}

} // namespace varnhold
