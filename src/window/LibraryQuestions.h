#pragma once

#include <QString>

#include <optional>

namespace varnhold {

struct MainWindowOptions;

// Before the window opens: makes sure folder is a library it can show, asking the artist through
// options when it is not. A folder that is missing or is a file offers to choose another or to
// quit; a folder without a single part folder offers to make the eleven, to choose another or to
// quit. Returns the folder to open, ending in a separator; nothing when the artist quits.
std::optional<QString> SettleLibraryFolder(QString folder, const MainWindowOptions& options);

} // namespace varnhold
