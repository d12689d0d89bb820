#pragma once

#include "compose/CompositionFile.h"
#include "window/core/StartupReport.h"

#include <QString>

#include <vector>

namespace varnhold {

// The box shown when an opened composition names variants its part folders do not hold. Its
// text: which file, then "Part: variant" for the first `listed` of them, one line each and cut to
// fit, then "and N more" when there were more; empty when nothing is missing. The names come from
// a file anyone may have written, so they are never shown as they stand.
QString MissingVariantsSummary(const QString& compositionPath, const std::vector<MissingVariant>& missing,
                               int listed = StartupProblemsListed);
// Every missing variant, for the box's details.
QString MissingVariantsText(const QString& compositionPath, const std::vector<MissingVariant>& missing);

} // namespace varnhold
