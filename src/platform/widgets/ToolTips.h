#pragma once

#include <QString>

namespace varnhold {

// A tooltip that shows text exactly as written. Qt takes any tooltip that looks like markup for
// markup, so a file named "<b>Gold</b>.gpl" would show in bold and an "<img>" in a name would be
// loaded; names from files and folders always go through here.
QString PlainToolTip(const QString& text);

} // namespace varnhold
