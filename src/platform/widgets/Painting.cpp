/*
 * Draws images, checkerboards and frames with a caller's painter. The StretchDraw forms all lead
 * to Draw, which clips the target to the exposed area, maps that back to whole source pixels and
 * draws just those, through a cut-out copy when they must be keyed or adjusted. Painter settings
 * changed on the way are saved and restored, so the caller's painter comes back as it was.
 */
#include "platform/widgets/Painting.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace varnhold {
namespace {

constexpr QRgb CheckerLight = 0xFFF0F0F0;
constexpr QRgb CheckerDark = 0xFFCCCCCC;

void Draw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed, bool keyed,
          const std::function<void(Image& piece)>& adjust)
{
    // Also keeps the divisions below from dividing by zero.
    if (source.IsEmpty() || target.isEmpty())
        return;
    const QRect visible = target.intersected(exposed);
    if (visible.isEmpty())
        return;

    // The source pixels whose blocks reach into the visible rectangle; 64-bit because a picker
    // surface is as wide as a strip of thousands of variants, twice over.
    const long long targetWidth = target.width();
    const long long targetHeight = target.height();
    const long long sourceWidth = source.Width();
    const long long sourceHeight = source.Height();
    const long long fromX = visible.left() - target.left();
    const long long fromY = visible.top() - target.top();
    const long long toX = fromX + visible.width();
    const long long toY = fromY + visible.height();
    // Start rounds down and end rounds up, so a block that is partly exposed is included. With 10
    // source pixels over 40, exposed from 5 up to 11: left is 50 / 40 = 1, right is (110 + 39) /
    // 40 = 3, so pixels 1 and 2 are drawn.
    const int left = int(fromX * sourceWidth / targetWidth);
    const int top = int(fromY * sourceHeight / targetHeight);
    const int right = int((toX * sourceWidth + targetWidth - 1) / targetWidth);
    const int bottom = int((toY * sourceHeight + targetHeight - 1) / targetHeight);
    const Rect piece{left, top, right, bottom};

    // Where those whole source pixels lie in the full target, which may reach past the exposed
    // area: in the example, from 4 to 12. Stretching them over the visible part instead would
    // change the scale with each partial repaint.
    const QRectF to(target.left() + double(left) * targetWidth / sourceWidth,
                    target.top() + double(top) * targetHeight / sourceHeight,
                    double(piece.Width()) * targetWidth / sourceWidth,
                    double(piece.Height()) * targetHeight / sourceHeight);

    painter.save();
    // Pixel art stays pixel art: never blend neighbouring pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (keyed || adjust) {
        // Adjust works on this copy, so the source stays unchanged and keying costs only the
        // piece.
        Image cut(piece.Width(), piece.Height());
        cut.CopyRect(0, 0, source, piece);
        if (adjust)
            adjust(cut);
        painter.drawImage(to, keyed ? cut.ToKeyedQImage() : cut.ToQImage(), QRectF(0, 0, piece.Width(), piece.Height()));
    } else {
        painter.drawImage(to, source.ToQImage(), QRectF(left, top, piece.Width(), piece.Height()));
    }
    painter.restore();
}

} // namespace

void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed, bool keyed)
{
    Draw(painter, target, source, exposed, keyed, {});
}

void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed,
                 const std::function<void(Image& piece)>& adjust)
{
    Draw(painter, target, source, exposed, false, adjust);
}

void StretchDraw(QPainter& painter, const QRect& target, const Image& source, const QRect& exposed, bool keyed,
                 const std::function<void(Image& piece)>& adjust)
{
    Draw(painter, target, source, exposed, keyed, adjust);
}

void FillCheckerboard(QPainter& painter, const QRect& rect, const QRect& exposed, int square, const QPoint& origin)
{
    const QRect visible = rect.intersected(exposed);
    if (visible.isEmpty() || square <= 0)
        return;
    // Neither square is white, so that no transparent pixel can be taken for a drawn white one.
    QImage pattern(2 * square, 2 * square, QImage::Format_RGB32);
    // One tile of two by two squares, repeated by the brush. With square 8, pixel (8, 0) sums to 1
    // and is dark, (8, 8) sums to 2 and is light.
    for (int y = 0; y < 2 * square; ++y)
        for (int x = 0; x < 2 * square; ++x)
            pattern.setPixel(x, y, (x / square + y / square) % 2 == 0 ? CheckerLight : CheckerDark);
    painter.save();
    // Ties the pattern to origin rather than to the exposed part, so that squares painted in
    // separate repaints meet.
    painter.setBrushOrigin(origin);
    painter.fillRect(visible, QBrush(pattern));
    painter.restore();
}

void FrameRect(QPainter& painter, const Rect& rect, Rgb colour)
{
    if (rect.IsEmpty())
        return;
    // The mask keeps the colour bits; QColor made from a QRgb is opaque, so corners filled twice
    // look no different.
    const QColor brush{QRgb(colour & 0xFFFFFF)};
    painter.fillRect(QRect(rect.Left, rect.Top, rect.Width(), 1), brush);
    painter.fillRect(QRect(rect.Left, rect.Bottom - 1, rect.Width(), 1), brush);
    painter.fillRect(QRect(rect.Left, rect.Top, 1, rect.Height()), brush);
    painter.fillRect(QRect(rect.Right - 1, rect.Top, 1, rect.Height()), brush);
}

} // namespace varnhold
