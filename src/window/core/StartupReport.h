#pragma once

#include "platform/core/ShownText.h"
#include "library/StartupProblem.h"

#include <QString>

#include <vector>

namespace varnhold {

// How many problems the start-up box lists before "and N more": two lines each, so the box stays
// well inside the smallest screen Varnhold runs on, however many files could not be read.
constexpr int StartupProblemsListed = 10;
// The longest path the box shows; longer ones lose their middle to "…".
constexpr int StartupReportLineLength = ShownNameLength;
// The longest message the box shows, cut the same way: twice a path's, so that a message of our
// own words whole, with a name in it of a common length, keeps the sizes and the rule it states at
// its end ("… is 20 × 24 pixels; a variant of this library is 832 × 1344 (the whole sheet) or …").
constexpr int StartupReportMessageLength = 2 * ShownNameLength;

// The start-up box's text: what start-up could not read, the first `listed` problems each with
// its path, then "and N more" when there were more; empty when there was none.
QString StartupReportSummary(const std::vector<StartupProblem>& problems, int listed = StartupProblemsListed);

// The whole report, every problem with its path in full, for the box's details, where the artist
// can scroll through it and copy it; empty when there was no problem.
QString StartupReportText(const std::vector<StartupProblem>& problems);

} // namespace varnhold
