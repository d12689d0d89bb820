#pragma once

#include <QRect>
#include <QString>

#include <memory>

class QSettings;

namespace varnhold {

// The file that keeps the window's choices between runs: settingsFile when given (a test's own),
// the user's settings otherwise.
std::unique_ptr<QSettings> OpenSettings(const QString& settingsFile);

// The part of the screen the window and its own windows must fit in: chosen when it is not empty,
// the available area of the primary screen otherwise.
QRect ScreenArea(const QRect& chosen);

} // namespace varnhold
