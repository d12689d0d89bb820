/*
 * Turns a button's raw integer tag into a part's new nudge or a row to swap with. NudgePart writes
 * to the state it is given, while OrderSwapRow computes an answer and leaves the swap to its
 * caller. Nudges pass through Step, which stops them at the ends of the 32-bit range.
 */
#include "window/core/EditingCommands.h"

#include "catalogue/PartState.h"

#include <cstdint>
#include <limits>

namespace varnhold {
namespace {

// Nudges have no bounds, but two billion presses must not wrap a part to the other side.
std::int32_t Step(std::int32_t value, int by)
{
    // Widened before adding, since a 32-bit sum would overflow before the check could see it:
    // 2147483647 + 1 is 2147483648 here, so the old value is returned.
    const long long moved = static_cast<long long>(value) + by;
    if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min())
        return value;
    return std::int32_t(moved);
}

} // namespace

void NudgePart(PartState& state, int part, int tag)
{
    switch (NudgeTag(tag)) {
    case NudgeTag::Up:
        state.NudgeY[part] = Step(state.NudgeY[part], -1);
        break;
    case NudgeTag::Right:
        state.NudgeX[part] = Step(state.NudgeX[part], +1);
        break;
    case NudgeTag::Down:
        state.NudgeY[part] = Step(state.NudgeY[part], +1);
        break;
    case NudgeTag::Left:
        state.NudgeX[part] = Step(state.NudgeX[part], -1);
        break;
    case NudgeTag::Reset:
        state.NudgeX[part] = 0;
        state.NudgeY[part] = 0;
        break;
    }
}

int OrderSwapRow(int selectedRow, int rowCount, int tag)
{
    if (selectedRow < 0 || selectedRow >= rowCount)
        return -1;
    if (OrderTag(tag) == OrderTag::Up)
        return selectedRow == 0 ? -1 : selectedRow - 1;
    return selectedRow == rowCount - 1 ? -1 : selectedRow + 1;
}

} // namespace varnhold
