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

QRect PlaceBeside(QSize size, const QRect& main, const QRect& keepClear, const QRect& area, const QMargins& frame)
{
    if (area.isEmpty())
        return QRect(main.topLeft() + QPoint(main.width() + frame.left(), frame.top()), size);
    const QRect room = area.marginsRemoved(frame);
    size = size.boundedTo(room.size()).expandedTo(QSize(1, 1));
    const int top = std::clamp(main.top() + frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    const QRect right(QPoint(main.right() + 1 + frame.left(), top), size);
    if (room.contains(right))
        return right;
    const QRect left(QPoint(main.left() - frame.right() - size.width(), top), size);
    if (room.contains(left))
        return left;
    // Over the main window: from the screen's right edge leftwards, the place that covers the
    // least of the views; at the screen's left edge when every place covers them alike.
    QRect best;
    long long leastCovered = -1;
    const int rightmost = std::max(room.left(), room.right() + 1 - size.width());
    for (int x = rightmost;; x = std::max(room.left(), x - 8)) {
        for (const int y : {top, room.top(), std::max(room.top(), room.bottom() + 1 - size.height())}) {
            const QRect place(QPoint(x, y), size);
            // The frame's title bar covers too.
            const QRect covered = place.marginsAdded(frame).intersected(keepClear);
            const long long area = covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
            if (leastCovered < 0 || area < leastCovered) {
                leastCovered = area;
                best = place;
            }
        }
        if (leastCovered == 0 || x == room.left())
            break;
    }
    return best;
}

} // namespace varnhold
