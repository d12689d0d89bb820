#include "window/LockIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace varnhold {
namespace {

// The padlock's rows, '#' for ink and anything else clear (the keyhole too): its shackle above,
// whole when shut and with one leg lifted out of the body when open, and its body below.
constexpr int ShackleRows = 5;
const char* const ShutShackle[ShackleRows] = {
    "   #####    ",
    "  #     #   ",
    "  #     #   ",
    "  #     #   ",
    "  #     #   ",
};
const char* const OpenShackle[ShackleRows] = {
    "     #####  ",
    "    #     # ",
    "    #     # ",
    "    #       ",
    "    #       ",
};
const char* const Body[LockIconSize - ShackleRows] = {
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

QPixmap Drawn(const char* const (&shackle)[ShackleRows], const QColor& ink)
{
    QPixmap pixmap(LockIconSize, LockIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int y = 0; y < LockIconSize; ++y) {
        const char* row = y < ShackleRows ? shackle[y] : Body[y - ShackleRows];
        for (int x = 0; x < LockIconSize; ++x)
            if (row[x] == '#')
                painter.fillRect(x, y, 1, 1, ink);
    }
    return pixmap;
}

} // namespace

QIcon LockIcon(const QColor& ink)
{
    QColor faint = ink;
    faint.setAlphaF(OpenOpacity);
    QIcon icon;
    icon.addPixmap(Drawn(ShutShackle, ink), QIcon::Normal, QIcon::On);
    icon.addPixmap(Drawn(OpenShackle, faint), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace varnhold
