#pragma once

#include "cli/ExportCommand.h"
#include "sheets/CharacterExport.h"

#include <vector>

namespace varnhold {

// Where each composition's sheet goes, as PlanExport plans tiles, every sheet a PNG: -o with no
// extension gets ".png", and --out-dir writes NAME.png. A sheet asked for as a bitmap (--format
// bmp, or -o ending in .bmp) throws UsageError, as does a metadata file that would be written over
// a composition or where the credits go.
std::vector<ExportJob> PlanCharacterExport(const CommandLine& command);

} // namespace varnhold
