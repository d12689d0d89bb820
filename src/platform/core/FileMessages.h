#pragma once

#include <QCoreApplication>
#include <QString>

namespace varnhold {

// The messages a failed read or write of a file reports, word for word as the artist reads them.
// A failed write says first what failed, as these words always have, then which file and the
// system's reason.
namespace FileMessages {
inline QString StreamRead()
{
    return QCoreApplication::translate("varnhold::Platform", "Stream read error");
}
inline QString NotValid()
{
    return QCoreApplication::translate("varnhold::Platform", "Bitmap image is not valid");
}
inline QString StreamWrite()
{
    return QCoreApplication::translate("varnhold::Platform", "Stream write error");
}
inline QString CannotCreate(const QString& path)
{
    return QCoreApplication::translate("varnhold::Platform", "Cannot create file %1").arg(path);
}
// "Cannot create file /art/Tile.bmp: Permission denied"
inline QString CannotCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(CannotCreate(path), reason);
}
// "Stream write error" and on the next line "/art/Tile.bmp: No space left on device"
inline QString StreamWriteIn(const QString& path, const QString& reason)
{
    return QStringLiteral("%1\n%2: %3").arg(StreamWrite(), path, reason);
}
} // namespace FileMessages

} // namespace varnhold
