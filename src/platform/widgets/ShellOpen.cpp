#include "platform/widgets/ShellOpen.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace varnhold {

bool ShellOpen(const QString& target)
{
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
