/*
 * Cuts the same tile-sized frame out of each variant's sheet and lays the pieces out under the
 * same cell numbers, so a cell picked here is valid in the sheet strip.
 */
#include "strips/SheetFrames.h"

#include "animation/LibraryLayout.h"

namespace varnhold {

Strip SheetFramesOf(const Strip& sheets, const LibraryLayout& layout, int row, int column)
{
    if (sheets.CellWidth <= 0 || row < 0 || row >= layout.RowCount() || column < 0
        || column >= layout.ColumnCount())
        return {};
    Strip frames;
    frames.CellWidth = layout.TileWidth;
    frames.Pixels = Image(layout.TileWidth * sheets.CellCount(), layout.TileHeight);
    for (int cell = 1; cell < sheets.CellCount(); ++cell) {
        // With sheet cells 256 wide and tiles 32 wide, cell 3 and column 2 give 3 * 256 + 2 * 32 =
        // 832.
        const int left = cell * sheets.CellWidth + column * layout.TileWidth;
        const int top = row * layout.TileHeight;
        frames.Pixels.CopyRect(cell * layout.TileWidth, 0, sheets.Pixels,
                               Rect{left, top, left + layout.TileWidth, top + layout.TileHeight});
    }
    frames.SetCellFiles(sheets.CellFiles());
    return frames;
}

} // namespace varnhold
