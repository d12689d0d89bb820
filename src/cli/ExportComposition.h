#pragma once

#include "cli/CommandLine.h"
#include "compose/Composition.h"
#include "compose/TileFile.h"
#include "strips/PartStrips.h"
#include "library/StartupProblem.h"

#include <vector>

#include <QStringList>

namespace varnhold {

struct LibraryPalettes;
class PieceBoxes;

// Reads one composition file to be composed without a window, the command line's --palette and
// --ramp chosen over what it says. A file that is not a composition, one that names a part the
// catalogue does not have ("Hed"), or one that picks a variant or a palette the library (at
// libraryFolder) does not hold, throws Error naming the composition file and what it names: the window would open it with those parts as drawn or
// empty, for the artist to see and mend, but a tile made unattended without them would pass for
// a finished one. A palette the library holds a file of that could not be read is told with
// why, from paletteProblems (what reading the library's palettes found): the file, the line
// and the fault.
Composition ReadComposableFile(const PartStrips& strips, const LibraryPalettes& palettes, const CommandLine& command,
                               const QString& libraryFolder, const QString& compositionPath,
                               const std::vector<StartupProblem>& paletteProblems = {});

// Refuses the command line's --palette and --ramp choices that the library (at libraryFolder)
// does not offer, blaming the option rather than every composition it would be applied to:
// throws UsageError. An empty NAME, as drawn, is always offered.
void CheckPaletteOptions(const CommandLine& command, const LibraryPalettes& palettes, const QString& libraryFolder);

// What the artist is warned of in a composition that is written all the same: each part its nudge
// carries wholly off the tile, so that it is not drawn. One line each, naming compositionPath.
QStringList OffTileWarnings(const Composition& composition, const PartStrips& strips, const QString& compositionPath);

// Composes the tile of a composition ReadComposableFile gave exactly as the window does, and
// writes it to outputPath with WriteTile; returns how many opaque white pixels it wrote as
// (254, 254, 254). boxes were made for strips. Throws Error naming the output; nothing is
// written then.
int ExportComposition(const Composition& composition, const PartStrips& strips, const LibraryPalettes& palettes,
                      PieceBoxes& boxes, const QString& outputPath, TileFormat format);

} // namespace varnhold
