/*
 * Paints the icon from a character grid, one pixel per '#', once in full ink for the normal state
 * and once faint for the disabled one.
 */
#include "window/PutBackIcon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace varnhold {
namespace {

// '#' for ink: a ring around the middle pixel, and a tick from the ring out on every side.
const char* const Rows[PutBackIconSize] = {
    "      #      ",
    "      #      ",
    "    #####    ",
    "   #     #   ",
    "  #       #  ",
    "  #       #  ",
    "###   #   ###",
    "  #       #  ",
    "  #       #  ",
    "   #     #   ",
    "    #####    ",
    "      #      ",
    "      #      ",
};

constexpr double DisabledOpacity = 0.35;

QPixmap Drawn(const QColor& ink)
{
    QPixmap pixmap(PutBackIconSize, PutBackIconSize);
    // A new pixmap's pixels are undefined, and the loop paints only the ink, so the rest must be
    // cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int y = 0; y < PutBackIconSize; ++y)
        for (int x = 0; x < PutBackIconSize; ++x)
            if (Rows[y][x] == '#')
                painter.fillRect(x, y, 1, 1, ink);
    return pixmap;
}

} // namespace

QIcon PutBackIcon(const QColor& ink)
{
    QColor faint = ink;
    // Replaces the ink's own alpha rather than scaling it; the colour stays the same.
    faint.setAlphaF(DisabledOpacity);
    QIcon icon;
    icon.addPixmap(Drawn(ink), QIcon::Normal);
    icon.addPixmap(Drawn(faint), QIcon::Disabled);
    return icon;
}

} // namespace varnhold
