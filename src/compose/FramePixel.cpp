#include "compose/FramePixel.h"

#include "animation/LibraryLayout.h"
#include "compose/Commands.h"
#include "compose/ComposeFrame.h"
#include "compose/Composition.h"

namespace varnhold {

std::optional<Part> PartAtFramePixel(const PartStrips& strips, const LibraryLayout& layout,
                                     const Composition& composition, int row, int column, int x, int y)
{
    if (x < 0 || y < 0 || x >= layout.TileWidth || y >= layout.TileHeight || row < 0 || row >= layout.RowCount()
        || column < 0 || column >= layout.ColumnCount())
        return std::nullopt;
    // Later parts cover earlier ones, so the first found from the end is the one that shows.
    const DrawOrder order = DrawOrderInRow(layout, composition.Order, row);
    for (auto part = order.rbegin(); part != order.rend(); ++part) {
        const Strip& strip = strips[*part];
        const int cell = PickedCell(composition, *part, strip);
        if (strip.CellWidth <= 0 || cell <= 0)
            continue;
        // In 64 bits: an offset may be anything its range holds. A flipped frame is nudged the
        // other way, as ComposeFrame draws it.
        const long long offsetX = strip.IsFlippedFrame(cell, row, column) ? -static_cast<long long>(composition.Parts[*part].OffsetX)
                                                                          : composition.Parts[*part].OffsetX;
        const long long cellX = static_cast<long long>(x) - offsetX;
        const long long cellY = static_cast<long long>(y) - composition.Parts[*part].OffsetY;
        if (cellX < 0 || cellY < 0 || cellX >= layout.TileWidth || cellY >= layout.TileHeight)
            continue;
        // Recolouring never makes a transparent pixel drawn or a drawn one transparent, so the
        // strip's own pixel decides.
        const int pixelX = composition.Parts[*part].Mirror ? layout.TileWidth - 1 - int(cellX) : int(cellX);
        const int sourceX = cell * strip.CellWidth + column * layout.TileWidth + pixelX;
        const int sourceY = row * layout.TileHeight + int(cellY);
        if (sourceX >= strip.Pixels.Width() || sourceY >= strip.Pixels.Height())
            continue;
        if (!IsKeyPixel(strip.Pixels.ScanLine(sourceY)[sourceX]))
            return *part;
    }
    return std::nullopt;
}

} // namespace varnhold
