/*
 * Carries out the export command, from the command line to the written files and the credits.
 * RunExport expands the named compositions, hands streams, thumbnails, presets and paper dolls to
 * their own commands, and takes every other export through plan, read and write. The plan is
 * completed before anything is written: it fixes the jobs, finds the library and its layout, and
 * refuses options and outputs that clash. One of three writers then runs, for animated characters,
 * an animated preview, or tiles and layered files. Each collects the compositions it managed to
 * write, and the credits are drawn from that list alone.
 */
#include "cli/ExportCommand.h"

#include "animation/LibraryLayout.h"
#include "cli/ExportCharacter.h"
#include "cli/ExportComposition.h"
#include "cli/ExportPreset.h"
#include "cli/ExportSteps.h"
#include "cli/PaperDollCommand.h"
#include "cli/SheetCommand.h"
#include "cli/StreamOutput.h"
#include "cli/TerminalProgress.h"
#include "cli/ThumbnailCommand.h"
#include "compose/ComposeTile.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "sheets/ComposableFile.h"
#include "sheets/OutputFolder.h"
#include "reading/ExportGuard.h"
#include "strips/LibraryFolder.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <map>

namespace varnhold {
namespace {

// Turns the one -o name into a job. It takes the first composition only, so the list must not be
// empty. -o hero becomes hero.bmp, or hero.png with --format png; -o hero.tga is refused alone,
// but with --format png it keeps its name and holds a PNG.
ExportJob SingleFileJob(const CommandLine& command)
{
    const QString& output = command.OutputFile;
    const QString extension = QFileInfo(output).suffix();
    const std::optional<TileFormat> named = FormatOfName(extension);
    // A layered file is asked for by its name alone; with --format the name is taken as any other
    // a tile is written under.
    if (const std::optional<LayeredFormat> layered = LayeredFormatOfPath(output); layered && !command.Format)
        return {command.Compositions.constFirst(), output, TileFormat::Png, layered};
    // Like the layered names, a preview's name has to be recognised before the extension check
    // below, which would refuse .gif as neither .bmp nor .png.
    if (const std::optional<PreviewFormat> preview = PreviewFormatOfPath(output); preview && !command.Format)
        return {command.Compositions.constFirst(), output, TileFormat::Png, std::nullopt, preview};
    if (named && command.Format && *named != *command.Format)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "-o %1 names a %2 file, but --format says %3")
                .arg(output, Extension(*named), Extension(*command.Format)));
    // A tile under a name that promises another kind of file would be opened as one and refused:
    // only --format asks for that knowingly.
    if (!extension.isEmpty() && !named && !command.Format)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "-o %1 ends in .%2, which is neither .bmp nor .png; give --format bmp or png "
                                        "to write it all the same")
                .arg(output, extension));
    // If both the name and --format give a format, they agree by now, so the order of preference
    // matters only when one is missing.
    const TileFormat format = named ? *named : command.Format.value_or(TileFormat::Bmp);
    // As the window's dialog does: a name typed without an extension gets the format's.
    return {command.Compositions.constFirst(),
            extension.isEmpty() ? output + QLatin1Char('.') + Extension(format) : output, format};
}

} // namespace

namespace {

// Gives either the single -o job or one job for each composition, in the order given. Layered and
// Preview are left unset for jobs in a folder, so these are always planned as plain tiles.
std::vector<ExportJob> PlanJobs(const CommandLine& command)
{
    if (!command.OutputFile.isEmpty())
        return {SingleFileJob(command)};

    const TileFormat format = command.Format.value_or(TileFormat::Bmp);
    const QString folder = WithTrailingSeparator(command.OutputFolder);
    std::vector<ExportJob> jobs;
    QHash<QString, QString> writtenBy;
    for (const QString& composition : command.Compositions) {
        // Only the last extension is dropped: art/hero.v2.varnhold gives hero.v2.bmp in the output
        // folder.
        const QString output = folder + QFileInfo(composition).completeBaseName() + QLatin1Char('.') + Extension(format);
        // Two compositions of the same name from different folders (or one given twice) would
        // silently leave only the last tile: refused before anything is written.
        const QString key = QFileInfo(output).absoluteFilePath();
        if (writtenBy.contains(key))
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "%1 and %2 would both be written to %3")
                    .arg(writtenBy.value(key), composition, output));
        // The composition is kept as the value so that a later clash can name both of its sources.
        writtenBy.insert(key, composition);
        jobs.push_back({composition, output, format});
    }
    return jobs;
}

} // namespace

ExportStatus StatusOf(WorkStatus status)
{
    switch (status) {
    case WorkStatus::AllDone:
        return ExportStatus::AllWritten;
    case WorkStatus::SomeLeftOut:
    case WorkStatus::NothingComposed:
        return ExportStatus::SomeFailed;
    // These leave the switch for the return at the end. There is no default case, so a compiler
    // that checks switches over enums can point out a status added later.
    case WorkStatus::NotWritten:
    case WorkStatus::Cancelled:
        break;
    }
    return ExportStatus::Unusable;
}

InputFiles::InputFiles(const QStringList& paths)
{
    // If two spellings lead to the same key, the later one replaces the earlier, and At then
    // returns the later.
    for (const QString& path : paths)
        given_.insert(Key(path), path);
}

QString InputFiles::At(const QString& path) const
{
    // A path that is not among the inputs yields a default, empty QString, which callers test with
    // isEmpty.
    return given_.value(Key(path));
}

QString InputFiles::Key(const QString& path)
{
    // Makes different spellings of one place compare equal: art/../hero.varnhold and hero.varnhold
    // share a key. It works on the text of the path, so the file need not exist yet, and symbolic
    // links are not followed.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Works from the command line alone, before the library is known. It compares just the job outputs
// and the credits; an animated character's metadata files are checked by PlanCharacterExport,
// which builds on this plan.
std::vector<ExportJob> PlanExport(const CommandLine& command)
{
    std::vector<ExportJob> jobs = PlanJobs(command);
    // A tile written over a composition would lose the composition for good.
    const InputFiles compositions(command.Compositions);
    for (const ExportJob& job : jobs) {
        const QString overwritten = compositions.At(job.Output);
        if (!overwritten.isEmpty())
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "the tile of %1 would be written over the composition %2")
                                 .arg(job.Composition, overwritten));
    }
    if (!command.Credits.isEmpty()) {
        if (const QString overwritten = compositions.At(command.Credits); !overwritten.isEmpty())
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "the credits would be written over the composition %1")
                                 .arg(overwritten));
        // The same lookup serves for outputs here: the tiles are indexed by place so that the
        // credits path can be compared with them all at once.
        const InputFiles tiles([&] {
            QStringList outputs;
            for (const ExportJob& job : jobs)
                outputs << job.Output;
            return outputs;
        }());
        if (const QString tile = tiles.At(command.Credits); !tile.isEmpty())
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "the credits and a tile would both be written to %1")
                                 .arg(tile));
    }
    return jobs;
}

void Report(QTextStream& errors, const QString& prefix, const QString& message)
{
    // Line breaks in a message survive the escaping, and Qt::endl flushes, so each message is out
    // before the work goes on.
    errors << prefix << EscapeControls(message, LineBreaks::Kept) << Qt::endl;
}

// Whatever the steps changed before they threw stays changed, so callers must stop on false rather
// than use half-filled results. Exceptions other than these two pass through.
bool PrepareCommand(const std::function<void()>& steps, const QString& prefix, QTextStream& errors)
{
    try {
        steps();
        return true;
    } catch (const UsageError& error) {
        Report(errors, prefix, error.Message());
    } catch (const Error& error) {
        Report(errors, prefix, error.Message());
    }
    return false;
}

namespace {

// What an export settles before it reads a variant: the files to write, the library and how it
// is laid out, and which kind of file the one -o names.
struct ExportPlan {
    // First planned without the library, then replaced by PlanForTheLayout when the export turns
    // out to be an animated character's.
    std::vector<ExportJob> Jobs;
    LibraryChoice Library;
    // A library with a library.json exports each character as its animated sheet and metadata;
    // one whose file is broken is told so and exported as a classic one.
    std::optional<LibraryLayout> Layout;
    bool Layered = false;
    bool Preview = false;
    // Filled by PlanForTheLayout for a preview; for other exports it keeps its default and is not
    // read.
    PreviewRow Row;

    // A layered or preview name given to -o wins over the layout: with a usable library.json,
    // hero.png is an animated sheet but hero.ora is a layered file.
    bool Animated() const { return Layout && !Layered && !Preview; }
    // Points into this plan, so the pointer is good only while the plan lives and its Layout is
    // not replaced.
    const LibraryLayout* LayoutOrNull() const { return Layout ? &*Layout : nullptr; }
};

// --meta, --animation and --direction each go with one kind of -o file only.
void RefuseOptionsForOtherFiles(const CommandLine& command, ExportPlan& plan)
{
    // A layered file holds an animated character's frames and tags itself.
    plan.Layered = plan.Jobs.size() == 1 && plan.Jobs.front().Layered.has_value();
    // The flag has to be set before this test, and it stays in the plan: Animated,
    // PlanForTheLayout and the choice of writer all depend on it.
    if (plan.Layered && !command.Meta.empty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "--meta describes an animated character's sheet, but -o %1 is a "
                                                     "layered file")
                             .arg(command.OutputFile));
    plan.Preview = plan.Jobs.size() == 1 && plan.Jobs.front().Preview.has_value();
    if (plan.Preview && !command.Meta.empty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "--meta describes an animated character's sheet, but -o %1 is an "
                                                     "animated preview")
                             .arg(command.OutputFile));
    // One option is named in the message even when both were given: --animation comes first, and
    // --direction is named only when --animation is empty.
    if (!plan.Preview && !(command.Animation.isEmpty() && command.Direction.isEmpty()))
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "--%1 chooses what an animated preview plays: give -o NAME.gif, "
                                        "NAME.apng or NAME.webp")
                .arg(command.Animation.isEmpty() ? QStringLiteral("direction") : QStringLiteral("animation")));
}

// What the library's layout makes of the jobs: a preview's row, or a character's files.
void PlanForTheLayout(const CommandLine& command, ExportPlan& plan)
{
    // Previews and layered files must not reach PlanCharacterExport: it plans with the format set
    // to PNG, and SingleFileJob recognises their names only when no format is set.
    if (plan.Preview) {
        // A still would pass for a preview that lost its animation: refused, and the tile
        // is one -o NAME.png away.
        if (!plan.Layout || plan.Layout->Animations.empty())
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "-o %1 is an animated preview, but the library %2 has no animations "
                                            "(a %3 that names them); export a still as -o NAME.png")
                    .arg(command.OutputFile, plan.Library.Folder, LibraryLayoutFileName));
        // Resolved while planning, so the row is settled before the compositions and the library's
        // strips are read.
        plan.Row = FindPreviewRow(*plan.Layout, {command.Animation, command.Direction});
    } else if (plan.Layout && !plan.Layered)
        plan.Jobs = PlanCharacterExport(command);
    else if (!command.Meta.empty())
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "--meta describes an animated character's sheet, but the library %1 "
                                        "has no usable %2")
                .arg(plan.Library.Folder, LibraryLayoutFileName));
}

// Refuses the outputs before anything is written: a folder to write in, and no file read.
void CheckOutputs(const CommandLine& command, const ExportPlan& plan)
{
    // With -o there is exactly one job, so its folder is the one to check: out/hero.png checks
    // out, made absolute against the current folder.
    CheckOutputFolder(command.OutputFile.isEmpty() ? command.OutputFolder
                                                   : QFileInfo(plan.Jobs.front().Output).absolutePath());
    QStringList outputs;
    // An animated character writes several files for one job, so all of them are compared with
    // what is read, not just the sheet. This is why the check has to follow PlanForTheLayout,
    // which settles the final jobs.
    for (const ExportJob& job : plan.Jobs)
        outputs << (plan.Animated() ? CharacterFilesOf(job.Output, command.Meta).All() : QStringList{job.Output});
    RefuseWritingOverWhatIsRead(
        outputs, command.Compositions, plan.Library.Folder,
        plan.Layered   ? QCoreApplication::translate("varnhold::CommandLine", "The layered file")
        : plan.Preview ? QCoreApplication::translate("varnhold::CommandLine", "The animated preview")
        : plan.Layout  ? QCoreApplication::translate("varnhold::CommandLine", "The character's file")
                       : QCoreApplication::translate("varnhold::CommandLine", "The tile"));
    CheckCreditsOutput(command, plan.Library.Folder);
}

// The order matters. The jobs come first, since they show whether -o names a layered file or a
// preview; the library must be found before its layout can be read; and the layout can still
// change the jobs, so outputs are checked last. For -o hero and an animated library, the job
// starts as hero.bmp and ends as hero.png. Apart from problems in the layout, which go to report,
// and warnings about part folders, which go to notice, trouble is thrown for PrepareCommand to
// catch.
ExportPlan PlanWholeExport(const CommandLine& command, const QString& executableFolder,
                           const QString& userDataFolder, const Reporter& report, const Reporter& notice)
{
    ExportPlan plan;
    plan.Jobs = PlanExport(command);
    RefuseOptionsForOtherFiles(command, plan);
    plan.Library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
    plan.Layout = ReadLayoutReporting(plan.Library.Folder, report);
    PlanForTheLayout(command, plan);
    CheckOutputs(command, plan);
    QStringList written;
    for (const ExportJob& job : plan.Jobs)
        written << job.Output;
    WarnOfPartFolders(written, plan.Library.Folder, notice);
    return plan;
}

// Animated characters and previews have their compositions read first, and what those pick is
// handed on to the reading of the library. For tiles and layered files picked stays empty and a
// null pointer is passed; ExportTileJob reads each of their compositions when its turn comes.
bool ReadSources(const CommandLine& command, const ExportPlan& plan, ExportSources& sources, QTextStream& errors)
{
    std::optional<PickedFiles> picked;
    if (plan.Animated() || plan.Preview) {
        QStringList compositions;
        for (const ExportJob& job : plan.Jobs)
            compositions << job.Composition;
        ReadCompositionsFirst(compositions, sources, picked.emplace());
    }
    return ReadLibraryForExport(command, plan.Library.Folder, plan.LayoutOrNull(), picked ? &*picked : nullptr, sources,
                                errors);
}

// Runs on several threads at once when ExportCharacters calls it, so it takes everything by const
// reference and must not start changing the sources.
Composition ComposableOfJob(const CommandLine& command, const ExportPlan& plan, const ExportSources& sources,
                            const ExportJob& job)
{
    return ComposableOfRead(command, sources, plan.Library.Folder, job.Composition);
}

// Each of the following writes its jobs, each composition written added to exported; false once a
// failure is reported.
bool ExportAnimatedCharacters(const CommandLine& command, const ExportPlan& plan, const ExportSources& sources,
                              const Reporter& report, std::vector<Composition>& exported)
{
    // The writing is parallel, but the reporting waits until all outcomes are back and then runs
    // on this thread. Messages and exported compositions therefore follow the order of the jobs,
    // not the order in which they finished.
    bool allWritten = true;
    const auto read = [&](const ExportJob& job) { return ComposableOfJob(command, plan, sources, job); };
    std::vector<CharacterExported> outcomes
        = ExportCharacters(plan.Jobs, read, sources.Strips, *plan.Layout, sources.Palettes, command.Meta, command.Scale);
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        CharacterExported& outcome = outcomes[index];
        // The warnings must be gathered before the composition is moved into exported, as they
        // still read from it.
        if (outcome.Written) {
            for (const QString& warning :
                 OffTileWarnings(*outcome.Written, sources.Strips, plan.LayoutOrNull(), plan.Jobs[index].Composition))
                report(warning);
            exported.push_back(std::move(*outcome.Written));
            continue;
        }
        report(outcome.Failure);
        allWritten = false;
    }
    return allWritten;
}

bool ExportAnimatedPreview(const CommandLine& command, const ExportPlan& plan, const ExportSources& sources,
                           const Reporter& report, std::vector<Composition>& exported)
{
    // Relies on the plan's Preview flag, which guarantees exactly one job with its Preview set;
    // the layout is present too, as PlanForTheLayout refuses a preview without one.
    const ExportJob& job = plan.Jobs.front();
    try {
        if (DirectoryExists(job.Output))
            throw Error(QCoreApplication::translate("varnhold::CommandLine",
                                                    "%1: cannot write its preview to %2, which is a folder")
                            .arg(job.Composition, job.Output),
                        job.Output);
        const Composition composition = ComposableOfJob(command, plan, sources, job);
        ExportPreview(job.Output, *job.Preview,
                      ComposePreview(sources.Strips, *plan.Layout, composition, sources.Palettes, plan.Row), command.Scale);
        // Reached only once the preview is written, so a failed one adds nothing to the credits.
        exported.push_back(composition);
        return true;
    } catch (const Error& error) {
        report(error.Message());
        return false;
    }
}

// A tile or a layered file.
void ExportTileJob(const CommandLine& command, const ExportPlan& plan, const ExportSources& sources,
                   PieceBoxes& boxes, const ExportJob& job, const Reporter& notice,
                   std::vector<Composition>& exported)
{
    // Handles one job and lets an Error escape; ExportTiles catches it and goes on with the next.
    const PartStrips& strips = sources.Strips;
    const LibraryPalettes& palettes = sources.Palettes;
    if (DirectoryExists(job.Output))
        throw Error(
            QCoreApplication::translate("varnhold::CommandLine", "%1: cannot write its tile to %2, which is a folder")
                .arg(job.Composition, job.Output),
            job.Output);
    const Composition composition = ReadComposableFile(strips, palettes, {command.Palettes, command.Ramps},
                                                       plan.Library.Folder, job.Composition, sources.PaletteProblems,
                                                       sources.StripProblems);
    // Only a plain tile yields a count of near-white pixels, which is why the count is declared in
    // the else branch; a count of zero says nothing.
    if (job.Layered)
        ExportLayered(job.Output, *job.Layered, strips, plan.LayoutOrNull(), composition, palettes, boxes, command.Scale);
    else if (const int nearWhitePixels = ExportComposition(composition, strips, palettes, boxes, job.Output,
                                                           job.Format, command.Scale);
             nearWhitePixels > 0)
        notice(NearWhiteNotice(job.Output, nearWhitePixels));
    for (const QString& warning : OffTileWarnings(composition, strips, plan.LayoutOrNull(), job.Composition, &boxes))
        notice(warning);
    // Stays last, so that a composition whose reading or writing threw is not credited.
    exported.push_back(composition);
}

bool ExportTiles(const CommandLine& command, const ExportPlan& plan, const ExportSources& sources,
                 const Reporter& report, const Reporter& notice, std::vector<Composition>& exported)
{
    // One set of boxes serves the whole run and is passed to every job, rather than being built
    // again for each tile.
    PieceBoxes boxes(sources.Strips);
    bool allWritten = true;
    TerminalProgress progress(MessagePrefix(CommandKind::Export),
                              QCoreApplication::translate("varnhold::CommandLine", "tiles"), command.Quiet);
    // A message takes the progress line's place; the next step draws it again below.
    const auto beneath = [&progress](const Reporter& tell) {
        // The reporter to call is copied into the wrapper, but progress is held by reference, so
        // the wrapped reporters must not outlive this function.
        return Reporter([&progress, tell](const QString& message) {
            progress.ClearLine();
            tell(message);
        });
    };
    const Reporter reportBeneath = beneath(report);
    const Reporter noticeBeneath = beneath(notice);
    const int total = int(plan.Jobs.size());
    for (int done = 0; done < total; ++done) {
        try {
            ExportTileJob(command, plan, sources, boxes, plan.Jobs[done], noticeBeneath, exported);
        } catch (const Error& error) {
            reportBeneath(error.Message());
            allWritten = false;
        }
        // Failed jobs count as done too: with three jobs of which the second fails, the line still
        // goes 1, 2, 3 of 3.
        progress.Advance(done + 1, total);
    }
    return allWritten;
}

} // namespace

ExportStatus RunExport(const CommandLine& given, const QString& executableFolder, const QString& userDataFolder,
                       QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    // Folders and lists name the compositions as for a sheet, and -o must hold as many as they name.
    CommandLine command = given;
    if (!PrepareCommand(
            [&] {
                // Starts from the given list, which may name folders, and the check of -o after it
                // needs the expanded one: a folder holding three compositions counts as three.
                command.Compositions = CompositionsNamed(given.Compositions);
                CheckOutputHoldsCompositions(command);
            },
            prefix, errors))
        return ExportStatus::Unusable;
    // Tested before the other kinds of export because it calls RunExport again with a command of
    // its own. That inner call passes through the choices below, so a thumbnail or a preset can be
    // streamed as well.
    if (IsStreamOutput(command.OutputFile))
        return RunExportToStream(
            command,
            [&](const CommandLine& inFolder, QTextStream& messages) {
                return RunExport(inFolder, executableFolder, userDataFolder, messages);
            },
            errors);
    // From here the first match wins: a thumbnail size is acted on before a preset, and a preset
    // before a layers folder.
    if (command.ThumbnailSize)
        return RunThumbnail(command, executableFolder, userDataFolder, errors);
    if (command.Preset)
        return RunPresetExport(command, executableFolder, userDataFolder, errors);
    if (!command.LayersFolder.isEmpty())
        return RunPaperDollExport(command, executableFolder, userDataFolder, errors);
    const Reporter report = [&](const QString& message) { Report(errors, prefix, message); };
    // What stopped nothing, --quiet leaves unsaid.
    const Reporter notice = command.Quiet ? Reporter([](const QString&) {}) : report;
    ExportPlan plan;
    if (!PrepareCommand([&] { plan = PlanWholeExport(command, executableFolder, userDataFolder, report, notice); },
                        prefix, errors))
        return ExportStatus::Unusable;

    ExportSources sources;
    // ReadSources is given errors itself, so there is nothing to add here when it returns false.
    if (!ReadSources(command, plan, sources, errors))
        return ExportStatus::Unusable;

    std::vector<Composition> exported;
    // The three writers share one contract: they report their own failures, add what they wrote to
    // exported, and return false if anything failed.
    const bool allWritten = plan.Animated()  ? ExportAnimatedCharacters(command, plan, sources, report, exported)
                            : plan.Preview ? ExportAnimatedPreview(command, plan, sources, report, exported)
                                           : ExportTiles(command, plan, sources, report, notice, exported);
    // Computed on its own line, not inside the && below, so the credits are handled even after a
    // failure. If one of three tiles fails, the credits cover the other two and the result is
    // SomeFailed; credits that cannot be written give the same result even when every tile was.
    const bool creditsWritten = WriteCreditsOutput(command, plan.Library.Folder, sources.Strips, exported, report);
    return allWritten && creditsWritten ? ExportStatus::AllWritten : ExportStatus::SomeFailed;
}

} // namespace varnhold
