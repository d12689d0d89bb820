#pragma once

#include "libraryfile/LibraryFile.h"
#include "libraryfile/RandomRules.h"
#include "animation/LibraryLayout.h"
#include "compose/SceneBackground.h"
#include "library/StartupProblem.h"
#include "palettes/Palettes.h"
#include "strips/PartStrips.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

// Everything the editor draws from, as its first reading of the library folder finds it.
struct LibraryAtStart {
    PartStrips Strips;
    LibraryPalettes Palettes;
    SceneBackground Background;
    // Its library.json: how the variants are laid out and the rules as the file writes them.
    LibraryFile File;
    // The rules as the parts read can meet them.
    RandomRules Rules;
    // Everything that could not be read, in the order it was met: the library file's problems
    // among them.
    std::vector<StartupProblem> Problems;
};

// Reads the part folders, the palettes and the background under libraryFolder (which ends in a
// separator). Touches nothing but the files, so it may run on any thread.
LibraryAtStart ReadLibraryAtStart(const QString& libraryFolder);

} // namespace varnhold
