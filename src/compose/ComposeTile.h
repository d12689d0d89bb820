#pragma once

#include "strips/Strip.h"

namespace varnhold {

class Image;
struct Composition;

constexpr int TileSize = 32;

// Redraws tile from scratch: white, then each part that has a variant picked, in the drawing
// order, so later parts cover earlier ones. Each piece is its variant trimmed to its non-white
// box, placed at the catalogue position plus the offset, white transparent, clipped to the tile.
void ComposeTile(Image& tile, const PartStrips& strips, const Composition& composition);

} // namespace varnhold
