#pragma once

#include "strips/StartupProblem.h"

#include <QString>

#include <vector>

namespace varnhold {

// The one message that tells the artist what start-up could not read, each problem with its
// path; empty when there was none.
QString StartupReportText(const std::vector<StartupProblem>& problems);

} // namespace varnhold
