/*
 * Turns one character into a set of files that a game can stack part by part. EncodePaperDolls
 * names the files, composes and encodes each drawn part's sheet in parallel, then builds the text
 * files on one thread from the same list of parts. ExportPaperDolls writes the result to disk. The
 * order of that list carries through to the manifest's layers and the scene's sprites, so it must
 * not be changed on the way.
 */
#include "dolls/PaperDollExport.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "compose/ScaleUp.h"
#include "compose/VariantsUsed.h"
#include "credits/Credits.h"
#include "dolls/PaperDollFiles.h"
#include "dolls/PaperDollManifest.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"
#include "platform/core/ShownText.h"
#include "sheets/AnimationMetadata.h"
#include "sheets/GodotScene.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace varnhold {
namespace {

// Works on its own copy and clears only the other parts' variants. The kept part's palette and
// offset and the composition's ramps stay, so it is drawn with the same choices as in the whole
// character.
Composition Alone(Composition composition, Part part)
{
    for (Part other : AllParts)
        if (other != part)
            composition.Parts[other].Variant.clear();
    return composition;
}

// The grid the sheets are on, as their metadata describes it: a classic library's tile is one
// still frame.
LibraryLayout GridOf(const LibraryLayout* layout, int scale)
{
    // A classic library gets a layout with no animations. At scale 4 its 32×32 tile becomes a
    // 128×128 cell, matching the sheets, which are enlarged by the same scale.
    return (layout ? *layout : LibraryLayout{TileSize, TileSize, {}}).ScaledBy(scale);
}

QString FileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

Image ComposePartAlone(const PartStrips& strips, const LibraryLayout* layout, const Composition& composition,
                       const LibraryPalettes& palettes, Part part)
{
    const Composition alone = Alone(composition, part);
    // The result is unscaled in both branches; EncodePaperDolls enlarges it afterwards.
    if (layout)
        return ComposeSheet(strips, *layout, alone, palettes);
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, alone, palettes);
    return tile;
}

std::vector<std::pair<QString, QByteArray>> EncodePaperDolls(const Composition& composition, const PartStrips& strips,
                                                             const LibraryLayout* layout, const LibraryPalettes& palettes,
                                                             const LibraryCredits& credits, const QString& folder,
                                                             const QString& name, int scale)
{
    const PaperDollFiles files = PaperDollFilesOf(folder, name, DrawnParts(composition, strips));
    // Checked before any composing, so that a character without drawn parts fails at once instead
    // of giving a manifest and scene with nothing in them.
    if (files.Parts.empty())
        throw Error(QCoreApplication::translate("varnhold::Dolls", "%1 draws no part: it has no paper dolls to write")
                        .arg(ShownName(name)),
                    folder);
    const LibraryLayout grid = GridOf(layout, scale);

    // Each part composed and encoded on a core of its own: the sheets share nothing but what they
    // read.
    std::vector<QByteArray> sheets(files.Parts.size());
    // blockingMap hands over elements, not positions, so it is given the positions 0, 1, 2 and so
    // on. Each call then writes only to its own slot in sheets or failures, which needs no lock as
    // neither vector changes size meanwhile.
    std::vector<std::size_t> indexes(files.Parts.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    std::vector<std::optional<Error>> failures(files.Parts.size());
    QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
        const PaperDollPart& part = files.Parts[index];
        try {
            sheets[index] = EncodeSheetPng(ScaledUp(ComposePartAlone(strips, layout, composition, palettes, part.Of), scale),
                                           part.Sheet);
        } catch (const Error& error) {
            // Kept for the calling thread to throw, so that the Error arrives there as itself
            // rather than having to pass through QtConcurrent.
            failures[index] = error;
        }
    });
    // blockingMap has returned, so every slot is final. If several parts failed, the first in part
    // order is thrown, whichever thread finished first.
    for (const std::optional<Error>& failure : failures)
        if (failure)
            throw *failure;

    std::vector<std::pair<QString, QByteArray>> contents;
    std::vector<PaperDollLayer> layers;
    std::vector<GodotSpriteNode> sprites;
    // Every sprite is given this one animation name, so that the parts start on the same
    // animation.
    const QString firstAnimation = FirstAnimationName(grid);
    for (std::size_t index = 0; index < files.Parts.size(); ++index) {
        const PaperDollPart& part = files.Parts[index];
        const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral(VARNHOLD_VERSION), FileName(part.Sheet)};
        // Sheets are picked by index, not by order of completion, so each PNG stays with its own
        // part's path.
        contents.push_back({part.Sheet, sheets[index]});
        contents.push_back({part.Frames, EncodeGodotSpriteFrames(grid, meta)});
        const PartChoice& choice = composition.Parts[part.Of];
        // Files are referred to by bare name, without the folder, so the set can be moved
        // together. Credits are looked up by part and variant, since each variant may have its
        // own.
        layers.push_back({part.Of, choice, FileName(part.Sheet), FileName(part.Frames), credits.Of(part.Of, choice.Variant)});
        // Every part stands where the others do: the library's origin on the node.
        sprites.push_back({PartName(part.Of), FileName(part.Frames), firstAnimation, GodotOriginOffset(grid)});
    }
    contents.push_back({files.Manifest, EncodePaperDollManifest(name, grid, scale, layers, composition.Ramps, FileName(files.Scene))});
    contents.push_back({files.Scene, EncodeGodotScene(name, sprites)});
    return contents;
}

PaperDollFiles ExportPaperDolls(const Composition& composition, const PartStrips& strips, const LibraryLayout* layout,
                                const LibraryPalettes& palettes, const LibraryCredits& credits, const QString& folder,
                                const QString& name, int scale)
{
    // All the bytes are made before WriteFilesReplacing is called, so an Error in composing or
    // encoding leaves the disk untouched.
    WriteFilesReplacing(EncodePaperDolls(composition, strips, layout, palettes, credits, folder, name, scale),
                        LinkAtPath::Replaced);
    // Worked out again from the same arguments as in EncodePaperDolls, so the paths are the ones
    // just written.
    return PaperDollFilesOf(folder, name, DrawnParts(composition, strips));
}

} // namespace varnhold
