#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"

#include <functional>

class QTextStream;

namespace varnhold {

// Carries out a cast command: locates and reads the library as export does and writes
// command.CastCount random characters, each a different tile, into the output folder as
// character-0001.varnhold and so on (MakeCastFiles). Without --seed, chooseSeed gives one and it
// is written to output, for the cast to be made again. When the library cannot make as many
// different characters, as many as it can are written and the status is SomeFailed. Every output
// is checked first (CheckCastOutputs): when one is refused, or when any would be replaced and
// command.Overwrite is not set, nothing is written and the status is Unusable. Messages go to
// errors, prefixed with "varnhold cast: ".
ExportStatus RunCast(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                     const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors);

} // namespace varnhold
