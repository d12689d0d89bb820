#pragma once

#include "cli/CommandLine.h"
#include "compose/TileFile.h"
#include "strips/PartStrips.h"

namespace varnhold {

struct LibraryPalettes;

// Reads one composition file, composes its tile over the library's strips (loaded from
// libraryFolder) exactly as the window does, and writes the tile to outputPath with WriteTile;
// returns how many opaque white pixels it wrote as (254, 254, 254). A file that is not a
// composition, or one that picks a variant the library does not hold, throws Error naming the
// composition file (and the variant), and nothing is written. The command line's --palette and
// --ramp choose over what the file says; a palette the library does not offer is refused the
// same way as a missing variant.
int ExportComposition(const PartStrips& strips, const LibraryPalettes& palettes, const CommandLine& command,
                      const QString& libraryFolder, const QString& compositionPath, const QString& outputPath,
                      TileFormat format);

} // namespace varnhold
