#include "platform/widgets/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace varnhold {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (!onPaint_)
        return;
    QPainter painter(this);
    onPaint_(painter, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown_)
        onMouseDown_(event->button(), event->modifiers(), event->position().toPoint());
}

} // namespace varnhold
