/*
 * Paints the tile and its test image in a view's own coordinates, with the origin at the view's
 * top-left corner. Of the view rectangles, only their sizes matter here.
 */
#include "views/TileViews.h"

#include "platform/core/Image.h"
#include "platform/widgets/Painting.h"

#include <QPainter>

namespace varnhold {

void PaintPreview(QPainter& painter, const QRect& exposed, const Image& tile)
{
    // With no tile nothing is painted at all, not even a ground.
    if (tile.IsEmpty())
        return;
    StretchDraw(painter, QRect(QPoint(0, 0), PreviewBounds.size()), tile, exposed);
}

void PaintTest(QPainter& painter, const QRect& exposed, const Image& testImage, const QColor& ground)
{
    painter.fillRect(exposed, ground);
    StretchDraw(painter, QRect(0, 0, testImage.Width(), testImage.Height()), testImage, exposed, true);
}

void PaintTestZoomed(QPainter& painter, const QRect& exposed, const Image& testImage, const QColor& ground)
{
    painter.fillRect(exposed, ground);
    StretchDraw(painter, QRect(QPoint(0, 0), TestZoomedBounds.size()), testImage, exposed, true);
}

} // namespace varnhold
