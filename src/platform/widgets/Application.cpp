#include "platform/widgets/Application.h"

#include "platform/core/Error.h"
#include "platform/widgets/MessageBoxes.h"

#include <exception>

namespace varnhold {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), presenter_([](const QString& message) { ShowErrorBox(activeWindow(), message); })
{
    setApplicationName(ApplicationTitle);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        Present(error.Message());
    } catch (const std::exception& error) {
        Present(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Present(QStringLiteral("Unknown error"));
    }
    return false;
}

void Application::Present(const QString& message)
{
    // The box runs its own event loop; should the same fault fire again from a repaint beneath it,
    // one box is enough rather than a pile of identical ones.
    if (presenting_)
        return;
    presenting_ = true;
    try {
        presenter_(message);
    } catch (...) {
        // Nothing is left to tell the artist with; the event loop must go on all the same.
    }
    presenting_ = false;
}

} // namespace varnhold
