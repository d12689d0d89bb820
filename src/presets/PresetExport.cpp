/*
 * Composes characters into the files of an engine preset and writes them in one go. ExportPreset
 * checks the number of characters, gets the targets from PresetFilesOf and refuses any that is a
 * folder, all before drawing. Each image is then composed, scaled up and encoded as PNG bytes kept
 * in memory, so an Error in any of these steps comes before the first file is written.
 */
#include "presets/PresetExport.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/ScaleUp.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"
#include "presets/RpgMakerCharacter.h"

#include <QCoreApplication>

#include <utility>

namespace varnhold {
namespace {

// The row's frames side by side, as GameMaker's importer splits a NAME_stripN.png.
Image ComposeStrip(const Composition& composition, const PartStrips& strips, const LibraryLayout& layout,
                   const LibraryPalettes& palettes, int row)
{
    // Four frames of a tile 32 wide make a strip of 128, with frame 2 starting at x 64. One frame
    // picture serves all columns, so each is copied into the strip before the next is composed.
    const int frames = layout.AnimationOfRow(row).Frames;
    Image strip(layout.TileWidth * frames, layout.TileHeight);
    Image frame(layout.TileWidth, layout.TileHeight);
    for (int column = 0; column < frames; ++column) {
        ComposeFrame(frame, strips, layout, composition, palettes, row, column);
        strip.CopyRect(column * layout.TileWidth, 0, frame, frame.Bounds());
    }
    return strip;
}

} // namespace

void ExportPreset(EnginePreset preset, const std::vector<Composition>& characters, const PartStrips& strips,
                  const LibraryLayout& layout, const LibraryPalettes& palettes, const QString& output, int scale)
{
    // GameMaker's strips are one character's; an RPG Maker sheet holds one to eight.
    const std::size_t most = preset == EnginePreset::GameMaker ? 1 : RpgMakerSheetCharacters;
    // Refusing an empty list here is also what makes characters.front() valid further down.
    if (characters.empty() || characters.size() > most)
        throw Error(
            QCoreApplication::translate("varnhold::Presets", "%1 is not written: it holds 1 to %2 characters, not %3")
                .arg(WhatPresetWrites(preset))
                .arg(most)
                .arg(characters.size()),
            output);
    // Throws for a layout the preset cannot draw, so the drawing below can rely on the layout
    // being suitable.
    const QStringList files = PresetFilesOf(preset, output, layout, int(characters.size()));
    for (const QString& file : files)
        if (DirectoryExists(file))
            throw Error(QCoreApplication::translate("varnhold::Presets", "%1 is not written: %2 is a folder")
                            .arg(WhatPresetWrites(preset), file),
                        file);
    std::vector<std::pair<QString, QByteArray>> contents;
    switch (preset) {
    case EnginePreset::RpgMaker:
        // For this preset PresetFilesOf gives exactly one name, however many characters the sheet
        // holds.
        contents.push_back({files.constFirst(), EncodeSheetPng(ScaledUp(ComposeRpgMakerSheet(characters, strips, layout,
                                                                                             palettes),
                                                                        scale),
                                                               files.constFirst())});
        break;
    case EnginePreset::GameMaker:
        // The index of a file is also its row of the sheet, because PresetFilesOf lists one file
        // for each row in the layout's order.
        for (int row = 0; row < int(files.size()); ++row)
            contents.push_back({files[row], EncodeSheetPng(ScaledUp(ComposeStrip(characters.front(), strips, layout,
                                                                                 palettes, row),
                                                                    scale),
                                                           files[row])});
        break;
    }
    // Every file complete beside its target before any is moved into place: a game's build never
    // finds half a character's strips replaced.
    WriteFilesReplacing(contents, LinkAtPath::Replaced);
}

} // namespace varnhold
