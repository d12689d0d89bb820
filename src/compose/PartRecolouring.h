#pragma once

#include "catalogue/Part.h"
#include "palettes/Recolouring.h"

namespace varnhold {

struct Composition;

// How part is recoloured by the palettes chosen in composition: its own palette, then the
// character's ramps (see PartRecolouring in palettes/Recolouring.h).
Recolouring PartRecolouring(const Composition& composition, Part part, const LibraryPalettes& palettes);

} // namespace varnhold
