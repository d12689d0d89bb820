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

std::vector<Character> PlanCharacters(const CommandLine& command)
{
    std::vector<Character> characters;
    QHash<QString, QString> namedBy;
    for (const QString& composition : command.Compositions) {
        const QString name = QFileInfo(composition).completeBaseName();
        // Two characters of one name would write the same files, the last over the first.
        if (namedBy.contains(name))
            throw UsageError(QStringLiteral("%1 and %2 would both write the paper dolls %3 in %4")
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
    for (const Character& character : characters)
        files << PaperDollFilesOf(folder, character.Name, everyPart).All();
    return files;
}

} // namespace

ExportStatus RunPaperDollExport(const CommandLine& command, const QString& executableFolder,
                                const QString& userDataFolder, QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const auto report = [&](const QString& message) { Report(errors, prefix, message); };
    const QString& folder = command.LayersFolder;
    std::vector<Character> characters;
    LibraryChoice library;
    std::optional<LibraryLayout> layout;
    const bool prepared = PrepareCommand(
        [&] {
            characters = PlanCharacters(command);
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            layout = ReadLayoutReporting(library.Folder, report);
            CheckOutputFolder(folder);
            // Unlike a tile, eleven sheets at once are never meant as one more variant.
            if (const std::optional<Part> part = PartFolderOf(WithTrailingSeparator(folder) + QStringLiteral("doll.png"),
                                                              library.Folder))
                throw UsageError(QStringLiteral("--layers %1 is the library's part folder \"%2\", where the paper dolls "
                                                "would show as its variants; choose another folder")
                                     .arg(folder, PartName(*part)));
            const QStringList outputs = EveryFileOf(folder, characters);
            RefuseWritingOverWhatIsRead(outputs, command.Compositions, library.Folder, QStringLiteral("The paper doll file"));
            if (!command.Credits.isEmpty()) {
                if (const QString output = InputFiles(outputs).At(command.Credits); !output.isEmpty())
                    throw UsageError(QStringLiteral("the credits and a paper doll file would both be written to %1").arg(output));
            }
            CheckCreditsOutput(command, library.Folder);
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;

    // Read once, before the library, to read of an animated library's sheets only those drawn.
    std::vector<CompositionRead> reads;
    std::vector<Composition> named;
    for (const Character& character : characters) {
        reads.push_back(ReadCompositionOf(character.Composition));
        if (!reads.back().Failure)
            named.push_back(reads.back().Named);
    }
    const std::optional<PickedFiles> picked = layout ? std::optional(VariantsPickedIn(named)) : std::nullopt;
    PartStrips strips;
    LoadPartStrips(strips, library.Folder, layout ? &*layout : nullptr, picked ? &*picked : nullptr);
    std::vector<StartupProblem> paletteProblems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.Folder, paletteProblems);
    if (!PrepareCommand([&] { CheckPaletteOptions(command, palettes, library.Folder); }, prefix, errors))
        return ExportStatus::Unusable;
    std::vector<CreditsProblem> creditsProblems;
    const LibraryCredits credits = ReadLibraryCredits(library.Folder, strips, creditsProblems);
    for (const CreditsProblem& problem : creditsProblems)
        report(problem.Message());

    bool anyFailed = false;
    std::vector<Composition> exported;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const Character& character = characters[index];
        try {
            Composition composition = ComposableOf(reads[index], strips, palettes, {command.Palettes, command.Ramps},
                                                   library.Folder, character.Composition, paletteProblems);
            ExportPaperDolls(composition, strips, layout ? &*layout : nullptr, palettes, credits, folder, character.Name,
                             command.Scale);
            exported.push_back(std::move(composition));
        } catch (const Error& error) {
            report(error.Message());
            anyFailed = true;
        }
    }
    if (!WriteCreditsOutput(command, credits, strips, exported, report))
        anyFailed = true;
    return anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten;
}

} // namespace varnhold
