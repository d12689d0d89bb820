#pragma once

#include "libraryfile/RandomRules.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// The text of a library file (library.json) with its "random" object made to say rules: the
// object's value rewritten in place, or added after the file's last key when there is none;
// every other byte of the file kept, and every key of the "random" object the rules do not name.
// An empty text is a new library file holding the rules alone. Throws Error naming path when the
// text is not a JSON object.
QByteArray WithRandomRules(const QByteArray& libraryFile, const RandomRules& rules, const QString& path);

// Writes rules into the library file of the library under libraryFolder (ending in a separator),
// whole or not at all; a library without one gets one.
void WriteRandomRules(const QString& libraryFolder, const RandomRules& rules);

} // namespace varnhold
