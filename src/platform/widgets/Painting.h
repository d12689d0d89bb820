#pragma once

#include "platform/core/Image.h"

#include <functional>

class QColor;
class QPainter;
class QPoint;
class QRect;

namespace varnhold {

// Stretches source over target by nearest neighbour (a whole-factor enlargement turns each pixel
// into a block), either opaquely or with white transparent. Only the source pixels that land in
// exposed are touched, so the cost follows the exposed area, not the size of the image.
void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed,
                 bool keyed = false);
// The same, with the source pixels that land in exposed copied out and handed to adjust before
// they are drawn, so that what is done to them costs what is shown, not the whole image.
void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed,
                 const std::function<void(Image& piece)>& adjust);
// The same, white transparent, with what is shown handed to adjust first (adjust may be empty).
void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed, bool keyed,
                 const std::function<void(Image& piece)>& adjust);
// A light checkerboard of square × square screen pixels over rect where it is exposed, its squares
// counted from origin, for transparency to show as something other than white.
void FillCheckerboard(QPainter& painter, const QRect& rect, const QRect& exposed, int square, const QPoint& origin);
// A one-pixel border along the inside of rect (right and bottom exclusive).
void FrameRect(QPainter& painter, const Rect& rect, Rgb colour);

} // namespace varnhold
