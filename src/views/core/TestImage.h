#pragma once

namespace varnhold {

class Image;

// Where the tile sits on the background: the middle square of a 96×96 background.
constexpr int TestTileLeft = 32;
constexpr int TestTileTop = 32;

// The background with the tile's non-white pixels drawn on it at (32, 32), cut off at the
// background's edges. Empty when there is no background.
Image BuildTestImage(const Image& background, const Image& tile);

} // namespace varnhold
