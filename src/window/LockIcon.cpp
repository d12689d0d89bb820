#include "window/LockIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace varnhold {
namespace {

// The padlock's rows, '#' for ink and anything else clear (the keyhole too): its body below, its
// shackle above, whole when shut and with one leg lifted out of the body when open.
const char* const ShutLock[LockIconSize] = {
    "   #####    ",
    "  #     #   ",
    "  #     #   ",
    "  #     #   ",
    "  #     #   ",
    " #########  ",
    " #########  ",
    " ####.####  ",
    " ####.####  ",
    " #########  ",
    " #########  ",
    "            ",
};
const char* const OpenLock[LockIconSize] = {
    "     #####  ",
    "    #     # ",
    "    #     # ",
    "    #       ",
    "    #       ",
    " #########  ",
    " #########  ",
    " ####.####  ",
    " ####.####  ",
    " #########  ",
    " #########  ",
    "            ",
};

// The opacity of the open padlock: there on every line, and quiet beside the ones that are shut.
constexpr double OpenOpacity = 0.45;

QPixmap Drawn(const char* const (&rows)[LockIconSize], const QColor& ink)
{
    QPixmap pixmap(LockIconSize, LockIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int y = 0; y < LockIconSize; ++y)
        for (int x = 0; x < LockIconSize; ++x)
            if (rows[y][x] == '#')
                painter.fillRect(x, y, 1, 1, ink);
    return pixmap;
}

} // namespace

QIcon LockIcon(const QColor& ink)
{
    QColor faint = ink;
    faint.setAlphaF(OpenOpacity);
    QIcon icon;
    icon.addPixmap(Drawn(ShutLock, ink), QIcon::Normal, QIcon::On);
    icon.addPixmap(Drawn(OpenLock, faint), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace varnhold
