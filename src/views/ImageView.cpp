/*
 * Keeps one image and draws it on each paint event, either stretched to the view or at its own
 * size, with white optionally left out so that the window colour shows through.
 */
#include "views/ImageView.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"

#include <QPainter>
#include <QPaintEvent>

namespace varnhold {

ImageView::ImageView(Fit fit, White white, QWidget* parent) : QWidget(parent), fit_(fit), white_(white)
{
    // Every exposed pixel is painted, the grey included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setImage(const Image& image)
{
    image_ = image;
    update();
}

void ImageView::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        const bool keyed = white_ == White::Transparent;
        // The fill must come before the image, since Qt does not erase the background of an
        // opaque-paint widget.
        if (keyed || image_.IsEmpty())
            painter.fillRect(exposed, palette().color(QPalette::Window));
        const QRect target = fit_ == Fit::Stretch ? rect() : QRect(0, 0, image_.Width(), image_.Height());
        StretchDraw(painter, target, image_, exposed, keyed);
    });
}

} // namespace varnhold
