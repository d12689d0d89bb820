/*
 * Tests an output folder in three steps, each with its own Error: that it exists, that it is a
 * folder, and that a file can be created in it.
 */
#include "sheets/OutputFolder.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

namespace varnhold {

void CheckOutputFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString path = info.absoluteFilePath();
    if (!info.exists())
        throw Error(QCoreApplication::translate("varnhold::Sheets", "The output folder %1 does not exist").arg(path),
                    path);
    if (!info.isDir())
        throw Error(QCoreApplication::translate("varnhold::Sheets", "The output folder %1 is not a folder").arg(path),
                    path);
    // The X's are replaced to make a name not yet in use, and the file is removed when probe goes
    // out of scope.
    QTemporaryFile probe(path + QStringLiteral("/.varnhold-export-XXXXXX"));
    if (!probe.open())
        throw Error(QCoreApplication::translate("varnhold::Sheets", "Cannot write to the output folder %1: %2")
                        .arg(path, probe.errorString()),
                    path);
}

} // namespace varnhold
