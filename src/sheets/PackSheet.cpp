/*
 * Packs many compositions into one sheet picture with its metadata and credits. PackSheet reads
 * the compositions in parallel, drops those that failed, lays out a grid for the rest, encodes the
 * metadata and credits, and then draws tile by tile as WriteSheet asks for them. A shared order
 * ties these steps together: a composition's index in packed is also that of its path and of its
 * tile. The two Check functions test a request's size and its output files without composing
 * anything.
 */
#include "sheets/PackSheet.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "sheets/AnimationMetadata.h"
#include "sheets/CreditsOfCompositions.h"
#include "sheets/OutputFolder.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetMetadata.h"
#include "reading/ExportGuard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace varnhold {

namespace {

// In an animated library each character is its whole sheet, laid out in the grid as a classic
// tile is, so that every frame of every character is in the one picture.
SheetLayout LayOutTiles(int count, std::optional<int> columns, int padding, int scale, const LibraryLayout* layout)
{
    // The cell is scaled here but the padding is passed on as given: a character's sheet of 128 ×
    // 64 at scale 2 takes a cell of 256 × 128.
    return layout ? LayOutSheet(count, columns, padding, layout->SheetWidth() * scale, layout->SheetHeight() * scale)
                  : LayOutSheet(count, columns, padding, TileSize * scale);
}

} // namespace

void CheckSheetSize(int count, std::optional<int> columns, int padding, int scale, const LibraryLayout* layout)
{
    // Uses the same layout function as PackSheet, so the size tested follows the rules of the
    // sheet drawn. PackSheet counts only the compositions it could read, which may be fewer than
    // count.
    if (const std::optional<QString> tooLarge = SheetTooLarge(LayOutTiles(count, columns, padding, scale, layout)))
        throw Error(*tooLarge);
}

void CheckSheetOutputs(const SheetFiles& files, const QStringList& compositions, const QString& libraryFolder)
{
    CheckOutputFolder(QFileInfo(files.Picture).absolutePath());
    const std::pair<QString, QString> outputs[]
        = {{files.Picture, QCoreApplication::translate("varnhold::Sheets", "The sheet")},
           {files.Metadata, QCoreApplication::translate("varnhold::Sheets", "The sheet's metadata")},
           {files.Credits, QCoreApplication::translate("varnhold::Sheets", "The sheet's credits file")}};
    // Each output is checked by itself, so that a refusal can say which of the three it is about.
    for (const auto& [output, what] : outputs)
        RefuseWritingOverWhatIsRead({output}, compositions, libraryFolder, what);
}

namespace {

// Reads on every core: the files are independent, and parsing ten thousand of them is most of
// what a sheet costs besides encoding its picture. Each is held once, where it was read; why one
// could not be is in failures at its index.
std::vector<Composition> ReadOnEveryCore(const SheetRequest& request, const LibraryContents& library,
                                         const WorkControl& control, std::vector<QString>& failures)
{
    const QStringList& paths = request.Compositions;
    // blockingMap walks a container, so it is given the indexes: each call then finds its path,
    // its result and its failure at the same place.
    std::vector<int> indexes(std::size_t(paths.size()));
    std::iota(indexes.begin(), indexes.end(), 0);
    // Both vectors get their full size before the threads start. Each call then writes only to its
    // own element, which is why no lock is needed.
    failures.assign(indexes.size(), QString());
    std::vector<Composition> packed(indexes.size());
    QtConcurrent::blockingMap(indexes, [&](int index) {
        // Once cancelled, the remaining indexes return at once and leave a default Composition
        // with no failure text, so the caller must ask Cancelled before it uses the result.
        if (control.Cancelled())
            return;
        try {
            // An empty Read means the files are still to be read. Otherwise it must hold one entry
            // for each path, in the same order.
            packed[std::size_t(index)] =
                request.Read.empty()
                    ? ReadComposableFile(library.Strips, library.Palettes, request.Choices, library.Folder,
                                         paths[index], library.PaletteProblems, library.StripProblems)
                    : ComposableOf(request.Read[std::size_t(index)], library.Strips, library.Palettes,
                                   request.Choices, library.Folder, paths[index], library.PaletteProblems,
                                   library.StripProblems);
        } catch (const Error& error) {
            // Caught inside the call, so that one bad file does not stop the others. A text that
            // is not empty is what marks the composition as failed in KeepWhatWasRead.
            failures[std::size_t(index)] = error.Message();
        }
    });
    return packed;
}

// Keeps in packed the compositions that were read, in order, each failure and warning told in
// outcome; the paths of those kept.
QStringList KeepWhatWasRead(const QStringList& paths, const std::vector<QString>& failures,
                            const LibraryContents& library, PieceBoxes& boxes, std::vector<Composition>& packed,
                            SheetOutcome& outcome)
{
    const LibraryLayout* animated = library.Layout ? &*library.Layout : nullptr;
    QStringList packedPaths;
    // Where the next kept composition goes, never past index, so the vector can be closed up in
    // place. Of four with the second failed, those at 2 and 3 move to 1 and 2, and kept ends at 3.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < packed.size(); ++index) {
        const QString& path = paths[qsizetype(index)];
        if (!failures[index].isEmpty()) {
            outcome.Problems.push_back({failures[index], path});
            continue;
        }
        for (const QString& warning : OffTileWarnings(packed[index], library.Strips, animated, path, &boxes))
            outcome.Problems.push_back({warning, path});
        // Until the first failure the two are equal, and the composition would be moved onto
        // itself.
        if (kept != index)
            packed[kept] = std::move(packed[index]);
        ++kept;
        packedPaths << path;
    }
    // Cuts off what is left at the end: failed compositions and ones already moved forward.
    packed.resize(kept);
    return packedPaths;
}

// Draws each character into its place in the sheet: a classic tile, or an animated library's
// whole sheet, at the request's scale.
class SheetTileDrawer {
public:
    // Keeps references to library and boxes, so both must outlive the drawer.
    SheetTileDrawer(const LibraryContents& library, int scale, PieceBoxes& boxes)
        : library_(library), scale_(scale), boxes_(boxes)
    {
        // Made once for all the characters, and only with a layout, the same condition under which
        // draw dereferences it.
        if (library.Layout)
            frameBoxes_.emplace(library.Strips, *library.Layout);
    }

    void draw(const Composition& composition, Image& tile)
    {
        if (library_.Layout) {
            const Image sheet = ComposeSheet(library_.Strips, *library_.Layout, composition, library_.Palettes, &*frameBoxes_);
            if (scale_ == 1)
                tile.CopyRect(0, 0, sheet, sheet.Bounds());
            else
                ScaleUpInto(tile, sheet, scale_);
        } else {
            // At scale 1 the tile is composed straight into its place, which saves a copy. At
            // other scales it goes through drawn_, which is reused from tile to tile, so one
            // drawer must not draw two tiles at once.
            Image& target = scale_ == 1 ? tile : drawn_;
            ComposeTile(target, library_.Strips, composition, library_.Palettes, boxes_);
            if (scale_ != 1)
                ScaleUpInto(tile, drawn_, scale_);
        }
    }

private:
    const LibraryContents& library_;
    int scale_;
    PieceBoxes& boxes_;
    std::optional<FrameBoxes> frameBoxes_;
    Image drawn_{TileSize, TileSize};
};

// packedPaths must be in the order of the cells, since each key is matched to its cell by
// position. Only the animated layout is scaled here, because LayOutTiles has already put the scale
// into the cells of layout.
QByteArray SheetMetadataOf(const SheetRequest& request, const LibraryContents& library, const SheetLayout& layout,
                           const QStringList& packedPaths)
{
    const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral(VARNHOLD_VERSION),
                         QFileInfo(request.Files.Picture).fileName()};
    // The metadata gives the cells as written, scaled.
    return library.Layout ? EncodeAtlasJson(library.Layout->ScaledBy(request.Scale), FrameKeys(packedPaths), layout, meta)
                          : EncodeSheetMetadata(FrameKeys(packedPaths), layout, meta);
}

} // namespace

SheetOutcome PackSheet(const SheetRequest& request, const LibraryContents& library, const WorkControl& control)
{
    // Starts as NotWritten, the status that stands if WriteSheet throws an Error.
    SheetOutcome outcome{WorkStatus::NotWritten, request.Files};
    const QStringList& paths = request.Compositions;
    // Each path counts twice, once read and once drawn: with ten paths, reading brings the
    // progress to 10 of 20 and the first tile to 11.
    const int steps = int(paths.size()) * 2;
    std::vector<QString> failures;
    std::vector<Composition> packed = ReadOnEveryCore(request, library, control, failures);
    // Asked before the results are looked at, because a cancelled reading leaves blanks that would
    // pass for compositions.
    if (control.Cancelled())
        return {WorkStatus::Cancelled, request.Files};
    control.Advance(int(paths.size()), steps);

    // The trimmed boxes the warnings look for are those the tiles are drawn with.
    PieceBoxes boxes(library.Strips);
    const QStringList packedPaths = KeepWhatWasRead(paths, failures, library, boxes, packed, outcome);
    // packed has shrunk to what was kept, while paths is still the whole request.
    const bool anyFailed = packed.size() < std::size_t(paths.size());
    if (packed.empty()) {
        outcome.Problems.push_back(
            {QCoreApplication::translate("varnhold::Sheets", "no sheet written: not one composition could be composed"),
             {}});
        outcome.Status = WorkStatus::NothingComposed;
        return outcome;
    }

    const LibraryLayout* animated = library.Layout ? &*library.Layout : nullptr;
    // Laid out for the kept compositions alone, so one that failed leaves no gap in the grid.
    const SheetLayout layout = LayOutTiles(int(packed.size()), request.Columns, request.Padding, request.Scale, animated);
    const QByteArray metadata = SheetMetadataOf(request, library, layout, packedPaths);
    // A credits row that cannot be used joins the problems here and does not keep the sheet from
    // being written.
    const QByteArray credits = CreditsOfCompositions(library.Folder, library.Strips, packed, outcome.Problems);
    SheetTileDrawer drawer(library, request.Scale, boxes);
    try {
        WriteSheet(request.Files, layout,
                   [&](int index, Image& tile) {
                       // Thrown through the writer, whose files are then never moved into place.
                       if (control.Cancelled())
                           throw WorkCancelled();
                       // index counts the packed tiles, not the request's paths.
                       drawer.draw(packed[std::size_t(index)], tile);
                       control.Advance(int(paths.size()) + index + 1, steps);
                   },
                   metadata, credits);
    } catch (const WorkCancelled&) {
        // A fresh outcome: the problems gathered so far are not passed on when the work is
        // cancelled.
        return {WorkStatus::Cancelled, request.Files};
    } catch (const Error& error) {
        outcome.Problems.push_back({error.Message(), error.Path()});
        return outcome;
    }
    // Only a composition left out makes this SomeLeftOut. With warnings or credits problems alone
    // the status is still AllDone, so a caller has to look at Problems too.
    outcome.Status = anyFailed ? WorkStatus::SomeLeftOut : WorkStatus::AllDone;
    outcome.Packed = int(packed.size());
    return outcome;
}

} // namespace varnhold
