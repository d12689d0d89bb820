#include "compose/Commands.h"

#include "strips/PartStrips.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace varnhold {
namespace {

std::int32_t Stepped(std::int32_t value, int by)
{
    const long long moved = static_cast<long long>(value) + by;
    if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min())
        return value;
    return std::int32_t(moved);
}

} // namespace

Composition PickCell(Composition composition, Part part, int cell, const Strip& strip)
{
    if (strip.CellWidth <= 0 || cell < 0)
        return composition;
    PartChoice& choice = composition.Parts[part];
    choice.Cell = cell;
    choice.Variant = strip.FileOfCell(cell);
    return composition;
}

Composition NudgePart(Composition composition, Part part, Nudge direction)
{
    PartChoice& choice = composition.Parts[part];
    switch (direction) {
    case Nudge::Up:
        choice.OffsetY = Stepped(choice.OffsetY, -1);
        break;
    case Nudge::Right:
        choice.OffsetX = Stepped(choice.OffsetX, +1);
        break;
    case Nudge::Down:
        choice.OffsetY = Stepped(choice.OffsetY, +1);
        break;
    case Nudge::Left:
        choice.OffsetX = Stepped(choice.OffsetX, -1);
        break;
    }
    return composition;
}

Composition PutBack(Composition composition, Part part)
{
    composition.Parts[part].OffsetX = 0;
    composition.Parts[part].OffsetY = 0;
    return composition;
}

Composition MovePart(Composition composition, Part part, Step step)
{
    const int row = DrawOrderRow(composition.Order, part);
    const int other = step == Step::Back ? row - 1 : row + 1;
    if (row < 0 || other < 0 || other >= PartCount)
        return composition;
    std::swap(composition.Order[std::size_t(row)], composition.Order[std::size_t(other)]);
    return composition;
}

Composition MatchPicksToStrips(Composition composition, const PartStrips& strips)
{
    for (Part part : AllParts) {
        PartChoice& choice = composition.Parts[part];
        const Strip& strip = strips[part];
        if (!choice.Variant.isEmpty()) {
            choice.Cell = strip.CellOfFile(choice.Variant);
            if (choice.Cell == 0)
                choice.Variant.clear();
        } else if (choice.Cell >= strip.CellCount()) {
            // A white cell at the end of a strip that has since shrunk.
            choice.Cell = 0;
        }
    }
    return composition;
}

int DrawOrderRow(const DrawOrder& order, Part part)
{
    const auto found = std::find(order.begin(), order.end(), part);
    return found == order.end() ? -1 : int(found - order.begin());
}

} // namespace varnhold
