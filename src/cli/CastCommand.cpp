/*
 * Carries a parsed cast command from its library to its files, with the refusals ahead of the
 * writing. RunCast first finds the library, reads the hero and checks the output names inside one
 * PrepareCommand call, then settles the seed, reads the library's contents and checks in a second
 * call that what the hero keeps is there. A false result from either call ends the run as
 * Unusable. MakeCastFiles comes last and starts from the hero or, without --from, from a blank
 * composition.
 */
#include "cli/CastCommand.h"

#include "catalogue/Catalogue.h"
#include "cli/TerminalProgress.h"
#include "compose/CompositionFile.h"
#include "platform/core/ShownText.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "sheets/CastFiles.h"
#include "sheets/LibraryContents.h"
#include "strips/LibraryFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace varnhold {
namespace {

// Every character of the cast wears what the hero keeps as it is: a pick or a palette the library
// lacks would make files that export then refuses, so the cast is refused first, naming each.
void CheckHeroKeepable(const QString& heroPath, const Composition& hero, const LibraryContents& contents)
{
    QStringList lacking;
    for (const MissingVariant& variant : MissingVariants(hero, contents.Strips))
        if (hero.Parts[variant.InPart].Keep)
            lacking << QStringLiteral("\"%1/%2\"").arg(PartName(variant.InPart), ShownName(variant.Variant));
    // A missing palette that belongs to no part is passed over: Keep is a mark on parts, so there
    // is none to ask about.
    for (const MissingPalette& palette : MissingPalettes(hero, contents.Palettes))
        if (palette.InPart && hero.Parts[*palette.InPart].Keep)
            lacking << QStringLiteral("\"%1\"").arg(ShownName(DescribeMissing(palette)));
    if (!lacking.isEmpty())
        throw Error(
            QCoreApplication::translate(
                "varnhold::CommandLine",
                "--from %1 keeps what the library %2 does not hold: %3; every character would keep "
                "it, and export would refuse them")
                .arg(heroPath, contents.Folder, ShownName(lacking.join(QStringLiteral(", ")), DetailedNameLength)),
            heroPath);
}

} // namespace

ExportStatus RunCast(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                     const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Cast);
    // Declared outside the lambda because the lambda fills it by reference and the steps after
    // PrepareCommand still need its folder.
    LibraryChoice library;
    // What every character starts from: a blank one, or the hero the cast makes variations of.
    Composition start;
    const bool prepared = PrepareCommand(
        [&] {
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            if (!command.CastFrom.isEmpty()) {
                QStringList unknownParts;
                start = ReadCompositionFile(command.CastFrom, &unknownParts);
                if (!unknownParts.isEmpty())
                    throw Error(
                        QCoreApplication::translate("varnhold::CommandLine",
                                                    "--from %1 names a part the catalogue does not have: %2")
                            .arg(command.CastFrom, ShownName(DescribeUnknownParts(unknownParts), DetailedNameLength)),
                        command.CastFrom);
                // Adds to the marks read from the hero's file: a part the file already keeps stays
                // kept without being named in --keep.
                for (Part part : command.Keep)
                    start.Parts[part].Keep = true;
            }
            // Runs with --overwrite too, so an output that cannot be used is still refused; the
            // option lifts just the objection to replacing files.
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
    // Both %1 markers are filled by the one arg call, so seed 42 reads "seed 42 (--seed 42 makes
    // this cast again)".
    if (!command.Seed && !command.Quiet)
        output << prefix
               << QCoreApplication::translate("varnhold::CommandLine", "seed %1 (--seed %1 makes this cast again)")
                      .arg(seed)
               << Qt::endl;

    const LibraryContents contents = ReadLibraryContents(library.Folder);
    // Has to wait for the contents, since the hero's picks and palettes are compared with what was
    // read from the library.
    if (!PrepareCommand([&] { CheckHeroKeepable(command.CastFrom, start, contents); }, prefix, errors))
        return ExportStatus::Unusable;
    for (const StartupProblem& problem : contents.LayoutProblems)
        Report(errors, prefix, problem.Message);
    for (const StartupProblem& problem : contents.RuleProblems)
        Report(errors, prefix, problem.Message);
    // A part none of whose variants could be taken (its strip would be too large) is why a cast
    // comes out smaller than asked: said, naming the folder, before the cast says how small.
    for (const StartupProblem& problem : contents.StripProblems)
        if (problem.OfPart && contents.Strips[*problem.OfPart].FileCells().empty() && DirectoryExists(problem.Path))
            Report(errors, prefix, QStringLiteral("%1: %2").arg(problem.Path, problem.Message));
    // The lambda bounds the life of the progress display: it is destroyed on return, before the
    // problems below are written to the terminal.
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
