#pragma once

#include "compose/CompositionFile.h"
#include "window/core/StartupReport.h"

#include <QString>
#include <QStringList>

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

// The box's lines about the names in the file's "parts" that no part of the catalogue has
// ("Hed"): what the file meant for them is not drawn. Names cut to nameLength; empty when none.
QString UnknownPartsText(const QString& compositionPath, const QStringList& unknownParts, int nameLength);
// The texts that are not empty, a blank line between them.
QString JoinedLines(const QStringList& texts);

} // namespace varnhold
