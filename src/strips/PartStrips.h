#pragma once

#include "platform/core/Image.h"
#include "strips/StartupProblem.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace varnhold {

struct PartState;

// One part's variants side by side: cell 0 empty, then each loadable file centred in a cell one
// pixel wider and taller on every side than the largest variant.
struct Strip {
    Image Pixels;
    std::int32_t CellWidth = 0;
};

// Builds the strip of the part folder (which ends in a separator). Files that cannot be read, and
// a strip too large to hold, are added to problems; they never stop the build.
Strip BuildStrip(const QString& folder, int part, std::vector<StartupProblem>& problems);

// Called after each part's strip is in place, before the next part is read.
using PartLoaded = std::function<void(int part)>;

// Reads the eleven part folders under programFolder into state's strips and cell widths, in part
// order, and returns everything that could not be read.
std::vector<StartupProblem> LoadPartStrips(PartState& state, const QString& programFolder,
                                           const PartLoaded& partLoaded = {});

} // namespace varnhold
