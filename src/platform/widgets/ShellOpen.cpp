#include "platform/widgets/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace varnhold {

void ShellOpen(const QString& target)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

} // namespace varnhold
