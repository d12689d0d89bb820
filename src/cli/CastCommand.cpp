#include "cli/CastCommand.h"

#include "cli/TerminalProgress.h"

#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "sheets/CastFiles.h"
#include "sheets/LibraryContents.h"
#include "strips/LibraryFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace varnhold {

ExportStatus RunCast(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                     const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Cast);
    LibraryChoice library;
    // What every character starts from: a blank one, or the hero the cast makes variations of.
    Composition start;
    const bool prepared = PrepareCommand(
        [&] {
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            if (!command.CastFrom.isEmpty()) {
                start = ReadCompositionFile(command.CastFrom);
                for (Part part : command.Keep)
                    start.Parts[part].Keep = true;
            }
            const QStringList replaced = CheckCastOutputs(command.CastCount, command.OutputFolder, library.Folder);
            if (!replaced.isEmpty() && !command.Overwrite)
                throw Error(QCoreApplication::translate(
                                "varnhold::CommandLine",
                                "the cast would replace %1 already in %2, the first %3; nothing is written: "
                                "give --overwrite to replace them, or another --out-dir")
                                .arg(QCoreApplication::translate("varnhold::CommandLine", "%n file(s)", nullptr,
                                                                 int(replaced.size())),
                                     command.OutputFolder, QFileInfo(replaced.constFirst()).fileName()),
                            replaced.constFirst());
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;
    const quint64 seed = command.Seed ? *command.Seed : chooseSeed();
    if (!command.Seed && !command.Quiet)
        output << prefix
               << QCoreApplication::translate("varnhold::CommandLine", "seed %1 (--seed %1 makes this cast again)")
                      .arg(seed)
               << Qt::endl;

    const LibraryContents contents = ReadLibraryContents(library.Folder);
    for (const StartupProblem& problem : contents.LayoutProblems)
        Report(errors, prefix, problem.Message);
    for (const StartupProblem& problem : contents.RuleProblems)
        Report(errors, prefix, problem.Message);
    const CastOutcome outcome = [&] {
        TerminalProgress progress(prefix, QCoreApplication::translate("varnhold::CommandLine", "characters"),
                                  command.Quiet);
        return MakeCastFiles(command.CastCount, seed, command.OutputFolder, contents, progress.Control(), start);
    }();
    for (const WorkProblem& problem : outcome.Problems)
        Report(errors, prefix, problem.Message);
    return StatusOf(outcome.Status);
}

} // namespace varnhold
