/*
 * Shows a row of magnified frames and reports clicks on them. Painting, hit testing and the size
 * hint all take their positions from frameArea, which measures the first frame and applies its
 * size to the rest. A click only emits frameClicked; the red frame moves when setCurrent is
 * called.
 */
#include "views/FrameStrip.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace varnhold {
namespace {

// The frame on the tile, framed as the pickers frame the picked cell.
constexpr Rgb CurrentFrameColour = 0xFF0000;

} // namespace

FrameStrip::FrameStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FrameStrip::setFrames(std::vector<Image> frames)
{
    // Compared before the move replaces frames_. The count is tested first, so when front() is
    // reached both lists are known to hold a frame.
    const bool resized = frames.size() != frames_.size()
                         || (!frames.empty() && frames.front().Bounds() != frames_.front().Bounds());
    frames_ = std::move(frames);
    // The size policy is fixed, so the layout must be told to read sizeHint again.
    if (resized)
        updateGeometry();
    update();
}

void FrameStrip::setCurrent(int frame)
{
    if (frame == current_)
        return;
    // The red frame reaches two pixels outside the picture, so both the old and the new
    // surroundings are repainted.
    update(frameArea(current_).adjusted(-2, -2, 2, 2));
    current_ = frame;
    update(frameArea(current_).adjusted(-2, -2, 2, 2));
}

QRect FrameStrip::frameArea(int frame) const
{
    if (frames_.empty())
        return {};
    const int width = frames_.front().Width() * Zoom;
    const int height = frames_.front().Height() * Zoom;
    return QRect(Gap + frame * (width + Gap), Gap, width, height);
}

QSize FrameStrip::sizeHint() const
{
    if (frames_.empty())
        return QSize(0, 0);
    // QRect::right() is the last pixel inside, hence the + 1. Eight frames 32 wide: the last
    // starts at 4 + 7 * 68 = 480, ends at 543, and the hint is 548 wide.
    const QRect last = frameArea(int(frames_.size()) - 1);
    return QSize(last.right() + 1 + Gap, last.bottom() + 1 + Gap);
}

void FrameStrip::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().color(QPalette::Window));
        for (int frame = 0; frame < int(frames_.size()); ++frame) {
            const QRect area = frameArea(frame);
            if (!area.adjusted(-2, -2, 2, 2).intersects(exposed))
                continue;
            StretchDraw(painter, area, frames_[std::size_t(frame)], exposed);
            if (frame == current_) {
                const QRect around = area.adjusted(-2, -2, 2, 2);
                FrameRect(painter, Rect{around.left(), around.top(), around.right() + 1, around.bottom() + 1},
                          CurrentFrameColour);
                // A second rectangle one pixel further in makes the border two pixels thick, still
                // clear of the picture.
                FrameRect(painter, Rect{around.left() + 1, around.top() + 1, around.right(), around.bottom()},
                          CurrentFrameColour);
            }
        }
    });
}

void FrameStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A press in a gap matches no frame and emits nothing.
    for (int frame = 0; frame < int(frames_.size()); ++frame)
        if (frameArea(frame).contains(event->position().toPoint())) {
            emit frameClicked(frame);
            return;
        }
}

} // namespace varnhold
