#pragma once

#include <QString>
#include <QStringList>

namespace varnhold {

bool DirectoryExists(const QString& path);
// True for an existing regular file (or a link to one); false for folders, devices and broken links.
bool FileExists(const QString& path);
// Appends a path separator unless the path already ends in one.
QString WithTrailingSeparator(const QString& path);

} // namespace varnhold
