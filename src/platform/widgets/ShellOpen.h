#pragma once

#include <QString>

namespace varnhold {

// Asks the desktop to open target (a folder: in the file manager) with its default action; false
// when nothing could be started for it (a system without a file manager).
bool ShellOpen(const QString& target);

} // namespace varnhold
