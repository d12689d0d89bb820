#pragma once

#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "cli/CommandLine.h"
#include "compose/Composition.h"
#include "library/StartupProblem.h"
#include "palettes/Palettes.h"
#include "sheets/ComposableFile.h"
#include "strips/PartStrips.h"

#include <QString>
#include <QStringList>

class QTextStream;

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace varnhold {

class LibraryCredits;

// How a command hands a message to the artist: Report with the command's prefix.
using Reporter = std::function<void(const QString&)>;

// The library's file as ReadLibraryFile reads it, each problem of its layout handed to report.
LibraryFile ReadLibraryFileReporting(const QString& libraryFolder, const Reporter& report);
// Only its layout.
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

// What an export's compositions are composed from, read once for all of them. What cannot be read
// is not yet an error: it becomes one for the compositions that pick from it.
struct ExportSources {
    PartStrips Strips;
    LibraryPalettes Palettes;
    std::vector<StartupProblem> PaletteProblems;
    // What building the strips found amiss, to say why a variant a composition picks is missing.
    std::vector<StartupProblem> StripProblems;
    // Each composition file read before the library, when it was, by its path as given.
    std::map<QString, CompositionRead> CompositionsRead;
};

// Reads each of paths once, in order, into CompositionsRead; picked is what they pick. An animated
// library's variants are whole sheets, many times a tile's pixels, of which a character draws one
// a part: only those picked need be read.
void ReadCompositionsFirst(const QStringList& paths, ExportSources& sources, PickedFiles& picked);

// Reads the library's strips (laid out by layout when given; of the picked variants only when
// picked is given) and palettes, and holds --palette and --ramp to those palettes: false once
// what they name and the library lacks is told on errors.
bool ReadLibraryForExport(const CommandLine& command, const QString& libraryFolder, const LibraryLayout* layout,
                          const PickedFiles* picked, ExportSources& sources, QTextStream& errors);

// The composition read first from path, to be composed with the command's palette choices; throws
// Error as ComposableOf does.
Composition ComposableOfRead(const CommandLine& command, const ExportSources& sources, const QString& libraryFolder,
                             const QString& path);

} // namespace varnhold
