#include "compose/ComposeFrame.h"

#include "animation/LibraryLayout.h"
#include "compose/Commands.h"
#include "compose/Composition.h"
#include "palettes/Palettes.h"
#include "compose/PartRecolouring.h"
#include "palettes/Recolouring.h"
#include "platform/core/Image.h"
#include "strips/FlipFrames.h"

#include <algorithm>
#include <cstdlib>

namespace varnhold {

namespace {

bool AnyDrawnBehind(const LibraryLayout& layout)
{
    for (Part part : AllParts)
        if (layout.Attach[part] && !layout.Attach[part]->Behind.empty())
            return true;
    return false;
}

} // namespace

DrawOrder DrawOrderInRow(const LibraryLayout& layout, const DrawOrder& order, int row)
{
    if (!AnyDrawnBehind(layout))
        return order;
    DrawOrder inRow = order;
    std::stable_partition(inRow.begin(), inRow.end(), [&](Part part) { return layout.DrawsBehind(part, row); });
    return inRow;
}

void ComposeFrame(Image& frame, const PartStrips& strips, const LibraryLayout& layout,
                  const Composition& composition, const LibraryPalettes& palettes, int row, int column)
{
    if (frame.Width() != layout.TileWidth || frame.Height() != layout.TileHeight)
        frame.SetSize(layout.TileWidth, layout.TileHeight);
    frame.FillRect(frame.Bounds(), KeyColour);
    if (row < 0 || row >= layout.RowCount() || column < 0 || column >= layout.ColumnCount())
        return;
    const DrawOrder order = DrawOrderInRow(layout, composition.Order, row);
    for (Part part : order) {
        const Strip& strip = strips[part];
        const int cell = PickedCell(composition, part, strip);
        if (strip.CellWidth <= 0 || cell <= 0)
            continue;
        const PartChoice& choice = composition.Parts[part];
        // An offset of a whole tile or more leaves nothing of the piece on the frame; checked in
        // 64 bits, as an offset may be anything its range holds.
        if (std::llabs(static_cast<long long>(choice.OffsetX)) >= layout.TileWidth
            || std::llabs(static_cast<long long>(choice.OffsetY)) >= layout.TileHeight)
            continue;
        // A frame taken flipped is nudged the other way, so that it stays the mirror image of the
        // frame it is taken from.
        const int offsetX = strip.IsFlippedFrame(cell, row, column) ? -choice.OffsetX : choice.OffsetX;
        const int left = cell * strip.CellWidth + column * layout.TileWidth;
        const int top = row * layout.TileHeight;
        const Rect piece{left, top, left + layout.TileWidth, top + layout.TileHeight};
        const Recolouring recolouring = PartRecolouring(composition, part, palettes);
        // A part mirrored in the composition is its frame flipped about the middle of the tile.
        if (recolouring.IsEmpty()) {
            if (choice.Mirror)
                DrawFlippedKeyed(frame, offsetX, choice.OffsetY, strip.Pixels, piece);
            else
                frame.DrawKeyed(offsetX, choice.OffsetY, strip.Pixels, piece);
            continue;
        }
        Image recoloured(layout.TileWidth, layout.TileHeight);
        recoloured.CopyRect(0, 0, strip.Pixels, piece);
        Recolour(recoloured, recoloured.Bounds(), recolouring);
        if (choice.Mirror)
            DrawFlippedKeyed(frame, offsetX, choice.OffsetY, recoloured, recoloured.Bounds());
        else
            frame.DrawKeyed(offsetX, choice.OffsetY, recoloured);
    }
}

Image ComposeSheet(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                   const LibraryPalettes& palettes)
{
    Image sheet(layout.SheetWidth(), layout.SheetHeight());
    Image frame(layout.TileWidth, layout.TileHeight);
    const std::vector<SheetRow> rows = layout.Rows();
    for (int row = 0; row < int(rows.size()); ++row) {
        const int frames = layout.Animations.empty() ? 1 : layout.Animations[std::size_t(rows[std::size_t(row)].AnimationIndex)].Frames;
        for (int column = 0; column < frames; ++column) {
            ComposeFrame(frame, strips, layout, composition, palettes, row, column);
            sheet.CopyRect(column * layout.TileWidth, row * layout.TileHeight, frame, frame.Bounds());
        }
    }
    return sheet;
}

} // namespace varnhold
