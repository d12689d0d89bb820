#pragma once

#include "compose/Composition.h"
#include "sheets/AnimationMetadata.h"
#include "strips/PartStrips.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace varnhold {

struct LibraryLayout;
struct LibraryPalettes;

// The files one animated character is written to: its sheet, a PNG, and beside it each metadata
// file, named as the sheet with the format's extension.
struct CharacterFiles {
    QString Sheet;
    std::vector<std::pair<AnimationMetaFormat, QString>> Meta;

    QStringList All() const;
};

// The files of the sheet at sheetPath with the metadata formats asked for (JSON alone when none).
CharacterFiles CharacterFilesOf(const QString& sheetPath, const std::vector<AnimationMetaFormat>& formats);

// The most frames a character's sheet may hold, rows × frames as the library file lays them out:
// past it the metadata alone runs to tens of megabytes (a frame of JSON is about 500 bytes), more
// than an engine loads at its start, for a library file of a few kilobytes.
constexpr int MaxCharacterFrames = 16384;

// Composes the character's whole sheet and writes it and its metadata files, each whole or not at
// all: all are written beside their targets first and moved into place only when every one is
// complete. At a scale above 1 the sheet's every pixel is a scale × scale block, and the metadata
// gives the scaled cells. besides are more files, with their bytes, written and moved into place
// with these, whole or not at all together. Throws Error naming the file that failed, or the sheet,
// before anything is composed, when the layout has more than MaxCharacterFrames frames.
void ExportCharacter(const Composition& composition, const PartStrips& strips, const LibraryLayout& layout,
                     const LibraryPalettes& palettes, const CharacterFiles& files, int scale = 1,
                     const std::vector<std::pair<QString, QByteArray>>& besides = {});

} // namespace varnhold
