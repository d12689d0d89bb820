/*
 * Turns compositions' picks into lists, asking PickedCell for each part's cell and taking 0 as
 * nothing to draw.
 */
#include "compose/VariantsUsed.h"

#include "compose/Commands.h"
#include "compose/Composition.h"

#include <algorithm>

namespace varnhold {

std::vector<Part> DrawnParts(const Composition& composition, const PartStrips& strips)
{
    std::vector<Part> parts;
    for (Part part : composition.Order)
        if (strips[part].CellWidth > 0 && PickedCell(composition, part, strips[part]) > 0)
            parts.push_back(part);
    return parts;
}

std::vector<UsedVariant> VariantsUsed(const std::vector<Composition>& compositions, const PartStrips& strips)
{
    PerPart<std::vector<bool>> used;
    // A negative count cast to size_t would be huge, so it is clamped to 0 first.
    for (Part part : AllParts)
        used[part].assign(std::size_t(std::max(strips[part].CellCount(), 0)), false);
    for (const Composition& composition : compositions)
        for (Part part : AllParts) {
            const int cell = PickedCell(composition, part, strips[part]);
            if (cell > 0)
                used[part][std::size_t(cell)] = true;
        }
    // Going through the flags by part and ascending cell gives the order and drops duplicates
    // without sorting: picks of cells 3, 1 and 3 list cells 1 and 3.
    std::vector<UsedVariant> variants;
    for (Part part : AllParts)
        for (int cell = 1; cell < int(used[part].size()); ++cell)
            if (used[part][std::size_t(cell)])
                variants.push_back({part, strips[part].FileOfCell(cell)});
    return variants;
}

} // namespace varnhold
