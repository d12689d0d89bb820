/*
 * Exports one composed character as a PNG sheet with metadata files beside it. CharacterFilesOf
 * settles the paths and ExportCharacter fills them: it checks the frame count, composes and
 * enlarges the sheet, encodes the metadata from a layout scaled alike, and writes everything in
 * one call at the end. All contents are encoded in memory before that call, so an error while
 * encoding leaves the files on disk as they were.
 */
#include "sheets/CharacterExport.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/ScaleUp.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"
#include "sheets/GodotScene.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace varnhold {
namespace {

// The frames the sheet's metadata lists: each row's animation's, row by row.
long long FrameCount(const LibraryLayout& layout)
{
    // Rows need not be equally long: four rows of 4 frames and one of 6 make 22, not the 5 x 6 =
    // 30 of a full grid.
    long long frames = 0;
    for (int row = 0; row < layout.RowCount(); ++row)
        frames += layout.AnimationOfRow(row).Frames;
    return frames;
}

} // namespace

QStringList CharacterFiles::All() const
{
    QStringList all{Sheet};
    for (const auto& [format, path] : Meta)
        all << path;
    return all;
}

CharacterFiles CharacterFilesOf(const QString& sheetPath, const std::vector<AnimationMetaFormat>& formats)
{
    // The suffix is what follows the last dot of the file name, whatever dots the folders have:
    // hero.v2.png has the stem hero.v2, and its JSON is hero.v2.json. The extra 1 takes off the
    // dot.
    const QString suffix = QFileInfo(sheetPath).suffix();
    const QString stem = suffix.isEmpty() ? sheetPath : sheetPath.chopped(suffix.size() + 1);
    CharacterFiles files{sheetPath, {}};
    // No formats asked for means JSON alone. Meta can be longer than formats: JSON and Godot
    // together give .json, .tres and .tscn.
    for (AnimationMetaFormat format : formats.empty() ? std::vector{AnimationMetaFormat::Json} : formats) {
        files.Meta.push_back({format, stem + QLatin1Char('.') + Extension(format)});
        // The SpriteFrames come with a scene that plays them: what Godot opens and runs.
        if (format == AnimationMetaFormat::Godot)
            files.Meta.push_back({AnimationMetaFormat::GodotScene, stem + QStringLiteral(".tscn")});
    }
    return files;
}

void ExportCharacter(const Composition& composition, const PartStrips& strips, const LibraryLayout& layout,
                     const LibraryPalettes& palettes, const CharacterFiles& files, int scale,
                     const std::vector<std::pair<QString, QByteArray>>& besides)
{
    // Tested before ComposeSheet, so that a character over the limit costs no picture. The scale
    // plays no part in it.
    if (const long long frames = FrameCount(layout); frames > MaxCharacterFrames)
        throw Error(QCoreApplication::translate(
                        "varnhold::Sheets",
                        "%1 is not written: a character of this library is %2 frames (%3 rows of up to %4), "
                        "and a character's sheet holds at most %5; give the library file fewer animations, "
                        "directions or frames")
                        .arg(files.Sheet)
                        .arg(frames)
                        .arg(layout.RowCount())
                        .arg(layout.ColumnCount())
                        .arg(MaxCharacterFrames),
                    files.Sheet);
    const Image sheet = ScaledUp(ComposeSheet(strips, layout, composition, palettes), scale);
    // The metadata describes the sheet as written: its cells are the scaled tiles.
    const LibraryLayout scaled = layout.ScaledBy(scale);
    // The picture is named without its folder, since the metadata lies beside it.
    const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral(VARNHOLD_VERSION), QFileInfo(files.Sheet).fileName()};
    std::vector<std::pair<QString, QByteArray>> contents{{files.Sheet, EncodeSheetPng(sheet, files.Sheet)}};
    for (const auto& [format, path] : files.Meta) {
        switch (format) {
        case AnimationMetaFormat::Json: contents.push_back({path, EncodeAnimationJson(scaled, meta)}); break;
        case AnimationMetaFormat::Godot: contents.push_back({path, EncodeGodotSpriteFrames(scaled, meta)}); break;
        case AnimationMetaFormat::Tiled:
            contents.push_back({path, EncodeTiledTileset(scaled, meta, QFileInfo(files.Sheet).completeBaseName())});
            break;
        case AnimationMetaFormat::GodotScene: {
            // The scene lies beside its SpriteFrames, which it names by file name alone.
            const auto godot = std::find_if(files.Meta.begin(), files.Meta.end(),
                                            [](const auto& meta) { return meta.first == AnimationMetaFormat::Godot; });
            // CharacterFilesOf adds both Godot files together. For a list with the scene alone,
            // the name comes from the scene's own: hero.tscn plays hero.tres.
            const QString frames = godot != files.Meta.end() ? QFileInfo(godot->second).fileName()
                                                             : QFileInfo(path).completeBaseName() + QStringLiteral(".tres");
            // The offset comes from the scaled layout, to match the enlarged cells.
            const GodotSpriteNode sprite{QFileInfo(files.Sheet).completeBaseName(), frames, FirstAnimationName(scaled),
                                         GodotOriginOffset(scaled)};
            contents.push_back({path, EncodeGodotScene(sprite.Name, {sprite})});
            break;
        }
        }
    }
    // The caller's own files go after the sheet and its metadata, into the same write.
    contents.insert(contents.end(), besides.begin(), besides.end());
    WriteFilesReplacing(contents, LinkAtPath::Replaced);
}

} // namespace varnhold
