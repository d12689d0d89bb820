#pragma once

#include <QApplication>
#include <QPalette>

#include <functional>

namespace varnhold {

// The application's title: the name on its message boxes and the start of the window caption.
inline const QString ApplicationTitle = QStringLiteral("Varnhold");
// The name of the installed desktop entry, without ".desktop".
inline const QString DesktopEntryName = QStringLiteral("org.varnhold.Varnhold");

// Which file dialogs the window asks for when it has none of its own.
enum class FileDialogChoice {
    // Whatever Qt chooses on its own: a test's Qt dialogs, or a platform theme's.
    AsQtChooses,
    // The desktop portal's (GNOME's file chooser, sandboxes'), where Qt's plug-in for it is
    // installed, no platform theme is chosen (QT_QPA_PLATFORMTHEME) and the desktop is none
    // whose own theme asks the portal itself (KDE's). The choice is not handed down to the
    // programs the window starts.
    PortalWherePresent,
};

// The platform theme chosen for FileDialogChoice, before the application reads it.
struct PlatformThemeChoice {
    explicit PlatformThemeChoice(FileDialogChoice dialogs);
    bool PortalChosen = false;
};

// The application object and the error boundary: an error raised in any event handler ends that
// handler, is shown to the artist, and the event loop goes on.
class Application : private PlatformThemeChoice, public QApplication {
public:
    using ErrorPresenter = std::function<void(const QString& message)>;

    Application(int& argc, char** argv, FileDialogChoice dialogs = FileDialogChoice::AsQtChooses);

    // The last line of defence, for an exception that escaped a handler not run by RunHandler.
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows message in the error box as soon as the current event is done: never from inside a
    // paint or a mouse press, whose handlers are not made to be re-entered by a modal box.
    void ReportError(const QString& message);

    // Replaces the error box (ShowErrorBox), so a test can see what the artist would have read;
    // returns the one it replaces.
    ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
    {
        std::swap(presenter_, presenter);
        return presenter;
    }

    // The palette the desktop gave the application at start, before the window chose its
    // colours over it; a test stands in for a desktop of another theme with SetDesktopPalette.
    const QPalette& DesktopPalette() const { return desktopPalette_; }
    void SetDesktopPalette(const QPalette& palette) { desktopPalette_ = palette; }

private:
    void Present(const QString& message);

    QPalette desktopPalette_;

    ErrorPresenter presenter_;
    bool presenting_ = false;
};

// Runs one of our handlers for Qt and hands whatever it throws to the error boundary. Qt's own
// code is built without exception support: an exception unwinding through it would skip its
// clean-up, so none is ever let out of a handler.
void RunHandler(const std::function<void()>& handler);

} // namespace varnhold
