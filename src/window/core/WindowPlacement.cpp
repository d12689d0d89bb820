#include "window/core/WindowPlacement.h"

#include <algorithm>

namespace varnhold {

QRect PlaceWindow(const std::optional<QRect>& saved, QSize defaultSize, const QRect& area, QSize frame)
{
    if (area.isEmpty())
        return QRect(saved ? saved->topLeft() : QPoint(), saved ? saved->size() : defaultSize);
    const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
    const QSize size = (saved ? saved->size() : defaultSize).boundedTo(room);
    const QPoint wanted = saved ? saved->topLeft() : area.center() - QPoint(size.width() / 2, size.height() / 2);
    // The frame's width and height, less what the window manager puts above and left of the
    // client area, which the client area's place already leaves room for.
    const int rightmost = area.left() + room.width() - size.width();
    const int lowest = area.top() + room.height() - size.height();
    return QRect(QPoint(std::clamp(wanted.x(), area.left(), rightmost), std::clamp(wanted.y(), area.top(), lowest)),
                 size);
}

} // namespace varnhold
