#include "platform/widgets/Application.h"

#include "platform/core/Error.h"
#include "platform/core/Translations.h"
#include "platform/widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>

#include <exception>

namespace varnhold {
namespace {

// The program's icon at each size it is drawn at, from the program's resources; the window keeps
// the desktop's generic icon when the program was built without them (the tests' runners).
QIcon WindowIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 256}) {
        const QString file = QStringLiteral(":/icons/%1.png").arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

const char* const PlatformThemeVariable = "QT_QPA_PLATFORMTHEME";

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

// Qt's portal theme draws as the desktop's own would and hands the file dialogs to the portal,
// falling back to Qt's own where no portal answers.
PlatformThemeChoice::PlatformThemeChoice(FileDialogChoice dialogs)
{
    if (dialogs != FileDialogChoice::PortalWherePresent || qEnvironmentVariableIsSet(PlatformThemeVariable)
        || qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("KDE"), Qt::CaseInsensitive))
        return;
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                           + QStringLiteral("/platformthemes/libqxdgdesktopportal.so");
    if (!QFile::exists(plugin))
        return;
    qputenv(PlatformThemeVariable, "xdgdesktopportal");
    PortalChosen = true;
}

Application::Application(int& argc, char** argv, FileDialogChoice dialogs)
    : PlatformThemeChoice(dialogs), QApplication(argc, argv),
      presenter_([](const QString& message) { ShowErrorBox(activeWindow(), message); })
{
    // Read as the application was made; the programs it starts choose for themselves.
    if (PortalChosen)
        qunsetenv(PlatformThemeVariable);
    setApplicationName(ApplicationTitle);
    // The desktop entry's name: Wayland's app_id, by which the desktop finds the entry, its icon
    // and its launcher for the window. X11's WM_CLASS stays the application name, which the
    // entry's StartupWMClass names.
    setDesktopFileName(DesktopEntryName);
    setWindowIcon(WindowIcon());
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
