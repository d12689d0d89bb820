#pragma once

#include "animation/LibraryLayout.h"
#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace varnhold {

// Builds the strip of the part folder (which ends in a separator). Files that cannot be read, and
// a strip of more than maxPixels pixels, are added to problems; they never stop the build.
Strip BuildStrip(const QString& folder, Part part, std::vector<StartupProblem>& problems,
                 long long maxPixels = MaxStripPixels);

// The same for an animated library, whose variants are aligned sheets of layout's cells: each cell
// of the strip is one variant's whole sheet (CellWidth × layout.SheetHeight()), a one-tile
// variant drawn into every tile of it. A picture of any other size is a problem and takes no cell.
Strip BuildSheetStrip(const QString& folder, Part part, const LibraryLayout& layout,
                      std::vector<StartupProblem>& problems, long long maxPixels = MaxStripPixels);

// Reads the part's folder under libraryFolder (which ends in a separator) into its strip, as
// LoadPartStrips does for each part: a missing folder is a problem and an empty strip. Once stop
// is requested the reading ends at the next file and what it returns is incomplete, only to be
// thrown away. With a layout, the variants are read as aligned sheets (BuildSheetStrip).
Strip LoadPartStrip(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems,
                    const std::stop_token& stop = {}, const LibraryLayout* layout = nullptr);

// Some variant files of each part, by their names within the part folder.
using PickedFiles = PerPart<QSet<QString>>;

// Reads the eleven part folders under libraryFolder into strips, on every core, and returns
// everything that could not be read, in catalogue order. With a layout, the variants are read as
// aligned sheets of its cells. Given only, each strip holds just the files of the part named
// there, in their usual order: what a few characters draw of a library much larger.
std::vector<StartupProblem> LoadPartStrips(PartStrips& strips, const QString& libraryFolder,
                                           const LibraryLayout* layout = nullptr, const PickedFiles* only = nullptr);

} // namespace varnhold
