#include "window/PathLabel.h"

#include <QPainter>

namespace varnhold {
namespace {

// However narrow the window, this much of the text stays readable.
constexpr int ShortestWidth = 120;

} // namespace

PathLabel::PathLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setToolTip(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize PathLabel::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()};
}

QSize PathLabel::minimumSizeHint() const
{
    return {std::min(ShortestWidth, sizeHint().width()), fontMetrics().height()};
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideMiddle, width()));
}

} // namespace varnhold
