#pragma once

#include "platform/core/Rect.h"

namespace varnhold {

struct PartState;

// The box around the non-white pixels of part's selected cell, in strip coordinates. Only that
// cell's columns are looked at, so a neighbouring variant never leaks in. Empty when the cell has
// no visible pixel.
Rect VariantBounds(const PartState& state, int part);

} // namespace varnhold
