#pragma once

#include "catalogue/Part.h"

#include <QString>

#include <optional>

namespace varnhold {

// The part whose folder a file written to path would land in, links followed; nothing when it
// lands anywhere else. A picture written there is one more variant of that part the next time
// the folder is read, which the artist is told before it happens.
std::optional<Part> PartFolderOf(const QString& path, const QString& libraryFolder);

} // namespace varnhold
