#pragma once

#include <QString>

namespace varnhold {

// Makes sure tiles can be written into folder, which must exist: writes and removes a file there,
// the one test that holds whoever runs it and whatever the file system. Throws Error.
void CheckOutputFolder(const QString& folder);

} // namespace varnhold
