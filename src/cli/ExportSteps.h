#pragma once

#include "animation/LibraryLayout.h"
#include "cli/CommandLine.h"
#include "compose/Composition.h"
#include "strips/PartStrips.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace varnhold {

class LibraryCredits;

// How a command hands a message to the artist: Report with the command's prefix.
using Reporter = std::function<void(const QString&)>;

// The library's layout as ReadLibraryLayout reads it, each problem it finds handed to report.
std::optional<LibraryLayout> ReadLayoutReporting(const QString& libraryFolder, const Reporter& report);

// A file written into a part folder is one more variant of that part the next time the library is
// read. The artist may mean it, so it is written, but never without a word: a warning to report
// for the first of files in each part folder of the library.
void WarnOfPartFolders(const QStringList& files, const QString& libraryFolder, const Reporter& report);

// Refuses --credits, when given, before anything is written: its folder must be one to write in,
// and the file none the command reads. Throws UsageError or Error.
void CheckCreditsOutput(const CommandLine& command, const QString& libraryFolder);

// Writes the --credits file, when given, of the variants the compositions exported draw, the
// library's credits read anew (their problems handed to report). Returns false once a failure to
// write it is reported.
bool WriteCreditsOutput(const CommandLine& command, const QString& libraryFolder, const PartStrips& strips,
                        const std::vector<Composition>& exported, const Reporter& report);

// As above, of credits already read (and their problems reported then).
bool WriteCreditsOutput(const CommandLine& command, const LibraryCredits& credits, const PartStrips& strips,
                        const std::vector<Composition>& exported, const Reporter& report);

} // namespace varnhold
