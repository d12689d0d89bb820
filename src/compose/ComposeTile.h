#pragma once

#include "strips/Strip.h"

namespace varnhold {

class Image;
struct Composition;
struct LibraryPalettes;

constexpr int TileSize = 32;

// Redraws tile from scratch: white, then each part that has a variant picked, in the drawing
// order, so later parts cover earlier ones. Each piece is its variant trimmed to its non-white
// box, placed at the catalogue position plus the offset, white transparent, clipped to the tile,
// and recoloured by the palettes the composition chooses among those the library offers.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition,
                 const LibraryPalettes& palettes);
// The same for a library without palettes.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition);

} // namespace varnhold
