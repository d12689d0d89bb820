#pragma once

#include "compose/CompositionFile.h"
#include "window/core/StartupReport.h"

#include <QString>
#include <QStringList>

namespace varnhold {

// The box shown when an opened composition chooses variants or palettes the library does not
// hold. Its text: which file, then "Part: variant", "Part: palette Name" or "ramp Name: palette
// Name" for the first `listed` of them, one line each and cut to fit, then "and N more" when there
// were more; empty when nothing is missing. The names come from a file anyone may have written,
// so they are never shown as they stand.
QString MissingChoicesSummary(const QString& compositionPath, const MissingChoices& missing,
                              int listed = StartupProblemsListed);
// Every missing choice, for the box's details.
QString MissingChoicesText(const QString& compositionPath, const MissingChoices& missing);

// The box's lines about the names in the file's "parts" that no part of the catalogue has
// ("Hed"): what the file meant for them is not drawn. Names cut to nameLength; empty when none.
QString UnknownPartsText(const QString& compositionPath, const QStringList& unknownParts, int nameLength);
// The texts that are not empty, a blank line between them.
QString JoinedLines(const QStringList& texts);

} // namespace varnhold
