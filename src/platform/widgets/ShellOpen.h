#pragma once

#include <QString>

#include <functional>

class QObject;

namespace varnhold {

// Asks the desktop to open target (a folder: in the file manager) with its default action; false
// when nothing could be started for it (a system without a file manager). Where the desktop's
// opener is xdg-open, which is started and ends later, one that ends in failure (no file manager
// answers: it exits 3) calls failed afterwards, with context alive, even though true was returned.
bool ShellOpen(const QString& target, QObject* context = nullptr, std::function<void()> failed = {});
// Starts program (a path, or a command line with its own arguments) on file, not waiting for it;
// false when it could not be started (no such program, or not one that runs).
bool OpenWithProgram(const QString& program, const QString& file);

} // namespace varnhold
