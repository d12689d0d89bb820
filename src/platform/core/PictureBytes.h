#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

// The bytes of a picture file (a bitmap or a PNG), read with the care an artist's folder needs:
// never a folder, a pipe or a device, never more than the largest picture could take. Throws
// Error naming path.
QByteArray ReadPictureFile(const QString& path);
// The same for the file named name inside the folder the system holds open as folderHandle;
// path names it in an error. Opening by the name alone spares the system the walk along the
// whole path, for each of thousands of variants. A handle below 0 reads path itself.
QByteArray ReadPictureFileIn(int folderHandle, const QString& name, const QString& path);

} // namespace varnhold
