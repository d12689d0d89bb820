#pragma once

#include "credits/Credits.h"
#include "strips/Strip.h"

#include <vector>

namespace varnhold {

// ReadLibraryCredits for the variants the strips hold.
LibraryCredits ReadLibraryCredits(const QString& libraryFolder, const PartStrips& strips,
                                  std::vector<CreditsProblem>& problems);

} // namespace varnhold
