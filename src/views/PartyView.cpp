/*
 * Shows a row of magnified characters, marks some with a red border and reports which one a left
 * press hits. The setters store their state and ask Qt for a repaint; the drawing itself happens
 * later, in paintEvent. The size hint, painting and clicks share characterArea, which takes its
 * size from the first character, so the rest must match it.
 */
#include "views/PartyView.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace varnhold {
namespace {

// The character being edited, framed as the frame strip frames the frame on the tile.
constexpr Rgb EditedColour = 0xFF0000;
// The frame stands this far outside the character, two pixels thick.
constexpr int FrameOutset = 3;

} // namespace

PartyView::PartyView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A layout holds the view at its size hint, so a changed hint has to be announced through
    // updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void PartyView::setCharacters(std::vector<Image> characters)
{
    const bool resized = characters.size() != characters_.size()
                         || (!characters.empty() && characters.front().Bounds() != characters_.front().Bounds());
    characters_ = std::move(characters);
    // The same count and size leave the hint as it was, and a repaint is enough.
    if (resized)
        updateGeometry();
    update();
}

void PartyView::setFramed(std::vector<int> characters)
{
    if (characters == framed_)
        return;
    framed_ = std::move(characters);
    update();
}

QRect PartyView::characterArea(int character) const
{
    if (characters_.empty())
        return {};
    const int width = characters_.front().Width() * Zoom;
    const int height = characters_.front().Height() * Zoom;
    return QRect(Gap + character * (width + Gap), Gap, width, height);
}

QSize PartyView::sizeHint() const
{
    if (characters_.empty())
        return QSize(0, 0);
    const QRect last = characterArea(int(characters_.size()) - 1);
    // Three characters of 32 × 32: the last one spans x 152 to 215 and y 8 to 71, so the hint is
    // 224 × 80.
    return QSize(last.right() + 1 + Gap, last.bottom() + 1 + Gap);
}

void PartyView::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        painter.fillRect(exposed, palette().color(QPalette::Window));
        for (int character = 0; character < int(characters_.size()); ++character) {
            const QRect area = characterArea(character);
            const QRect around = area.adjusted(-FrameOutset, -FrameOutset, FrameOutset, FrameOutset);
            // Tested with the frame's margin included, so that an exposed strip touching only the
            // frame still redraws it.
            if (!around.intersects(exposed))
                continue;
            StretchDraw(painter, area, characters_[std::size_t(character)], exposed);
            if (std::find(framed_.begin(), framed_.end(), character) != framed_.end()) {
                FrameRect(painter, Rect{around.left(), around.top(), around.right() + 1, around.bottom() + 1},
                          EditedColour);
                // The inner ring: for the first character, at x = 8, the frame takes columns 5 and
                // 6 and leaves column 7 as background.
                FrameRect(painter, Rect{around.left() + 1, around.top() + 1, around.right(), around.bottom()},
                          EditedColour);
            }
        }
    });
}

void PartyView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A left press in a gap lies in no character's area and emits nothing.
    for (int character = 0; character < int(characters_.size()); ++character)
        if (characterArea(character).contains(event->position().toPoint())) {
            emit characterClicked(character);
            return;
        }
}

} // namespace varnhold
