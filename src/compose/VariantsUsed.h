#pragma once

#include "credits/Credits.h"
#include "strips/Strip.h"

#include <vector>

namespace varnhold {

struct Composition;

// Every variant file the compositions draw, each once, sorted by part in catalogue order (the
// order of the pickers, "Head" first) and then by file in the order of the part's picker.
// A pick the strips do not hold (PickedCell 0) is not drawn and not listed.
std::vector<UsedVariant> VariantsUsed(const std::vector<Composition>& compositions, const PartStrips& strips);

// The parts composition draws, in its drawing order, back to front: each that picks a variant
// the strips hold, whether or not its piece lands on the tile.
std::vector<Part> DrawnParts(const Composition& composition, const PartStrips& strips);

} // namespace varnhold
