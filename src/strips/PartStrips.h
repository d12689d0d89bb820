#pragma once

#include "catalogue/Part.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "strips/StartupProblem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace varnhold {

// One part's variants side by side: cell 0 empty, then each loadable file centred in a cell one
// pixel wider and taller on every side than the largest variant.
struct Strip {
    Image Pixels;
    // Width of one cell in pixels; 0 means the part has no loaded variant.
    std::int32_t CellWidth = 0;
    // The file name (within the part folder) each cell was drawn from; empty for cell 0 and for
    // the white cells at the end that folders named like bitmaps leave.
    std::vector<QString> CellFiles;

    int CellCount() const { return int(CellFiles.size()); }
    // The file name of the cell, empty when the cell has none or does not exist.
    QString FileOfCell(int cell) const;
    // The cell drawn from the named file, or 0 when no cell is.
    int CellOfFile(const QString& fileName) const;
};

using PartStrips = PerPart<Strip>;

// Builds the strip of the part folder (which ends in a separator). Files that cannot be read, and
// a strip of more than maxPixels pixels, are added to problems; they never stop the build.
Strip BuildStrip(const QString& folder, Part part, std::vector<StartupProblem>& problems,
                 long long maxPixels = MaxImagePixels);

// Reads the part's folder under programFolder (which ends in a separator) into its strip, as
// LoadPartStrips does for each part: a missing folder is a problem and an empty strip.
Strip LoadPartStrip(const QString& programFolder, Part part, std::vector<StartupProblem>& problems);

// Called after each part's strip is in place, before the next part is read.
using PartLoaded = std::function<void(Part part)>;

// Reads the eleven part folders under programFolder into strips, in catalogue order, and returns
// everything that could not be read.
std::vector<StartupProblem> LoadPartStrips(PartStrips& strips, const QString& programFolder,
                                           const PartLoaded& partLoaded = {});

} // namespace varnhold
