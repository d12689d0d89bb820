/*
 * Forwards paints and left or other mouse presses to the owner's handlers through RunHandler, so
 * nothing they throw unwinds into Qt.
 */
#include "platform/widgets/PaintBox.h"

#include "platform/widgets/Application.h"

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
    // Made outside the handler, so it still ends properly when the handler throws.
    QPainter painter(this);
    RunHandler([&] { onPaint_(painter, event->rect()); });
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown_)
        RunHandler([&] { onMouseDown_(event->button(), event->modifiers(), event->position().toPoint()); });
}

} // namespace varnhold
