/*
 * Looks for the manual's first page in each candidate folder in turn.
 */
#include "window/core/UserManual.h"

#include <QDir>
#include <QFileInfo>

namespace varnhold {

QStringList UserManualFolders(const QString& executableFolder)
{
    const QDir folder(executableFolder);
    // cleanPath resolves the ".." in the text alone: /opt/v/bin gives /opt/v/share/doc/varnhold,
    // whether or not that folder exists.
    return {QDir::cleanPath(folder.filePath(QStringLiteral("../share/doc/varnhold"))),
            QDir::cleanPath(folder.filePath(QStringLiteral("docs")))};
}

QString FindUserManual(const QString& executableFolder)
{
    for (const QString& folder : UserManualFolders(executableFolder)) {
        const QFileInfo page(folder + QStringLiteral("/index.md"));
        // An unreadable page is passed over for the next folder.
        if (page.isFile() && page.isReadable())
            return page.absoluteFilePath();
    }
    return {};
}

} // namespace varnhold
