#pragma once

#include "compose/Composition.h"
#include "presets/EnginePreset.h"
#include "strips/PartStrips.h"

#include <vector>

namespace varnhold {

struct LibraryLayout;
struct LibraryPalettes;

// Writes the characters (one, or for RPG Maker up to eight on one sheet) under output as the
// preset lays them out, to the files PresetFilesOf names: every cell the layout's tile, every
// pixel a scale × scale block, transparent where nothing is drawn. The window's Export character
// and the command line's export --preset both write through it. All files are written beside
// their targets first and moved into place only when every one is complete, so a failure leaves
// the files of an earlier export as they were. Throws Error naming the file.
void ExportPreset(EnginePreset preset, const std::vector<Composition>& characters, const PartStrips& strips,
                  const LibraryLayout& layout, const LibraryPalettes& palettes, const QString& output, int scale = 1);

} // namespace varnhold
