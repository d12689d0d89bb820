#include "platform/core/FileSystem.h"

#include <QFileInfo>

namespace varnhold {

bool DirectoryExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileExists(const QString& path)
{
    // isFile() is false for a path that does not exist; asking exists() first would cost a
    // second system call for every variant of a large library.
    return QFileInfo(path).isFile();
}

QString WithTrailingSeparator(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace varnhold
