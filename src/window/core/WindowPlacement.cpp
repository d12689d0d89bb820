/*
 * Fits the window's client area into the screen area left after the frame's margins. The size is
 * settled first, because both the centring and the limits on the position depend on it.
 */
#include "window/core/WindowPlacement.h"

#include <algorithm>

namespace varnhold {

QRect PlaceWindow(const std::optional<QRect>& saved, QSize defaultSize, const QRect& area, const QMargins& frame)
{
    if (area.isEmpty())
        return saved ? *saved : QRect(QPoint(), defaultSize);
    // Where the client area may stand, its frame around it still within area.
    const QRect room = area.marginsRemoved(frame);
    const QSize size = (saved ? saved->size() : defaultSize).boundedTo(room.size()).expandedTo(QSize(1, 1));
    const QPoint wanted = saved ? saved->topLeft()
                                : room.topLeft() + QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2);
    // QRect's right() is left + width - 1, hence the + 1. The inner max keeps clamp's upper limit
    // from falling below its lower one when the room is smaller than the window's one-pixel
    // minimum.
    return QRect(QPoint(std::clamp(wanted.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())),
                        std::clamp(wanted.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()))),
                 size);
}

} // namespace varnhold
