/*
 * Writes the paper dolls of each composition into one folder. Planning works out every file name a
 * character could need, so clashes with inputs, credits or part folders are refused before any
 * doll is written. Compositions, library and credits are then read once, and the characters are
 * written one after another. A character that fails is reported and left out of the credits file,
 * and the rest still go ahead.
 */
#include "cli/PaperDollCommand.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "cli/ExportComposition.h"
#include "cli/ExportSteps.h"
#include "credits/Credits.h"
#include "dolls/PaperDollExport.h"
#include "dolls/PaperDollFiles.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "reading/ExportGuard.h"
#include "reading/ReadCredits.h"
#include "sheets/ComposableFile.h"
#include "sheets/OutputFolder.h"
#include "strips/LibraryFolder.h"
#include "strips/PartFolderOf.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

#include <optional>
#include <vector>

namespace varnhold {
namespace {

// One character to write: its composition file and the name its files begin with.
struct Character {
    QString Composition;
    QString Name;
};

// All characters share one folder, so their names alone must differ: a/hero.varnhold and
// b/hero.varnhold are refused, as is one composition given twice. Nothing is read from disk for
// this, so it can come first in the plan.
std::vector<Character> PlanCharacters(const CommandLine& command)
{
    std::vector<Character> characters;
    QHash<QString, QString> namedBy;
    for (const QString& composition : command.Compositions) {
        const QString name = QFileInfo(composition).completeBaseName();
        // Two characters of one name would write the same files, the last over the first.
        if (namedBy.contains(name))
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "%1 and %2 would both write the paper dolls %3 in %4")
                                 .arg(namedBy.value(name), composition, name, command.LayersFolder));
        namedBy.insert(name, composition);
        characters.push_back({composition, name});
    }
    return characters;
}

// Every file a character could write, whichever parts it turns out to draw: checked before any
// composition is read.
QStringList EveryFileOf(const QString& folder, const std::vector<Character>& characters)
{
    QStringList files;
    const std::vector<Part> everyPart(AllParts.begin(), AllParts.end());
    // The list can hold files that will not be written in the end. A clash with one of those is
    // refused all the same.
    for (const Character& character : characters)
        files << PaperDollFilesOf(folder, character.Name, everyPart).All();
    return files;
}

// What a paper doll export settles before it reads a variant.
struct PaperDollPlan {
    std::vector<Character> Characters;
    LibraryChoice Library;
    // Empty when the library has no usable layout. That is no error here: the dolls then go on the
    // grid of the tile.
    std::optional<LibraryLayout> Layout;
};

// The library has to be found before its layout is read and before the outputs can be compared
// with its files. Each refusal is thrown, so a plan that is returned has passed every check.
PaperDollPlan PlanWholePaperDollExport(const CommandLine& command, const QString& executableFolder,
                                       const QString& userDataFolder, const Reporter& report)
{
    const QString& folder = command.LayersFolder;
    PaperDollPlan plan;
    plan.Characters = PlanCharacters(command);
    plan.Library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
    plan.Layout = ReadLayoutReporting(plan.Library.Folder, report);
    // The part folder question below is put for a file, so a file name is added to the folder;
    // that name serves only the question.
    CheckOutputFolder(folder);
    // Unlike a tile, eleven sheets at once are never meant as one more variant.
    if (const std::optional<Part> part = PartFolderOf(WithTrailingSeparator(folder) + QStringLiteral("doll.png"),
                                                      plan.Library.Folder))
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "--layers %1 is the library's part folder \"%2\", where the paper dolls "
                                        "would show as its variants; choose another folder")
                .arg(folder, PartName(*part)));
    const QStringList outputs = EveryFileOf(folder, plan.Characters);
    RefuseWritingOverWhatIsRead(outputs, command.Compositions, plan.Library.Folder,
                                QCoreApplication::translate("varnhold::CommandLine", "The paper doll file"));
    // InputFiles is used the other way round here, built from the outputs: At gives the one that
    // is the same file as the credits, or an empty string. CheckCreditsOutput below looks only at
    // what the command reads, so this clash has to be caught separately.
    if (!command.Credits.isEmpty()) {
        if (const QString output = InputFiles(outputs).At(command.Credits); !output.isEmpty())
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "the credits and a paper doll file would both be written to %1")
                    .arg(output));
    }
    CheckCreditsOutput(command, plan.Library.Folder);
    return plan;
}

} // namespace

ExportStatus RunPaperDollExport(const CommandLine& command, const QString& executableFolder,
                                const QString& userDataFolder, QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const Reporter report = [&](const QString& message) { Report(errors, prefix, message); };
    PaperDollPlan plan;
    if (!PrepareCommand([&] { plan = PlanWholePaperDollExport(command, executableFolder, userDataFolder, report); },
                        prefix, errors))
        return ExportStatus::Unusable;
    // From here on null stands for a library without a layout. The pointer leads into plan, which
    // must stay in place until the last doll is written.
    const LibraryLayout* layout = plan.Layout ? &*plan.Layout : nullptr;

    // Read once, before the library, to read of an animated library's sheets only those drawn.
    ExportSources sources;
    QStringList compositions;
    for (const Character& character : plan.Characters)
        compositions << character.Composition;
    PickedFiles picked;
    // Needed without a layout too: the picks then go unused, but ComposableOfRead takes each
    // composition from sources.
    ReadCompositionsFirst(compositions, sources, picked);
    // Without a layout no picks are passed, and the strips are read in full.
    if (!ReadLibraryForExport(command, plan.Library.Folder, layout, layout ? &picked : nullptr, sources, errors))
        return ExportStatus::Unusable;
    std::vector<CreditsProblem> creditsProblems;
    // Read after the strips, which it takes as an argument. The same credits serve every character
    // and the credits file at the end, so their problems are reported once.
    const LibraryCredits credits = ReadLibraryCredits(plan.Library.Folder, sources.Strips, creditsProblems);
    for (const CreditsProblem& problem : creditsProblems)
        report(problem.Message());

    bool anyFailed = false;
    std::vector<Composition> exported;
    // The try is inside the loop, so an Error ends one character and not the run.
    for (const Character& character : plan.Characters) {
        try {
            Composition composition = ComposableOfRead(command, sources, plan.Library.Folder, character.Composition);
            ExportPaperDolls(composition, sources.Strips, layout, sources.Palettes, credits, command.LayersFolder,
                             character.Name, command.Scale);
            // Reached only when ExportPaperDolls did not throw, so the credits file names no
            // character whose dolls failed. The composition is moved, as nothing uses it
            // afterwards.
            exported.push_back(std::move(composition));
        } catch (const Error& error) {
            report(error.Message());
            anyFailed = true;
        }
    }
    // Called after failures as well: if one of three characters failed, the credits cover the
    // other two and the status is SomeFailed.
    if (!WriteCreditsOutput(command, credits, sources.Strips, exported, report))
        anyFailed = true;
    return anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten;
}

} // namespace varnhold
