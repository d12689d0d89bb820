#include "platform/widgets/ToolTips.h"

namespace varnhold {

QString PlainToolTip(const QString& text)
{
    // Markup of our own, holding the text escaped; its lines stay lines and are never wrapped.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace varnhold
