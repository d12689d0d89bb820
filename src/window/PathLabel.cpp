#include "window/PathLabel.h"

#include "platform/widgets/ToolTips.h"

#include <QPainter>

namespace varnhold {
namespace {

// However narrow the window, this much of the text stays readable.
constexpr int ShortestWidth = 120;

} // namespace

PathLabel::PathLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setToolTip(PlainToolTip(text));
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
    // Measured the same way as the size asked for, so that text given all it asked for is whole.
    const bool fits = fontMetrics().horizontalAdvance(text_) <= width();
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fits ? text_ : fontMetrics().elidedText(text_, Qt::ElideMiddle, width()));
}

} // namespace varnhold
