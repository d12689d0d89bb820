#pragma once

#include "platform/core/ShownText.h"
#include "library/StartupProblem.h"

#include <QString>

#include <vector>

namespace varnhold {

// How many problems the start-up box lists before "and N more": two lines each, so the box stays
// well inside the smallest screen Varnhold runs on, however many files could not be read.
constexpr int StartupProblemsListed = 10;
// The longest line the box shows; longer paths and messages lose their middle to "…".
constexpr int StartupReportLineLength = ShownNameLength;

// The start-up box's text: what start-up could not read, the first `listed` problems each with
// its path, then "and N more" when there were more; empty when there was none.
QString StartupReportSummary(const std::vector<StartupProblem>& problems, int listed = StartupProblemsListed);

// The whole report, every problem with its path in full, for the box's details, where the artist
// can scroll through it and copy it; empty when there was no problem.
QString StartupReportText(const std::vector<StartupProblem>& problems);

} // namespace varnhold
