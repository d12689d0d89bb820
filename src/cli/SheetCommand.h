#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "sheets/SheetFiles.h"

class QTextStream;

namespace varnhold {

// The compositions the arguments name, in order: a file as it is; a folder, every ".varnhold"
// file in it (letter case ignored, not in its subfolders) in natural order, as a file manager
// sorts them; "@LIST", every line of the file LIST that is not blank (CR LF or LF), each a file
// or a folder as above, read relative to the current folder. A cast of a million characters is
// too many arguments for any shell: these name it in one. Throws UsageError for a list that
// cannot be read and for a folder or list that names no composition.
QStringList CompositionsNamed(const QStringList& arguments);

// The sheet's files: -o's name, ".png" added when it has none, and the metadata and credits
// beside it. Throws UsageError when -o names another kind of file (a sheet is a PNG), or when a
// file of the sheet would be written over one of the compositions.
SheetFiles PlanSheet(const CommandLine& command);

// Carries out a sheet command: locates and reads the library as export does and packs the
// compositions named into one sheet with its metadata and credits (PackSheet). A composition that
// fails is named and left out; the others are still packed. Every message is written to errors,
// prefixed with "varnhold sheet: ".
ExportStatus RunSheet(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                      QTextStream& errors);

} // namespace varnhold
