#include "cli/ExportPreset.h"

#include "animation/LibraryLayout.h"
#include "cli/ExportComposition.h"
#include "cli/ExportSteps.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "presets/PresetExport.h"
#include "reading/ExportGuard.h"
#include "sheets/ComposableFile.h"
#include "sheets/OutputFolder.h"
#include "strips/LibraryFolder.h"
#include "strips/PartStrips.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentMap>

#include <map>
#include <numeric>
#include <optional>

namespace varnhold {

std::vector<PresetJob> PlanPresetExport(const CommandLine& command, const LibraryLayout& layout)
{
    const EnginePreset preset = *command.Preset;
    if (command.Format == TileFormat::Bmp)
        throw UsageError(QStringLiteral("--preset %1 writes PNG pictures: --format bmp cannot be").arg(PresetName(preset)));
    std::vector<PresetJob> jobs;
    if (!command.OutputFile.isEmpty()) {
        QString output = command.OutputFile;
        const QString suffix = QFileInfo(output).suffix();
        if (suffix.isEmpty())
            output += QStringLiteral(".png");
        else if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            throw UsageError(QStringLiteral("-o %1: --preset %2 writes PNG pictures; name it .png")
                                 .arg(command.OutputFile, PresetName(preset)));
        if (command.Compositions.size() > 1 && NamesOneRpgMakerCharacter(QFileInfo(output).fileName()))
            throw UsageError(QStringLiteral("-o %1: RPG Maker reads a name beginning with $ as one character, but %2 "
                                            "compositions were given for its sheet")
                                 .arg(command.OutputFile)
                                 .arg(command.Compositions.size()));
        jobs.push_back({command.Compositions, output, {}});
    } else {
        const QString folder = WithTrailingSeparator(command.OutputFolder);
        for (const QString& composition : command.Compositions)
            jobs.push_back({{composition}, folder + QFileInfo(composition).completeBaseName() + QStringLiteral(".png"), {}});
    }
    // Two files of one name (a composition given twice, two of one name from different folders)
    // would leave only the last: refused before anything is written.
    QHash<QString, QString> writtenBy;
    const QString credits = command.Credits.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(command.Credits).absoluteFilePath());
    for (PresetJob& job : jobs) {
        job.Files = PresetFilesOf(preset, job.Output, layout, int(job.Compositions.size()));
        for (const QString& file : job.Files) {
            const QString key = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
            if (key == credits)
                throw UsageError(QStringLiteral("the credits and a picture of --preset %1 would both be written to %2")
                                     .arg(PresetName(preset), file));
            if (writtenBy.contains(key))
                throw UsageError(QStringLiteral("%1 and %2 would both be written to %3")
                                     .arg(writtenBy.value(key), job.Compositions.constFirst(), file));
            writtenBy.insert(key, job.Compositions.constFirst());
        }
    }
    return jobs;
}

ExportStatus RunPresetExport(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                             QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const auto report = [&](const QString& message) { Report(errors, prefix, message); };
    const EnginePreset preset = *command.Preset;
    LibraryChoice library;
    std::optional<LibraryLayout> layout;
    std::vector<PresetJob> jobs;
    const bool prepared = PrepareCommand(
        [&] {
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            layout = ReadLayoutReporting(library.Folder, report);
            if (!layout || layout->Animations.empty())
                throw UsageError(QStringLiteral("--preset %1 writes an animated character, but the library %2 has no "
                                                "animations in a usable %3")
                                     .arg(PresetName(preset), library.Folder, LibraryLayoutFileName));
            jobs = PlanPresetExport(command, *layout);
            CheckOutputFolder(command.OutputFile.isEmpty() ? command.OutputFolder
                                                           : QFileInfo(jobs.front().Output).absolutePath());
            QStringList outputs;
            for (const PresetJob& job : jobs)
                outputs << job.Files;
            RefuseWritingOverWhatIsRead(outputs, command.Compositions, library.Folder, WhatPresetWrites(preset));
            CheckCreditsOutput(command, library.Folder);
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;
    QStringList written;
    for (const PresetJob& job : jobs)
        written << job.Files;
    WarnOfPartFolders(written, library.Folder, report);

    // Each composition read once, and only the variants they pick read of the library.
    std::map<QString, CompositionRead> compositionsRead;
    std::vector<Composition> named;
    for (const QString& composition : command.Compositions) {
        if (compositionsRead.count(composition))
            continue;
        const CompositionRead& read = compositionsRead.emplace(composition, ReadCompositionOf(composition)).first->second;
        if (!read.Failure)
            named.push_back(read.Named);
    }
    const PickedFiles picked = VariantsPickedIn(named);
    PartStrips strips;
    LoadPartStrips(strips, library.Folder, &*layout, &picked);
    std::vector<StartupProblem> paletteProblems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.Folder, paletteProblems);
    if (!PrepareCommand([&] { CheckPaletteOptions(command, palettes, library.Folder); }, prefix, errors))
        return ExportStatus::Unusable;

    // What became of each job: the characters written, or why not.
    struct Outcome {
        std::vector<Composition> Written;
        QStringList Failures;
    };
    std::vector<Outcome> outcomes(jobs.size());
    std::vector<std::size_t> indexes(jobs.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
        const PresetJob& job = jobs[index];
        Outcome& outcome = outcomes[index];
        std::vector<Composition> characters;
        for (const QString& path : job.Compositions) {
            try {
                characters.push_back(ComposableOf(compositionsRead.at(path), strips, palettes,
                                                  {command.Palettes, command.Ramps}, library.Folder, path,
                                                  paletteProblems));
            } catch (const Error& error) {
                outcome.Failures << error.Message();
            }
        }
        // Each character of an RPG Maker sheet has its place, which a game's events name: a sheet
        // without one would put the others in the wrong places, or leave a hole where the last
        // export had the character.
        if (!outcome.Failures.isEmpty()) {
            if (job.Compositions.size() > 1)
                outcome.Failures << QStringLiteral("%1 is not written: each of its characters has its place on it")
                                        .arg(job.Files.constFirst());
            return;
        }
        try {
            ExportPreset(preset, characters, strips, *layout, palettes, job.Output, command.Scale);
            outcome.Written = std::move(characters);
        } catch (const Error& error) {
            outcome.Failures << error.Message();
        }
    });

    bool anyFailed = false;
    std::vector<Composition> exported;
    for (Outcome& outcome : outcomes) {
        for (const QString& failure : outcome.Failures)
            report(failure);
        anyFailed = anyFailed || !outcome.Failures.isEmpty();
        for (Composition& composition : outcome.Written)
            exported.push_back(std::move(composition));
    }
    if (!WriteCreditsOutput(command, library.Folder, strips, exported, report))
        anyFailed = true;
    return anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten;
}

} // namespace varnhold
