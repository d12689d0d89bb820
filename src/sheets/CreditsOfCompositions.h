#pragma once

#include "compose/Composition.h"
#include "sheets/Work.h"
#include "strips/PartStrips.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace varnhold {

// The credits file of what the compositions draw, from the library's credits files. A row of
// those that cannot be used is added to problems and never stops the work.
QByteArray CreditsOfCompositions(const QString& libraryFolder, const PartStrips& strips,
                                 const std::vector<Composition>& compositions, WorkProblems& problems);

} // namespace varnhold
