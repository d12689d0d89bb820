#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"

class QTextStream;

namespace varnhold {

// Carries out export --thumbnail SIZE: the one composition as a file manager shows it, its tile
// (an animated character standing in the first frame of its first animation) at the largest
// scale, 1 to 16, whose picture fits SIZE × SIZE, written to -o as a PNG whatever its name.
// Unless --library names one, the library is the composition's own folder when a part folder
// lies there, else the one a start without it uses, as for a composition opened from a file
// manager; nothing is made for a thumbnail, not even the user's first library.
ExportStatus RunThumbnail(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          QTextStream& errors);

} // namespace varnhold
