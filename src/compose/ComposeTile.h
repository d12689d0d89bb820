#pragma once

#include <QStringList>

namespace varnhold {

class Image;
struct PartState;

constexpr int TileSize = 32;

// Redraws tile from scratch: white, then each part of drawOrder that has a variant chosen, first
// row first, so later rows cover earlier ones. Each piece is its variant trimmed to its non-white
// box, placed at the catalogue position plus the nudge, white transparent, clipped to the tile.
// Rows that name no part are passed over.
void ComposeTile(Image& tile, const PartState& state, const QStringList& drawOrder);

} // namespace varnhold
