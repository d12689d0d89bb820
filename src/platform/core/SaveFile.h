#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

// Writes bytes to path, replacing any file there without asking. The bytes go to a file beside
// the target that is moved over it only when complete, so a failed write leaves any earlier file
// as it was and nothing else behind. Throws Error with the path and the system's reason.
void WriteFileReplacing(const QString& path, const QByteArray& bytes);

} // namespace varnhold
