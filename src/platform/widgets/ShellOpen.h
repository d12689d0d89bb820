#pragma once

#include <QString>

namespace varnhold {

// Asks the desktop to open target (a folder: in the file manager) with its default action; false
// when nothing could be started for it (a system without a file manager).
bool ShellOpen(const QString& target);
// Starts program (a path, or a command line with its own arguments) on file, not waiting for it;
// false when it could not be started (no such program, or not one that runs).
bool OpenWithProgram(const QString& program, const QString& file);

} // namespace varnhold
