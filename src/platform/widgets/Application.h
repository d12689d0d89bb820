#pragma once

#include <QApplication>
#include <QPalette>

#include <functional>

namespace varnhold {

// The application's title: the name on its message boxes and the start of the window caption.
inline const QString ApplicationTitle = QStringLiteral("Varnhold");

// The application object and the error boundary: an error raised in any event handler ends that
// handler, is shown to the artist, and the event loop goes on.
class Application : public QApplication {
public:
    using ErrorPresenter = std::function<void(const QString& message)>;

    Application(int& argc, char** argv);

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
