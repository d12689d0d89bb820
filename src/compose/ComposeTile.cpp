/*
 * Draws one character tile by walking the composition's drawing order and painting each picked
 * variant over what is already there. The public forms share one loop and differ in where a
 * variant's trimmed box comes from: measured afresh by VariantBounds, or remembered by PieceBoxes.
 * For each part the strip gives the cell, the box source the piece, PlaceOnTile the position and
 * the palettes the colours. PieceBoxes keeps a reference to its strips, so they must outlive it,
 * and their pixels must not change once a box is remembered.
 */
#include "compose/ComposeTile.h"

#include "compose/Commands.h"
#include "compose/Composition.h"
#include "compose/PartRecolouring.h"
#include "compose/PiecePlacement.h"
#include "compose/VariantBounds.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/FlipFrames.h"

namespace varnhold {
namespace {

// boxOf is called only for a picked cell above 0 in a strip with a positive cell width, so parts
// that are not drawn cost no measuring.
template <typename BoxOf>
void ComposeTileWith(Image& tile, const PartStrips& strips, const Composition& composition,
                     const LibraryPalettes& palettes, BoxOf&& boxOf)
{
    tile.FillRect(tile.Bounds(), KeyColour);
    for (Part part : composition.Order) {
        const Strip& strip = strips[part];
        const int cell = PickedCell(composition, part, strip);
        if (strip.CellWidth <= 0 || cell <= 0)
            continue;
        const Rect piece = boxOf(part, cell);
        if (piece.IsEmpty())
            continue; // an all-white cell: nothing to draw
        const TileRect onTile = PlaceOnTile(part, piece, composition.Parts[part]);
        // Tested before the corner is narrowed to int below: offsets may take any 32-bit value,
        // and a far-off corner need not fit.
        if (IsOffTile(onTile))
            continue;
        // On the tile at least in part, so its corner is within a piece's extent of it.
        const int x = int(onTile.Left);
        const int y = int(onTile.Top);
        const Recolouring recolouring = PartRecolouring(composition, part, palettes);
        const bool mirror = composition.Parts[part].Mirror;
        if (recolouring.IsEmpty()) {
            // Drawn straight from the strip: the piece is the strip's pixels inside the box, so a
            // copy of them would change nothing but the time a click takes.
            if (mirror)
                DrawFlippedKeyed(tile, x, y, strip.Pixels, piece);
            else
                tile.DrawKeyed(x, y, strip.Pixels, piece);
            continue;
        }
        // The strip serves other tiles too, so the colours are changed in a copy the size of the
        // piece.
        Image recoloured(piece.Width(), piece.Height());
        recoloured.CopyRect(0, 0, strip.Pixels, piece);
        Recolour(recoloured, recoloured.Bounds(), recolouring);
        if (mirror)
            DrawFlippedKeyed(tile, x, y, recoloured, recoloured.Bounds());
        else
            tile.DrawKeyed(x, y, recoloured);
    }
}

} // namespace

void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition)
{
    static const LibraryPalettes noPalettes;
    ComposeTile(tile, strips, composition, noPalettes);
}

void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition,
                 const LibraryPalettes& palettes)
{
    ComposeTileWith(tile, strips, composition, palettes,
                    [&](Part part, int cell) { return VariantBounds(strips[part], cell); });
}

PieceBoxes::PieceBoxes(const PartStrips& strips) : strips_(strips)
{
    for (Part part : AllParts) {
        // A negative count is taken as 0, as it would otherwise turn into a huge size.
        boxes_[part].resize(std::size_t(std::max(strips[part].CellCount(), 0)));
        known_[part].resize(boxes_[part].size());
    }
}

Rect PieceBoxes::Of(Part part, int cell)
{
    // A cell outside the range the strips had at construction is measured on each call and not
    // kept.
    if (cell < 0 || cell >= int(boxes_[part].size()))
        return VariantBounds(strips_[part], cell);
    // known_ and not the box tells whether a cell was looked at, so an empty box is remembered
    // too. Filling writes without a lock: one PieceBoxes must not be asked by several threads at
    // once.
    if (!known_[part][std::size_t(cell)]) {
        boxes_[part][std::size_t(cell)] = VariantBounds(strips_[part], cell);
        known_[part][std::size_t(cell)] = true;
    }
    return boxes_[part][std::size_t(cell)];
}

void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition,
                 const LibraryPalettes& palettes, PieceBoxes& boxes)
{
    ComposeTileWith(tile, strips, composition, palettes, [&](Part part, int cell) { return boxes.Of(part, cell); });
}

} // namespace varnhold
