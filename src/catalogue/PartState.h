#pragma once

#include "catalogue/PerPart.h"
#include "platform/core/Image.h"

#include <cstdint>

namespace varnhold {

// What the artist has built so far, part by part. Everything starts at zero or empty: no strip,
// no variant chosen, no nudge. The pickers that show the strips belong to the window.
struct PartState {
    PerPart<Image> Strips;
    // Width of one strip cell in pixels; 0 means the part has no loaded variant.
    PerPart<std::int32_t> CellWidth;
    // The chosen cell; 0 is the empty first cell, meaning no variant.
    PerPart<std::int32_t> SelectedVariant;
    // Offsets from the catalogue position, in pixels, right and down. Unbounded.
    PerPart<std::int32_t> NudgeX;
    PerPart<std::int32_t> NudgeY;
};

} // namespace varnhold
