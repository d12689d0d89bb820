#pragma once

#include "compose/Composition.h"
#include "strips/PartStrips.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QTextStream;

namespace varnhold {

// The credits file of what the compositions draw, from the library's credits files. A row of
// those that cannot be used is written to errors, after prefix, and never stops the command.
QByteArray CreditsOfCompositions(const QString& libraryFolder, const PartStrips& strips,
                                 const std::vector<Composition>& compositions, const QString& prefix,
                                 QTextStream& errors);

} // namespace varnhold
