#pragma once

#include <QString>

#include <vector>

namespace varnhold::bench {

// The folder holding one generated library per size ("10/", "100/", ...), from --library=FOLDER
// among the arguments Google Benchmark left over. Exits with a usage message when missing.
QString LibraryRootFromArguments(int argc, char** argv, const char* usage);

// The folder of the library with n variants per part, ending in a separator.
QString LibraryFolder(const QString& root, int n);

// The library sizes present under root, smallest first.
std::vector<int> LibrarySizes(const QString& root);

} // namespace varnhold::bench
