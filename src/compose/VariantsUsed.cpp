/*
 * Flags the picked cells of all compositions in one table per part, then walks that table to build
 * the list, so repeated picks collapse and the order of the compositions does not matter.
 */
#include "compose/VariantsUsed.h"

#include "compose/Commands.h"
#include "compose/Composition.h"

#include <algorithm>

namespace varnhold {

std::vector<UsedVariant> VariantsUsed(const std::vector<Composition>& compositions, const PartStrips& strips)
{
    PerPart<std::vector<bool>> used;
    for (Part part : AllParts)
        used[part].assign(std::size_t(std::max(strips[part].CellCount(), 0)), false);
    for (const Composition& composition : compositions)
        for (Part part : AllParts) {
            // Cell 0 or below is never flagged, matching the final loop's start at 1.
            const int cell = PickedCell(composition, part, strips[part]);
            if (cell > 0)
                used[part][std::size_t(cell)] = true;
        }
    std::vector<UsedVariant> variants;
    for (Part part : AllParts)
        for (int cell = 1; cell < int(used[part].size()); ++cell)
            if (used[part][std::size_t(cell)])
                variants.push_back({part, strips[part].FileOfCell(cell)});
    return variants;
}

} // namespace varnhold
