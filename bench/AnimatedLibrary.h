#pragma once

#include <QString>

namespace varnhold::bench {

// Writes an animated library under libraryFolder: a library.json of tile × tile cells with a walk
// of 4 frames and an idle of 2, each facing down, left, right and up (8 rows of 4 columns), and
// the eleven part folders with variantsPerPart sheets each, every cell a figure of random colours
// inside random white margins, the same from the same seed.
void GenerateAnimatedLibrary(const QString& libraryFolder, int variantsPerPart, int tile);

} // namespace varnhold::bench
