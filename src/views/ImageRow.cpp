/*
 * Lays equal-sized pictures out in one row, paints them magnified with red frames around the
 * chosen ones, and turns a left press into a picture's index. The size hint, painting, partial
 * repaints and hit testing all take their geometry from imageArea, which measures the first
 * picture alone, so the others must share its size. The framed indices are kept apart from the
 * pictures and stay as they are when new pictures arrive.
 */
#include "views/ImageRow.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace varnhold {
namespace {

// Framed as the pickers frame the picked cell.
constexpr Rgb FrameColour = 0xFF0000;

} // namespace

ImageRow::ImageRow(int gap, int frameOutset, QWidget* parent) : QWidget(parent), gap_(gap), frameOutset_(frameOutset)
{
    // Qt does not erase the background under this attribute, so paintEvent has to fill the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ImageRow::setImages(std::vector<Image> images)
{
    // Worked out before images_ is overwritten. The counts are compared first, so front() is
    // reached only when both rows hold a picture.
    const bool resized = images.size() != images_.size()
                         || (!images.empty() && images.front().Bounds() != images_.front().Bounds());
    images_ = std::move(images);
    if (resized)
        updateGeometry();
    update();
}

void ImageRow::setFramed(std::vector<int> images)
{
    if (images == framed_)
        return;
    // Only the frames that come or go are painted again: a frame step repaints two pictures.
    for (int image : framed_)
        if (std::find(images.begin(), images.end(), image) == images.end())
            update(frameAround(image));
    for (int image : images)
        if (std::find(framed_.begin(), framed_.end(), image) == framed_.end())
            update(frameAround(image));
    // Stored last, since both loops compare the old set with the new.
    framed_ = std::move(images);
}

QRect ImageRow::imageArea(int image) const
{
    if (images_.empty())
        return {};
    const int width = images_.front().Width() * Zoom;
    const int height = images_.front().Height() * Zoom;
    // With a gap of 4 and pictures 32 pixels wide, picture 2 starts at 4 + 2 * (64 + 4) = 140.
    return QRect(gap_ + image * (width + gap_), gap_, width, height);
}

QRect ImageRow::frameAround(int image) const
{
    return imageArea(image).adjusted(-frameOutset_, -frameOutset_, frameOutset_, frameOutset_);
}

QSize ImageRow::sizeHint() const
{
    if (images_.empty())
        return QSize(0, 0);
    const QRect last = imageArea(int(images_.size()) - 1);
    return QSize(last.right() + 1 + gap_, last.bottom() + 1 + gap_);
}

void ImageRow::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().color(QPalette::Window));
        for (int image = 0; image < int(images_.size()); ++image) {
            const QRect around = frameAround(image);
            if (!around.intersects(exposed))
                continue;
            StretchDraw(painter, imageArea(image), images_[std::size_t(image)], exposed);
            if (std::find(framed_.begin(), framed_.end(), image) != framed_.end()) {
                // QRect's right() and bottom() are the last pixels inside, hence the + 1 for
                // Rect's edges. The second rectangle lies one pixel further in on every side,
                // which makes the frame two pixels thick.
                FrameRect(painter, Rect{around.left(), around.top(), around.right() + 1, around.bottom() + 1},
                          FrameColour);
                FrameRect(painter, Rect{around.left() + 1, around.top() + 1, around.right(), around.bottom()},
                          FrameColour);
            }
        }
    });
}

void ImageRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int image = 0; image < int(images_.size()); ++image)
        if (imageArea(image).contains(event->position().toPoint())) {
            emit imageClicked(image);
            return;
        }
}

} // namespace varnhold
