#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"

#include <functional>

class QTextStream;

namespace varnhold {

// Whether -o names a stream to write into rather than a file to replace: "-", standard output,
// or anything that exists under /dev or /proc (/dev/stdout, a shell's process substitution) or is
// a character device, pipe or socket: no new file can be moved over those.
bool IsStreamOutput(const QString& path);

// Carries out an export whose one picture goes to a stream: run writes it, as the command asks, to
// a file of a temporary folder (a PNG unless --format says BMP; anything written beside it, an
// animated character's metadata, is left there), and the picture is then copied to the stream,
// whole, or nothing of it when it failed. run's messages reach errors naming the stream, not the
// temporary file.
ExportStatus RunExportToStream(const CommandLine& command,
                               const std::function<ExportStatus(const CommandLine&, QTextStream&)>& run,
                               QTextStream& errors);

} // namespace varnhold
