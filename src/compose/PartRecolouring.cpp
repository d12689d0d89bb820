/*
 * Unpacks the part's palette and the shared ramps from the composition for the overload that takes
 * them separately.
 */
#include "compose/PartRecolouring.h"

#include "compose/Composition.h"

namespace varnhold {

Recolouring PartRecolouring(const Composition& composition, Part part, const LibraryPalettes& palettes)
{
    return PartRecolouring(part, composition.Parts[part].Palette, composition.Ramps, palettes);
}

} // namespace varnhold
