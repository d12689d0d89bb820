#pragma once

#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"

#include <QString>

class QTextStream;

namespace varnhold {

// Carries out export --layers DIR: each NAME.varnhold's paper dolls written to DIR as
// ExportPaperDolls writes them (dolls/PaperDollExport.h), on the grid of its animated sheet, or of
// its tile in a classic library; then the credits when --credits asks for them. DIR must be a
// folder that exists and is none of the library's part folders, where the sheets would be taken
// for variants. Messages go to errors as RunExport writes them.
ExportStatus RunPaperDollExport(const CommandLine& command, const QString& executableFolder,
                                const QString& userDataFolder, QTextStream& errors);

} // namespace varnhold
