#include "window/core/RightSideLayout.h"

#include <algorithm>

namespace varnhold {

RightSideArrangement ArrangeRightSide(QSize room, const RightSideBlocks& blocks, int smallestSide, int largestSide)
{
    const int below = std::min(room.width(),
                               room.height() - blocks.BelowPreview - blocks.BlockGap - blocks.Controls.height());
    const int beside = std::min(room.width() - blocks.BlockGap - blocks.Controls.width(),
                                room.height() - blocks.BelowPreview);
    // A room too small for either: side by side where it is too short for the blocks one above
    // the other, the pickers narrower, and the content scrolls where even that does not fit.
    const bool sideBySide =
        std::max(below, beside) >= smallestSide
            ? static_cast<long long>(beside) * 4 >= static_cast<long long>(below) * 5
            : room.height() < smallestSide + blocks.BelowPreview + blocks.BlockGap + blocks.Controls.height();
    const int side = std::clamp(sideBySide ? beside : below, smallestSide, std::max(smallestSide, largestSide));
    return {sideBySide, side};
}

} // namespace varnhold
