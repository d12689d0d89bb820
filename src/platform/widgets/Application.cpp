#include "platform/widgets/Application.h"

#include "platform/core/Error.h"
#include "platform/core/Translations.h"
#include "platform/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QTimer>

#include <exception>

namespace varnhold {
namespace {

// The message the artist reads for the exception being handled.
QString CurrentErrorMessage()
{
    try {
        throw;
    } catch (const Error& error) {
        return error.Message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QCoreApplication::translate("varnhold::Application", "Unknown error");
    }
}

void ReportCurrentError()
{
    const QString message = CurrentErrorMessage();
    if (auto* application = dynamic_cast<Application*>(QCoreApplication::instance()))
        application->ReportError(message);
    else
        ShowErrorBox(nullptr, message);
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), presenter_([](const QString& message) { ShowErrorBox(activeWindow(), message); })
{
    setApplicationName(ApplicationTitle);
    InstallTranslations(*this);
    desktopPalette_ = palette();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentError();
    }
    return false;
}

void Application::ReportError(const QString& message)
{
    QTimer::singleShot(0, this, [this, message] { Present(message); });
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

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        ReportCurrentError();
    }
}

} // namespace varnhold
