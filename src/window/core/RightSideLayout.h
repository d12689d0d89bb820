#pragma once

#include <QSize>

namespace varnhold {

// How the right side of the window stands: the views' block (the preview, the frame strip, the
// scenes) above the controls' block (the nudge pad, the drawing order, two buttons), or the two
// side by side; and how large a square the preview is given.
struct RightSideArrangement {
    bool Beside = false;
    int PreviewSide = 0;
    friend bool operator==(const RightSideArrangement&, const RightSideArrangement&) = default;
};

// What the right side is made of, apart from the preview.
struct RightSideBlocks {
    // The controls' block.
    QSize Controls;
    // Below the preview in the views' block, the gaps included.
    int BelowPreview = 0;
    // Between the two blocks.
    int BlockGap = 0;
};

// The arrangement for the room the window gives the right side (what the pickers' least width
// leaves), decided by that room alone, so that zooming never moves a control: the controls below
// the views, unless beside them the preview's square is a quarter larger or more (a few pixels
// more are not worth the pickers' width, which the controls beside the views take). The
// preview is never smaller than smallestSide (the content scrolls instead) and never larger than
// largestSide.
RightSideArrangement ArrangeRightSide(QSize room, const RightSideBlocks& blocks, int smallestSide, int largestSide);

} // namespace varnhold
