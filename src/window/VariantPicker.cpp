#include "window/VariantPicker.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"
#include "window/core/PickerGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace varnhold {
namespace {

constexpr Rgb SelectionColour = 0xFF0000;

// A widget cannot be wider than this; a strip that would be is shown up to there.
int SurfaceExtent(int stripExtent)
{
    return int(std::min<long long>(static_cast<long long>(PickerZoom) * stripExtent, QWIDGETSIZE_MAX));
}

} // namespace

VariantPicker::VariantPicker(Part part, QWidget* parent) : QWidget(parent), part_(part)
{
    setFocusPolicy(Qt::NoFocus);
    // The strip covers the whole surface: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VariantPicker::setStrip(const Image& strip, int cellWidth)
{
    strip_ = strip;
    cellWidth_ = cellWidth;
    resize(SurfaceExtent(strip.Width()), SurfaceExtent(strip.Height()));
    update();
}

void VariantPicker::setPicked(int cell)
{
    if (cell == picked_)
        return;
    // Only the two cells whose frames change need painting again.
    const int height = this->height();
    for (int old : {picked_, cell}) {
        const Rect frame = PickerFrame(old, cellWidth_, height)[0];
        update(QRect(frame.Left, frame.Top, frame.Width(), frame.Height()));
    }
    picked_ = cell;
}

void VariantPicker::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        StretchDraw(painter, rect(), strip_, event->rect());
        for (const Rect& frame : PickerFrame(picked_, cellWidth_, height()))
            FrameRect(painter, frame, SelectionColour);
    });
}

void VariantPicker::mousePressEvent(QMouseEvent* event)
{
    // Any button picks; where on the cell, and the modifiers held, do not matter.
    if (cellWidth_ > 0)
        emit cellClicked(CellUnder(event->position().toPoint().x(), cellWidth_));
}

} // namespace varnhold
