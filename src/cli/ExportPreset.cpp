/*
 * Writes compositions as the picture files of an engine preset. Output names, library and layout
 * are first settled into a plan, then the compositions and the variants they pick are read into
 * shared sources, and then the jobs run in parallel. The jobs only read the plan and the sources,
 * and each leaves its result in a slot of its own. Messages and credits follow on the calling
 * thread, in job order. A refusal in the first two stages ends the command before any picture is
 * written.
 */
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

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentMap>

#include <map>
#include <numeric>
#include <optional>

namespace varnhold {

// Needs command.Preset to hold a value. The jobs returned differ in every file they would write,
// because names are compared across all of them before the list is handed back. With --out-dir,
// hero.varnhold becomes hero.png in that folder.
std::vector<PresetJob> PlanPresetExport(const CommandLine& command, const LibraryLayout& layout)
{
    const EnginePreset preset = *command.Preset;
    if (command.Format == TileFormat::Bmp)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "--preset %1 writes PNG pictures: --format bmp cannot be")
                             .arg(PresetName(preset)));
    std::vector<PresetJob> jobs;
    if (!command.OutputFile.isEmpty()) {
        QString output = command.OutputFile;
        // Only what follows the last dot counts, in either case: party gains .png, party.PNG stays
        // as it is, and party.v2 is refused because v2 is taken for its extension.
        const QString suffix = QFileInfo(output).suffix();
        if (suffix.isEmpty())
            output += QStringLiteral(".png");
        else if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "-o %1: --preset %2 writes PNG pictures; name it .png")
                                 .arg(command.OutputFile, PresetName(preset)));
        if (command.Compositions.size() > 1 && NamesOneRpgMakerCharacter(QFileInfo(output).fileName()))
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "-o %1: RPG Maker reads a name beginning with $ as one character, but %2 "
                                            "compositions were given for its sheet")
                    .arg(command.OutputFile)
                    .arg(command.Compositions.size()));
        jobs.push_back({command.Compositions, output, {}});
    } else {
        const QString folder = WithTrailingSeparator(command.OutputFolder);
        // completeBaseName drops the folder and only the last extension, so knight.red.varnhold
        // becomes knight.red.png.
        for (const QString& composition : command.Compositions)
            jobs.push_back({{composition}, folder + QFileInfo(composition).completeBaseName() + QStringLiteral(".png"), {}});
    }
    // Two files of one name (a composition given twice, two of one name from different folders)
    // would leave only the last: refused before anything is written.
    QHash<QString, QString> writtenBy;
    const QString credits = command.Credits.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(command.Credits).absoluteFilePath());
    for (PresetJob& job : jobs) {
        // One output name can give several files, so the checks below go through each of them and
        // not just job.Output.
        job.Files = PresetFilesOf(preset, job.Output, layout, int(job.Compositions.size()));
        for (const QString& file : job.Files) {
            const QString key = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
            if (key == credits)
                throw UsageError(
                    QCoreApplication::translate("varnhold::CommandLine",
                                                "the credits and a picture of --preset %1 would both be written to %2")
                        .arg(PresetName(preset), file));
            if (writtenBy.contains(key))
                throw UsageError(
                    QCoreApplication::translate("varnhold::CommandLine", "%1 and %2 would both be written to %3")
                        .arg(writtenBy.value(key), job.Compositions.constFirst(), file));
            // Entered as the files are met, so a file is held against those of earlier jobs and
            // the earlier ones of its own job. The job's first composition stands for it in the
            // message.
            writtenBy.insert(key, job.Compositions.constFirst());
        }
    }
    return jobs;
}

namespace {

// What a preset export settles before it reads a variant.
struct PresetPlan {
    LibraryChoice Library;
    std::optional<LibraryLayout> Layout;
    std::vector<PresetJob> Jobs;
};

// Each step needs the one before: the library is found before its layout is read, the layout
// decides the file names, and the overwrite checks need those names. Layout problems are reported
// as they are met, even if the plan is refused afterwards.
PresetPlan PlanWholePresetExport(const CommandLine& command, const QString& executableFolder,
                                 const QString& userDataFolder, const Reporter& report)
{
    const EnginePreset preset = *command.Preset;
    PresetPlan plan;
    plan.Library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
    plan.Layout = ReadLayoutReporting(plan.Library.Folder, report);
    // Past this check Layout holds a value, which the code that uses the plan relies on when it
    // dereferences it. A layout with no animations is refused like a missing one.
    if (!plan.Layout || plan.Layout->Animations.empty())
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "--preset %1 writes an animated character, but the library %2 has no "
                                        "animations in a usable %3")
                .arg(PresetName(preset), plan.Library.Folder, LibraryLayoutFileName));
    plan.Jobs = PlanPresetExport(command, *plan.Layout);
    // With -o there is exactly one job, so front() exists and its output gives the folder; with
    // --out-dir the folder is the option itself.
    CheckOutputFolder(command.OutputFile.isEmpty() ? command.OutputFolder
                                                   : QFileInfo(plan.Jobs.front().Output).absolutePath());
    QStringList outputs;
    for (const PresetJob& job : plan.Jobs)
        outputs << job.Files;
    RefuseWritingOverWhatIsRead(outputs, command.Compositions, plan.Library.Folder, WhatPresetWrites(preset));
    CheckCreditsOutput(command, plan.Library.Folder);
    // Last, so that a command refused above does not also warn about files it will not write.
    WarnOfPartFolders(outputs, plan.Library.Folder, report);
    return plan;
}

// What became of a job: the characters written, or why not.
struct PresetOutcome {
    // Filled only when the whole job was written. Any failure leaves it empty, which keeps
    // characters that are in no picture out of the credits.
    std::vector<Composition> Written;
    QStringList Failures;
};

// Runs on a worker thread, so it changes nothing it is given, and an Error becomes text in the
// outcome instead of leaving the function.
PresetOutcome ExportPresetJob(const CommandLine& command, const PresetPlan& plan, const ExportSources& sources,
                              const PresetJob& job)
{
    PresetOutcome outcome;
    std::vector<Composition> characters;
    for (const QString& path : job.Compositions) {
        try {
            characters.push_back(ComposableOfRead(command, sources, plan.Library.Folder, path));
        } catch (const Error& error) {
            // The loop goes on after a failure, so one run names every composition of the job that
            // cannot be used.
            outcome.Failures << error.Message();
        }
    }
    // Each character of an RPG Maker sheet has its place, which a game's events name: a sheet
    // without one would put the others in the wrong places, or leave a hole where the last
    // export had the character.
    if (!outcome.Failures.isEmpty()) {
        // A job of one composition has said enough with that composition's own message. If one of
        // three fails, its message is followed by this one about the sheet.
        if (job.Compositions.size() > 1)
            outcome.Failures << QCoreApplication::translate(
                                    "varnhold::CommandLine",
                                    "%1 is not written: each of its characters has its place on it")
                                    .arg(job.Files.constFirst());
        return outcome;
    }
    try {
        ExportPreset(*command.Preset, characters, sources.Strips, *plan.Layout, sources.Palettes, job.Output,
                     command.Scale);
        // Moved only once ExportPreset has returned, because it reads characters until then.
        outcome.Written = std::move(characters);
    } catch (const Error& error) {
        outcome.Failures << error.Message();
    }
    return outcome;
}

} // namespace

ExportStatus RunPresetExport(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                             QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const Reporter report = [&](const QString& message) { Report(errors, prefix, message); };
    PresetPlan plan;
    // plan is assigned inside the lambda and may be used only when this returns true.
    if (!PrepareCommand([&] { plan = PlanWholePresetExport(command, executableFolder, userDataFolder, report); },
                        prefix, errors))
        return ExportStatus::Unusable;

    // Each composition read once, and only the variants they pick read of the library.
    ExportSources sources;
    PickedFiles picked;
    // A composition that cannot be read does not stop the command here: its failure is kept in
    // sources and comes up in the job that needs it.
    ReadCompositionsFirst(command.Compositions, sources, picked);
    if (!ReadLibraryForExport(command, plan.Library.Folder, &*plan.Layout, &picked, sources, errors))
        return ExportStatus::Unusable;

    // Sized before the parallel run, so each worker assigns an element of its own and the vector
    // never moves: no lock is needed. The positions are mapped rather than the jobs because a
    // worker has to know its slot. blockingMap returns when all are done, so the locals captured
    // by reference outlive the workers.
    std::vector<PresetOutcome> outcomes(plan.Jobs.size());
    std::vector<std::size_t> indexes(plan.Jobs.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
        outcomes[index] = ExportPresetJob(command, plan, sources, plan.Jobs[index]);
    });

    bool anyFailed = false;
    std::vector<Composition> exported;
    // Walked in job order, not in the order the workers finished, which keeps messages and credits
    // the same from run to run.
    for (PresetOutcome& outcome : outcomes) {
        for (const QString& failure : outcome.Failures)
            report(failure);
        anyFailed = anyFailed || !outcome.Failures.isEmpty();
        for (Composition& composition : outcome.Written)
            exported.push_back(std::move(composition));
    }
    // Done even after failures: the credits then cover the characters that were written, or an
    // empty list if none was.
    if (!WriteCreditsOutput(command, plan.Library.Folder, sources.Strips, exported, report))
        anyFailed = true;
    return anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten;
}

} // namespace varnhold
