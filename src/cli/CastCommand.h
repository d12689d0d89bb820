#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"

#include <functional>

class QTextStream;

namespace varnhold {

// What a cast command did: its status, how many characters it wrote and the seed they were
// drawn with.
struct CastOutcome {
    ExportStatus Status = ExportStatus::Unusable;
    int Written = 0;
    quint64 Seed = 0;
};

// Carries out a cast command: locates and loads the library as export does and writes
// command.CastCount random characters, each a different tile, into the output folder as
// character-0001.varnhold and so on. Without --seed, chooseSeed gives one and it is written to
// output, for the cast to be made again. When the library cannot make as many different
// characters, as many as it can are written and the status is SomeFailed. Messages go to errors,
// prefixed with "varnhold cast: ".
CastOutcome MakeCastFiles(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors);
inline ExportStatus RunCast(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                            const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors)
{
    return MakeCastFiles(command, executableFolder, userDataFolder, chooseSeed, output, errors).Status;
}

} // namespace varnhold
