#pragma once

#include <QString>
#include <QStringList>

namespace varnhold {

// Refuses to write tiles onto anything an export reads: the compositions given, and every
// variant, background, palette and credits file the library under libraryFolder (ending in a
// separator) holds. Each output is taken as the system would reach it, through every link (a link
// named as the output, a linked folder on the way), and compared with each of those files as the
// file it is, not by name. The first match throws Error naming both paths, and what was to be
// written (written, "The tile" unless said), before anything is written; an output that does not
// exist yet cannot be anything read.
void RefuseWritingOverWhatIsRead(const QStringList& outputs, const QStringList& compositions,
                                 const QString& libraryFolder, const QString& written = QStringLiteral("The tile"));

} // namespace varnhold
