/*
 * Makes one scaled PNG of a single composition. The library is located and the output checked
 * first, then the library is read, and only then is the picture composed, enlarged by a whole
 * factor and written. Trouble in the first two stages ends as Unusable, while an Error from
 * composing or writing ends as SomeFailed. A library whose layout has animations takes a different
 * path from a plain one, both in reading and in composing.
 */
#include "cli/ThumbnailCommand.h"

#include "cli/ExportSteps.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "compose/TileFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "previews/AnimatedPreview.h"
#include "reading/ExportGuard.h"
#include "sheets/OutputFolder.h"
#include "strips/LibraryFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace varnhold {
namespace {

// The character as it stands: the tile, or an animated character's first frame.
Image StandingPicture(const CommandLine& command, const QString& libraryFolder, const LibraryLayout* layout,
                      const ExportSources& sources)
{
    // The command must name at least one composition; those after the first are not drawn.
    const QString& path = command.Compositions.constFirst();
    if (layout && !layout->Animations.empty()) {
        const Composition composition = ComposableOfRead(command, sources, libraryFolder, path);
        AnimatedPreview preview = ComposePreview(sources.Strips, *layout, composition, sources.Palettes,
                                                 FindPreviewRow(*layout, {}));
        // The preview is local, so its first frame can be moved out instead of copied.
        return std::move(preview.Frames.front().Picture);
    }
    const Composition composition = ReadComposableFile(sources.Strips, sources.Palettes,
                                                       {command.Palettes, command.Ramps}, libraryFolder, path,
                                                       sources.PaletteProblems);
    PieceBoxes boxes(sources.Strips);
    Image tile(TileSize, TileSize);
    ComposeTile(tile, sources.Strips, composition, sources.Palettes, boxes);
    return tile;
}

} // namespace

ExportStatus RunThumbnail(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Export);
    const Reporter report = [&](const QString& message) { Report(errors, prefix, message); };
    const QString& composition = command.Compositions.constFirst();
    LibraryChoice library;
    std::optional<LibraryLayout> layout;
    // The order matters: the layout is read from the folder just located, and the check against
    // overwriting needs that folder too. Everything here comes before the first write.
    const bool prepared = PrepareCommand(
        [&] {
            library = command.Library.isEmpty()
                          ? LocateLibraryForComposition(composition, executableFolder, userDataFolder)
                          : LocateLibraryFolder(command.Library, executableFolder, userDataFolder);
            layout = ReadLayoutReporting(library.Folder, report);
            CheckOutputFolder(QFileInfo(command.OutputFile).absolutePath());
            RefuseWritingOverWhatIsRead({command.OutputFile}, command.Compositions, library.Folder,
                                        QCoreApplication::translate("varnhold::CommandLine", "The thumbnail"));
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;

    const bool animated = layout && !layout->Animations.empty();
    ExportSources sources;
    PickedFiles picked;
    // Must precede the library reading, which is handed picked and the same sources. A library
    // without animations gets null for both layout and picked.
    if (animated)
        ReadCompositionsFirst(command.Compositions, sources, picked);
    if (!ReadLibraryForExport(command, library.Folder, animated ? &*layout : nullptr, animated ? &picked : nullptr,
                              sources, errors))
        return ExportStatus::Unusable;
    try {
        const Image picture = StandingPicture(command, library.Folder, animated ? &*layout : nullptr, sources);
        const int largestSide = std::max({picture.Width(), picture.Height(), 1});
        // The division rounds down so that the enlarged picture still fits: a largest side of 48
        // and a size of 256 give 5, or 240 pixels. A size below the side gives 0, which the clamp
        // lifts to the smallest scale, so that picture is larger than asked. The 1 in the maximum
        // above prevents a division by zero. ThumbnailSize must be set before this command is run.
        const int scale = std::clamp(*command.ThumbnailSize / largestSide, SmallestScale, LargestScale);
        WriteTile(ScaledUp(picture, scale), command.OutputFile, TileFormat::Png);
    } catch (const Error& error) {
        report(error.Message());
        return ExportStatus::SomeFailed;
    }
    return ExportStatus::AllWritten;
}

} // namespace varnhold
