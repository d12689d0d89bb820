#include "platform/widgets/ShellOpen.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace varnhold {

bool ShellOpen(const QString& target, QObject* context, std::function<void()> failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt starts xdg-open and forgets it, so that a file manager that never answers goes unsaid;
    // started here, how it ends is heard.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && failed) {
        // Not a child of context: a file manager xdg-open waits for must outlive the window, and
        // a QProcess destroyed while running would kill it. One left running at the end is let go.
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({target});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const QPointer<QObject> guard(context);
        QObject::connect(process, &QProcess::finished, process,
                         [process, guard, failed](int exitCode, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if ((status != QProcess::NormalExit || exitCode != 0) && guard)
                                 failed();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process, [process, guard, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            if (guard)
                failed();
        });
        process->start();
        return true;
    }
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

bool OpenWithProgram(const QString& program, const QString& file)
{
    QStringList arguments = QProcess::splitCommand(program);
    if (arguments.isEmpty())
        return false;
    const QString command = arguments.takeFirst();
    arguments << file;
    return QProcess::startDetached(command, arguments);
}

} // namespace varnhold
