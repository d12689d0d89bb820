#pragma once

#include <QApplication>

#include <functional>

namespace varnhold {

// The application's title: the name on its message boxes and the start of the window caption.
inline const QString ApplicationTitle = QStringLiteral("Varnhold");

// The application object and the one place where errors are caught: an error raised in any event
// handler ends that handler, is shown to the artist, and the event loop goes on.
class Application : public QApplication {
public:
    using ErrorPresenter = std::function<void(const QString& message)>;

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Replaces the error box (ShowErrorBox), so a test can see what the artist would have read;
    // returns the one it replaces.
    ErrorPresenter SetErrorPresenter(ErrorPresenter presenter)
    {
        std::swap(presenter_, presenter);
        return presenter;
    }

private:
    void Present(const QString& message);

    ErrorPresenter presenter_;
    bool presenting_ = false;
};

} // namespace varnhold
