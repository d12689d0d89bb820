#pragma once

#include <QString>
#include <QStringList>

namespace varnhold {

// The folders the user manual may be in, first found first: installed beside the program, as
// ../share/doc/varnhold/ from the folder it runs from, or docs/ beside a program run from its
// build folder.
QStringList UserManualFolders(const QString& executableFolder);
// The manual's first page (index.md) in the first of those folders that holds it; empty when
// none does.
QString FindUserManual(const QString& executableFolder);

} // namespace varnhold
