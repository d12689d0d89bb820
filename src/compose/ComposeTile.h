#pragma once

#include "platform/core/Rect.h"
#include "strips/Strip.h"

#include <vector>

namespace varnhold {

class Image;
struct Composition;
struct LibraryPalettes;

constexpr int TileSize = 32;

// Redraws tile from scratch: white, then each part that has a variant picked, in the drawing
// order, so later parts cover earlier ones. Each piece is its variant trimmed to its non-white
// box, placed where PlacePiece says (the catalogue position plus the offset), white transparent,
// clipped to the tile, and recoloured by the palettes the composition chooses among those the
// library offers. The tile is TileSize square.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition,
                 const LibraryPalettes& palettes);
// The same for a library without palettes.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition);

// Each variant's trimmed box (VariantBounds), looked for the first time it is asked for and
// kept. A click composes one tile and looks once; a sheet or a cast composes thousands from the
// same strips, and would otherwise look at the margins of each variant again for every tile,
// which cost more than all the rest of composing.
class PieceBoxes {
public:
    explicit PieceBoxes(const PartStrips& strips);
    Rect Of(Part part, int cell);

private:
    const PartStrips& strips_;
    PerPart<std::vector<Rect>> boxes_;
    PerPart<std::vector<bool>> known_;
};

// The same tile, taking each piece's box from boxes, which were made for the same strips.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition,
                 const LibraryPalettes& palettes, PieceBoxes& boxes);

} // namespace varnhold
