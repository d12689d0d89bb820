/*
 * Turns a view's size into the range of whole zooms it allows and the place of the magnified tile.
 */
#include "views/core/PreviewZoom.h"

#include "compose/ComposeTile.h"

#include <algorithm>

namespace varnhold {

int LargestZoom(const QSize& view)
{
    // The division rounds down, so a 256×200 view takes 200 / TileSize.
    return std::max(SmallestZoom, std::min(view.width(), view.height()) / TileSize);
}

int ShownZoom(int wanted, const QSize& view)
{
    // std::clamp needs ordered bounds, which the floor in LargestZoom guarantees.
    return std::clamp(wanted, SmallestZoom, LargestZoom(view));
}

int StepZoom(int shown, int by, const QSize& view)
{
    return ShownZoom(shown + by, view);
}

QRect TileArea(int zoom, const QSize& view)
{
    const int extent = TileSize * zoom;
    return {std::max(0, (view.width() - extent) / 2), std::max(0, (view.height() - extent) / 2), extent, extent};
}

} // namespace varnhold
