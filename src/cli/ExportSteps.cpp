/*
 * Gives the export commands the steps around the drawing itself: telling layout problems, guarding
 * and writing the credits file, and filling ExportSources. The sources are filled in a fixed
 * order, compositions before strips and palettes, since what the compositions pick can limit how
 * much of the library is read. ComposableOfRead relies on both steps. A composition that cannot be
 * read is held in the sources until it is asked for, so the others can still be exported.
 */
#include "cli/ExportSteps.h"

#include "cli/ExportCommand.h"
#include "cli/ExportComposition.h"

#include "compose/VariantsUsed.h"
#include "catalogue/Catalogue.h"
#include "credits/Credits.h"
#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "reading/ExportGuard.h"
#include "sheets/CreditsOfCompositions.h"
#include "sheets/OutputFolder.h"
#include "strips/PartFolderOf.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <set>

namespace varnhold {
namespace {

// encode runs inside the try, so an Error while gathering the credits is reported just like a
// failed write. As its result is an argument, it also finishes before WriteFileReplacing starts.
bool WriteCredits(const QString& path, const std::function<QByteArray()>& encode, const Reporter& report)
{
    try {
        WriteFileReplacing(path, encode(), LinkAtPath::Replaced);
        return true;
    } catch (const Error& error) {
        report(error.Message());
        return false;
    }
}

} // namespace

// Layout problems are told, not thrown; the caller must still ask whether a Layout came back.
LibraryFile ReadLibraryFileReporting(const QString& libraryFolder, const Reporter& report)
{
    LibraryFile file = ReadLibraryFile(libraryFolder);
    for (const StartupProblem& problem : file.LayoutProblems)
        report(problem.Message);
    return file;
}

std::optional<LibraryLayout> ReadLayoutReporting(const QString& libraryFolder, const Reporter& report)
{
    return ReadLibraryFileReporting(libraryFolder, report).Layout;
}

void WarnOfPartFolders(const QStringList& files, const QString& libraryFolder, const Reporter& report)
{
    std::set<Part> warned;
    // insert(...).second is true only the first time a part turns up, so three files in one part
    // folder give one warning. Files outside the part folders give none.
    for (const QString& file : files)
        if (const std::optional<Part> part = PartFolderOf(file, libraryFolder); part && warned.insert(*part).second)
            report(QCoreApplication::translate(
                       "varnhold::CommandLine",
                       "warning: %1 is the library's part folder \"%2\": what is written there shows "
                       "as its variants")
                       .arg(QFileInfo(file).absolutePath(), PartName(*part)));
}

void CheckCreditsOutput(const CommandLine& command, const QString& libraryFolder)
{
    if (command.Credits.isEmpty())
        return;
    CheckOutputFolder(QFileInfo(command.Credits).absolutePath());
    RefuseWritingOverWhatIsRead({command.Credits}, command.Compositions, libraryFolder,
                                QCoreApplication::translate("varnhold::CommandLine", "The credits file"));
}

bool WriteCreditsOutput(const CommandLine& command, const QString& libraryFolder, const PartStrips& strips,
                        const std::vector<Composition>& exported, const Reporter& report)
{
    // True means that nothing failed, not that a file was written.
    if (command.Credits.isEmpty())
        return true;
    return WriteCredits(
        command.Credits,
        [&] {
            // Problems met while gathering are reported before the file is written, and they leave
            // the result true: only a thrown Error makes it false.
            WorkProblems problems;
            const QByteArray credits = CreditsOfCompositions(libraryFolder, strips, exported, problems);
            for (const WorkProblem& problem : problems)
                report(problem.Message);
            return credits;
        },
        report);
}

bool WriteCreditsOutput(const CommandLine& command, const LibraryCredits& credits, const PartStrips& strips,
                        const std::vector<Composition>& exported, const Reporter& report)
{
    if (command.Credits.isEmpty())
        return true;
    return WriteCredits(
        command.Credits, [&] { return EncodeCredits(VariantsUsed(exported, strips), credits); }, report);
}

void ReadCompositionsFirst(const QStringList& paths, ExportSources& sources, PickedFiles& picked)
{
    std::vector<Composition> named;
    for (const QString& path : paths) {
        // Paths are compared as text: one given twice is read once, while a.varnhold and
        // ./a.varnhold are two entries.
        if (sources.CompositionsRead.count(path))
            continue;
        // A failed read is entered too, so that ComposableOfRead finds the path later; it only
        // adds nothing to the picks.
        const CompositionRead& read = sources.CompositionsRead.emplace(path, ReadCompositionOf(path)).first->second;
        if (!read.Failure)
            named.push_back(read.Named);
    }
    picked = VariantsPickedIn(named);
}

// Problems with strips or palettes go into sources and do not make this false; only a refused
// palette option does. The check comes last because it needs the palettes just read.
bool ReadLibraryForExport(const CommandLine& command, const QString& libraryFolder, const LibraryLayout* layout,
                          const PickedFiles* picked, ExportSources& sources, QTextStream& errors)
{
    sources.StripProblems = LoadPartStrips(sources.Strips, libraryFolder, layout, picked);
    sources.Palettes = ReadLibraryPalettes(libraryFolder, sources.PaletteProblems);
    return PrepareCommand([&] { CheckPaletteOptions(command, sources.Palettes, libraryFolder); },
                          MessagePrefix(CommandKind::Export), errors);
}

Composition ComposableOfRead(const CommandLine& command, const ExportSources& sources, const QString& libraryFolder,
                             const QString& path)
{
    // path must be spelled as it was given to ReadCompositionsFirst, since at() throws
    // std::out_of_range for an absent key. The sources are taken as const, and RunPresetExport
    // calls this from several threads at once.
    return ComposableOf(sources.CompositionsRead.at(path), sources.Strips, sources.Palettes,
                        {command.Palettes, command.Ramps}, libraryFolder, path, sources.PaletteProblems,
                        sources.StripProblems);
}

} // namespace varnhold
