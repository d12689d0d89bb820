/*
 * Opens target as a local file URL, so a # in a name stays part of it.
 */
#include "platform/widgets/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnhold {

bool ShellOpen(const QString& target)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

} // namespace varnhold
