#pragma once

#include "cli/ExportCommand.h"
#include "sheets/CharacterExport.h"

#include <functional>
#include <optional>
#include <vector>

namespace varnhold {

// Where each composition's sheet goes, as PlanExport plans tiles, every sheet a PNG: -o with no
// extension gets ".png", and --out-dir writes NAME.png. A sheet asked for as a bitmap (--format
// bmp, or -o ending in .bmp) throws UsageError, as does a metadata file that would be written over
// a composition or where the credits go.
std::vector<ExportJob> PlanCharacterExport(const CommandLine& command);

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
