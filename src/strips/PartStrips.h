#pragma once

#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <stop_token>
#include <vector>

namespace varnhold {

// Builds the strip of the part folder (which ends in a separator). Files that cannot be read, and
// a strip of more than maxPixels pixels, are added to problems; they never stop the build.
Strip BuildStrip(const QString& folder, Part part, std::vector<StartupProblem>& problems,
                 long long maxPixels = MaxImagePixels);

// Reads the part's folder under libraryFolder (which ends in a separator) into its strip, as
// LoadPartStrips does for each part: a missing folder is a problem and an empty strip. Once stop
// is requested the reading ends at the next file and what it returns is incomplete, only to be
// thrown away.
Strip LoadPartStrip(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems,
                    const std::stop_token& stop = {});

// Reads the eleven part folders under libraryFolder into strips, on every core, and returns
// everything that could not be read, in catalogue order.
std::vector<StartupProblem> LoadPartStrips(PartStrips& strips, const QString& libraryFolder);

} // namespace varnhold
