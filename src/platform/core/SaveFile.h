#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

// What a write does with a symbolic link at the path it is given.
enum class LinkAtPath {
    // Written through, as an editor saves: the file the link leads to is replaced, the link kept.
    Followed,
    // Replaced by the file: what the link leads to is never opened. For a tile, which must land
    // where it is named and nowhere else.
    Replaced,
};

// Writes bytes to path, replacing any file there without asking. The bytes go to a file beside
// the target that is moved over it only when complete, so a failed write leaves any earlier file
// as it was and nothing else behind. Throws Error with the path and the system's reason.
void WriteFileReplacing(const QString& path, const QByteArray& bytes, LinkAtPath linkAtPath = LinkAtPath::Followed);

} // namespace varnhold
