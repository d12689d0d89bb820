#pragma once

#include "platform/core/Rect.h"

namespace varnhold {

class Image;

// Draws the pixels of source inside sourceRect at (x, y) flipped left to right, the rectangle's
// right column landing on x, keyed (white leaves what is under it) and clipped to to.
void DrawFlippedKeyed(Image& to, int x, int y, const Image& source, const Rect& sourceRect);

} // namespace varnhold
