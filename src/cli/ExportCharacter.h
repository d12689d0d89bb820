#pragma once

#include "cli/ExportCommand.h"
#include "compose/Composition.h"
#include "sheets/AnimationMetadata.h"
#include "strips/PartStrips.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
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

// Where each composition's sheet goes, as PlanExport plans tiles, every sheet a PNG: -o with no
// extension gets ".png", and --out-dir writes NAME.png. A sheet asked for as a bitmap (--format
// bmp, or -o ending in .bmp) throws UsageError, as does a metadata file that would be written over
// a composition or where the credits go.
std::vector<ExportJob> PlanCharacterExport(const CommandLine& command);

// Composes the character's whole sheet and writes it and its metadata files, each whole or not at
// all: all are written beside their targets first and moved into place only when every one is
// complete. At a scale above 1 the sheet's every pixel is a scale × scale block, and the metadata
// gives the scaled cells. Throws Error naming the file that failed.
void ExportCharacter(const Composition& composition, const PartStrips& strips, const LibraryLayout& layout,
                     const LibraryPalettes& palettes, const CharacterFiles& files, int scale = 1);

// What exporting one character came to: the composition written, or why it was not.
struct CharacterExported {
    std::optional<Composition> Written;
    QString Failure;
};

// Exports the character of every job on every core, each as ExportCharacter does with the metadata
// formats asked for; read gives a job's composition (throwing Error when it cannot). Each core
// holds one character's sheet at a time, so a cast of thousands costs no more memory than a few
// sheets. Returns what became of each job, in the order of jobs.
std::vector<CharacterExported> ExportCharacters(const std::vector<ExportJob>& jobs,
                                                const std::function<Composition(const ExportJob&)>& read,
                                                const PartStrips& strips, const LibraryLayout& layout,
                                                const LibraryPalettes& palettes,
                                                const std::vector<AnimationMetaFormat>& formats, int scale = 1);

} // namespace varnhold
