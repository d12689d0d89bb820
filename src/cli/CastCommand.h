#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "sheets/SheetFiles.h"

#include <functional>
#include <optional>

class QTextStream;

namespace varnhold {

// What a cast command did: its status, how many characters it wrote and the seed they were
// drawn with.
struct CastOutcome {
    ExportStatus Status = ExportStatus::Unusable;
    int Written = 0;
    quint64 Seed = 0;
};

// Everything a cast into command.OutputFolder checks before it writes any file: that the folder
// can be written, and that no character, nor any file of sheet (the sheet the window packs of the
// cast, when it does), would be written over a file of the library at libraryFolder. Throws
// Error naming what is not written. Returns the files the cast would replace: those of its
// characters' names, and of sheet's, that are in the folder already (a folder of such a name
// is not among them: nothing can be written there).
QStringList CheckCastOutputs(const CommandLine& command, const QString& libraryFolder,
                             const std::optional<SheetFiles>& sheet);

// Carries out a cast command: locates and loads the library as export does and writes
// command.CastCount random characters, each a different tile, into the output folder as
// character-0001.varnhold and so on. Without --seed, chooseSeed gives one and it is written to
// output, for the cast to be made again. When the library cannot make as many different
// characters, as many as it can are written and the status is SomeFailed. Every output, sheet's
// included, is checked first (CheckCastOutputs): when one is refused, or when any would be
// replaced and command.Overwrite is not set, nothing is written and the status is Unusable.
// Messages go to errors, prefixed with "varnhold cast: ".
CastOutcome MakeCastFiles(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors,
                          const std::optional<SheetFiles>& sheet = std::nullopt);
inline ExportStatus RunCast(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                            const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors)
{
    return MakeCastFiles(command, executableFolder, userDataFolder, chooseSeed, output, errors).Status;
}

} // namespace varnhold
