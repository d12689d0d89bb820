#pragma once

#include <QIcon>

class QColor;

namespace varnhold {

constexpr int PutBackIconSize = 13;

// The middle of the nudge pad: a crosshair over a ring, the place the part stands in the catalogue,
// pixel by pixel in ink so that it reads at its small size whatever the fonts; fainter while
// disabled.
QIcon PutBackIcon(const QColor& ink);

} // namespace varnhold
