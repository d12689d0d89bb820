#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace varnhold {

// Refuses to write tiles onto anything an export reads: the compositions given, and every
// variant, background, palette, credits and library file (library.json) the library under libraryFolder (ending in a
// separator) holds. Each output is taken as the system would reach it, through every link (a link
// named as the output, a linked folder on the way), and compared with each of those files as the
// file it is, not by name. The first match throws Error naming both paths, and what was to be
// written (written, "The tile" unless said), before anything is written; an output that does not
// exist yet is refused where the library would read it (a palette in a Palettes folder, a credits
// file in the root or a part folder, library.json in the root). Every Palettes folder counts, in any letter case, not only
// the one read. What it costs does not grow with the library: the output is compared with the
// library's folders, and only the one file it is there is looked at; only an output that other
// names lead to (a hard link) is compared with every file the library reads.
void RefuseWritingOverWhatIsRead(const QStringList& outputs, const QStringList& compositions,
                                 const QString& libraryFolder,
                                 const QString& written = QCoreApplication::translate("varnhold::Reading", "The tile"));

} // namespace varnhold
