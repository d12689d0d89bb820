#pragma once

#include "platform/core/Rect.h"

namespace varnhold {

struct Strip;

// The box around the non-white pixels of the strip's cell, in strip coordinates. Only that
// cell's columns are looked at, so a neighbouring variant never leaks in. Empty when the cell has
// no visible pixel or lies outside the strip.
Rect VariantBounds(const Strip& strip, int cell);

} // namespace varnhold
