#pragma once

#include "cli/CommandLine.h"
#include "compose/Composition.h"
#include "compose/TileFile.h"
#include "strips/PartStrips.h"

namespace varnhold {

struct LibraryPalettes;
class PieceBoxes;

// Refuses the command line's --palette and --ramp choices that the library (at libraryFolder)
// does not offer, blaming the option rather than every composition it would be applied to:
// throws UsageError. An empty NAME, as drawn, is always offered.
void CheckPaletteOptions(const CommandLine& command, const LibraryPalettes& palettes, const QString& libraryFolder);

// Composes the tile of a composition ReadComposableFile (sheets/ComposableFile.h) gave exactly as
// the window does, and writes it to outputPath with WriteTile; returns how many opaque white pixels it wrote as
// (254, 254, 254). boxes were made for strips. Throws Error naming the output; nothing is
// written then. At a scale above 1 every pixel is written as a scale × scale block.
int ExportComposition(const Composition& composition, const PartStrips& strips, const LibraryPalettes& palettes,
                      PieceBoxes& boxes, const QString& outputPath, TileFormat format, int scale = 1);

} // namespace varnhold
