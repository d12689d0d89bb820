#include "cli/ExportCommand.h"

#include "animation/LibraryLayout.h"
#include "cli/ExportCharacter.h"
#include "cli/ExportComposition.h"
#include "cli/ExportPreset.h"
#include "cli/ExportSteps.h"
#include "cli/PaperDollCommand.h"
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

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include <map>

namespace varnhold {
namespace {

ExportJob SingleFileJob(const CommandLine& command)
{
    const QString& output = command.OutputFile;
    const QString extension = QFileInfo(output).suffix();
    const std::optional<TileFormat> named = FormatOfName(extension);
    // A layered file is asked for by its name alone; with --format the name is taken as any other
    // a tile is written under.
    if (const std::optional<LayeredFormat> layered = LayeredFormatOfPath(output); layered && !command.Format)
        return {command.Compositions.constFirst(), output, TileFormat::Png, layered};
    if (const std::optional<PreviewFormat> preview = PreviewFormatOfPath(output); preview && !command.Format)
        return {command.Compositions.constFirst(), output, TileFormat::Png, std::nullopt, preview};
    if (named && command.Format && *named != *command.Format)
        throw UsageError(QStringLiteral("-o %1 names a %2 file, but --format says %3")
                             .arg(output, Extension(*named), Extension(*command.Format)));
    // A tile under a name that promises another kind of file would be opened as one and refused:
    // only --format asks for that knowingly.
    if (!extension.isEmpty() && !named && !command.Format)
        throw UsageError(QStringLiteral("-o %1 ends in .%2, which is neither .bmp nor .png; give --format bmp or png "
                                        "to write it all the same")
                             .arg(output, extension));
    const TileFormat format = named ? *named : command.Format.value_or(TileFormat::Bmp);
    // As the window's dialog does: a name typed without an extension gets the format's.
    return {command.Compositions.constFirst(),
            extension.isEmpty() ? output + QLatin1Char('.') + Extension(format) : output, format};
}

} // namespace

namespace {

std::vector<ExportJob> PlanJobs(const CommandLine& command)
{
    if (!command.OutputFile.isEmpty())
        return {SingleFileJob(command)};

    const TileFormat format = command.Format.value_or(TileFormat::Bmp);
    const QString folder = WithTrailingSeparator(command.OutputFolder);
    std::vector<ExportJob> jobs;
    QHash<QString, QString> writtenBy;
    for (const QString& composition : command.Compositions) {
        const QString output = folder + QFileInfo(composition).completeBaseName() + QLatin1Char('.') + Extension(format);
        // Two compositions of the same name from different folders (or one given twice) would
        // silently leave only the last tile: refused before anything is written.
        const QString key = QFileInfo(output).absoluteFilePath();
        if (writtenBy.contains(key))
            throw UsageError(QStringLiteral("%1 and %2 would both be written to %3")
                                 .arg(writtenBy.value(key), composition, output));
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
    case WorkStatus::NotWritten:
    case WorkStatus::Cancelled:
        break;
    }
    return ExportStatus::Unusable;
}

InputFiles::InputFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        given_.insert(Key(path), path);
}

QString InputFiles::At(const QString& path) const
{
    return given_.value(Key(path));
}

QString InputFiles::Key(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::vector<ExportJob> PlanExport(const CommandLine& command)
{
    std::vector<ExportJob> jobs = PlanJobs(command);
    // A tile written over a composition would lose the composition for good.
    const InputFiles compositions(command.Compositions);
    for (const ExportJob& job : jobs) {
        const QString overwritten = compositions.At(job.Output);
        if (!overwritten.isEmpty())
            throw UsageError(QStringLiteral("the tile of %1 would be written over the composition %2")
                                 .arg(job.Composition, overwritten));
    }
    if (!command.Credits.isEmpty()) {
        if (const QString overwritten = compositions.At(command.Credits); !overwritten.isEmpty())
            throw UsageError(QStringLiteral("the credits would be written over the composition %1").arg(overwritten));
        const InputFiles tiles([&] {
            QStringList outputs;
            for (const ExportJob& job : jobs)
                outputs << job.Output;
            return outputs;
        }());
        if (const QString tile = tiles.At(command.Credits); !tile.isEmpty())
            throw UsageError(QStringLiteral("the credits and a tile would both be written to %1").arg(tile));
    }
    return jobs;
}

void Report(QTextStream& errors, const QString& prefix, const QString& message)
{
    errors << prefix << EscapeControls(message, LineBreaks::Kept) << Qt::endl;
}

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

ExportStatus RunExport(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                       QTextStream& errors)
{
    if (command.Preset)
        return RunPresetExport(command, executableFolder, userDataFolder, errors);
    if (!command.LayersFolder.isEmpty())
        return RunPaperDollExport(command, executableFolder, userDataFolder, errors);
    const QString prefix = MessagePrefix(CommandKind::Export);
    const auto report = [&](const QString& message) { Report(errors, prefix, message); };
    std::vector<ExportJob> jobs;
    LibraryChoice library;
    // A library with a library.json exports each character as its animated sheet and metadata;
    // one whose file is broken is told so and exported as a classic one.
    std::optional<LibraryLayout> layout;
    bool layered = false;
    bool preview = false;
    PreviewRow previewRow;
    const bool prepared = PrepareCommand(
        [&] {
            jobs = PlanExport(command);
            // A layered file holds an animated character's frames and tags itself.
            layered = jobs.size() == 1 && jobs.front().Layered.has_value();
            if (layered && !command.Meta.empty())
                throw UsageError(QStringLiteral("--meta describes an animated character's sheet, but -o %1 is a "
                                                "layered file")
                                     .arg(command.OutputFile));
            preview = jobs.size() == 1 && jobs.front().Preview.has_value();
            if (preview && !command.Meta.empty())
                throw UsageError(QStringLiteral("--meta describes an animated character's sheet, but -o %1 is an "
                                                "animated preview")
                                     .arg(command.OutputFile));
            if (!preview && !(command.Animation.isEmpty() && command.Direction.isEmpty()))
                throw UsageError(QStringLiteral("--%1 chooses what an animated preview plays: give -o NAME.gif, "
                                                "NAME.apng or NAME.webp")
                                     .arg(command.Animation.isEmpty() ? QStringLiteral("direction")
                                                                      : QStringLiteral("animation")));
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            layout = ReadLayoutReporting(library.Folder, report);
            if (preview) {
                // A still would pass for a preview that lost its animation: refused, and the tile
                // is one -o NAME.png away.
                if (!layout || layout->Animations.empty())
                    throw UsageError(QStringLiteral("-o %1 is an animated preview, but the library %2 has no animations "
                                                    "(a %3 that names them); export a still as -o NAME.png")
                                         .arg(command.OutputFile, library.Folder, LibraryLayoutFileName));
                previewRow = FindPreviewRow(*layout, {command.Animation, command.Direction});
            } else if (layout && !layered)
                jobs = PlanCharacterExport(command);
            else if (!command.Meta.empty())
                throw UsageError(QStringLiteral("--meta describes an animated character's sheet, but the library %1 "
                                                "has no usable %2")
                                     .arg(library.Folder, LibraryLayoutFileName));
            CheckOutputFolder(command.OutputFile.isEmpty() ? command.OutputFolder
                                                           : QFileInfo(jobs.front().Output).absolutePath());
            QStringList outputs;
            for (const ExportJob& job : jobs)
                outputs << (layout && !layered && !preview ? CharacterFilesOf(job.Output, command.Meta).All()
                                                           : QStringList{job.Output});
            RefuseWritingOverWhatIsRead(outputs, command.Compositions, library.Folder,
                                        layered   ? QStringLiteral("The layered file")
                                        : preview ? QStringLiteral("The animated preview")
                                        : layout  ? QStringLiteral("The character's file")
                                                  : QStringLiteral("The tile"));
            CheckCreditsOutput(command, library.Folder);
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;
    QStringList written;
    for (const ExportJob& job : jobs)
        written << job.Output;
    WarnOfPartFolders(written, library.Folder, report);

    // Read once for all compositions. What cannot be read is not yet an error: it becomes one
    // for the compositions that pick from it. An animated library's variants are whole sheets,
    // many times a tile's pixels, of which a character draws one a part: only those are read.
    // Each composition file is read once, before the library, to tell which.
    PartStrips strips;
    const bool animated = layout && !layered && !preview;
    std::map<QString, CompositionRead> compositionsRead;
    std::optional<PickedFiles> picked;
    if (animated || preview) {
        std::vector<Composition> named;
        for (const ExportJob& job : jobs) {
            if (compositionsRead.count(job.Composition))
                continue;
            const CompositionRead& read =
                compositionsRead.emplace(job.Composition, ReadCompositionOf(job.Composition)).first->second;
            if (!read.Failure)
                named.push_back(read.Named);
        }
        picked = VariantsPickedIn(named);
    }
    LoadPartStrips(strips, library.Folder, layout ? &*layout : nullptr, picked ? &*picked : nullptr);
    std::vector<StartupProblem> paletteProblems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.Folder, paletteProblems);
    if (!PrepareCommand([&] { CheckPaletteOptions(command, palettes, library.Folder); }, prefix, errors))
        return ExportStatus::Unusable;

    PieceBoxes boxes(strips);
    bool anyFailed = false;
    std::vector<Composition> exported;
    if (animated) {
        const auto read = [&](const ExportJob& job) {
            return ComposableOf(compositionsRead.at(job.Composition), strips, palettes, {command.Palettes, command.Ramps},
                                library.Folder, job.Composition, paletteProblems);
        };
        for (CharacterExported& outcome :
             ExportCharacters(jobs, read, strips, *layout, palettes, command.Meta, command.Scale)) {
            if (outcome.Written) {
                exported.push_back(std::move(*outcome.Written));
                continue;
            }
            report(outcome.Failure);
            anyFailed = true;
        }
    } else if (preview) {
        const ExportJob& job = jobs.front();
        try {
            if (DirectoryExists(job.Output))
                throw Error(QStringLiteral("%1: cannot write its preview to %2, which is a folder").arg(job.Composition, job.Output),
                            job.Output);
            const Composition composition =
                ComposableOf(compositionsRead.at(job.Composition), strips, palettes, {command.Palettes, command.Ramps},
                             library.Folder, job.Composition, paletteProblems);
            ExportPreview(job.Output, *job.Preview, ComposePreview(strips, *layout, composition, palettes, previewRow),
                          command.Scale);
            exported.push_back(composition);
        } catch (const Error& error) {
            report(error.Message());
            anyFailed = true;
        }
    } else {
        for (const ExportJob& job : jobs) {
            try {
                if (DirectoryExists(job.Output))
                    throw Error(QStringLiteral("%1: cannot write its tile to %2, which is a folder").arg(job.Composition, job.Output),
                                job.Output);
                const Composition composition =
                    ReadComposableFile(strips, palettes, {command.Palettes, command.Ramps}, library.Folder, job.Composition,
                                       paletteProblems);
                if (job.Layered)
                    ExportLayered(job.Output, *job.Layered, strips, layout ? &*layout : nullptr, composition, palettes,
                                  boxes, command.Scale);
                else if (const int nearWhitePixels = ExportComposition(composition, strips, palettes, boxes, job.Output,
                                                                       job.Format, command.Scale);
                         nearWhitePixels > 0)
                    report(NearWhiteNotice(job.Output, nearWhitePixels));
                for (const QString& warning :
                     OffTileWarnings(composition, strips, layout ? &*layout : nullptr, job.Composition))
                    report(warning);
                exported.push_back(composition);
            } catch (const Error& error) {
                report(error.Message());
                anyFailed = true;
            }
        }
    }
    if (!WriteCreditsOutput(command, library.Folder, strips, exported, report))
        anyFailed = true;
    return anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten;
}

} // namespace varnhold
