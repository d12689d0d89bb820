/*
 * Each function takes the caller's value when it isn't empty and otherwise asks the platform.
 */
#include "window/WindowSettings.h"

#include "platform/widgets/Application.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace varnhold {

// The caller owns the object; changes still pending are written when it is destroyed.
std::unique_ptr<QSettings> OpenSettings(const QString& settingsFile)
{
    if (!settingsFile.isEmpty())
        return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, ApplicationTitle, ApplicationTitle);
}

QRect ScreenArea(const QRect& chosen)
{
    // A zero or negative width or height counts as empty too.
    if (!chosen.isEmpty())
        return chosen;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // Without a primary screen the result is an empty rectangle.
    return {};
}

} // namespace varnhold
