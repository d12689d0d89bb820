#pragma once

#include <QIcon>

class QColor;

namespace varnhold {

// The side of an icon that LockIcon draws, in pixels: it fits the line above a picker.
constexpr int LockIconSize = 12;

// A padlock in ink, pixel by pixel so that it reads at its small size whatever the fonts: shut for
// a checked button, open and fainter for one that is not.
QIcon LockIcon(const QColor& ink);

} // namespace varnhold
