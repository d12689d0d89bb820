#pragma once

#include <QString>

namespace varnhold {

// Asks the desktop to open target (a folder: in the file manager) with its default action. The
// result is not looked at: on a system without a file manager nothing visible happens.
void ShellOpen(const QString& target);

} // namespace varnhold
