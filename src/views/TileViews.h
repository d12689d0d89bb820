#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace varnhold {

class Image;

// The three views of the tile and where they stand in the window.
constexpr int PreviewZoom = 8;
constexpr int TestZoom = 2;
inline const QRect PreviewBounds{680, 16, 256, 256};
inline const QRect TestBounds{888, 288, 96, 96};
inline const QRect TestZoomedBounds{680, 288, 192, 192};

// The tile magnified eight times, white included.
void PaintPreview(QPainter& painter, const QRect& exposed, const Image& tile);
// The test image (background with the tile keyed in) at its real size, white transparent over
// ground. The ground is painted first every time, so white areas never keep an older tile.
void PaintTest(QPainter& painter, const QRect& exposed, const Image& testImage, const QColor& ground);
// The test image stretched over 192×192 (twice a 96×96 background), white transparent over ground.
void PaintTestZoomed(QPainter& painter, const QRect& exposed, const Image& testImage, const QColor& ground);

} // namespace varnhold
