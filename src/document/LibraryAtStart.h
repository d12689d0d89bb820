#pragma once

#include "compose/RandomRules.h"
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
    // The rules of its random characters as its library.json writes them.
    RandomRules Rules;
    // How the variants are laid out: nothing for a classic library, or one whose library.json
    // breaks a rule (one of the problems).
    std::optional<LibraryLayout> Layout;
    // Everything that could not be read, in the order it was met.
    std::vector<StartupProblem> Problems;
};

// Reads the part folders, the palettes and the background under libraryFolder (which ends in a
// separator). Touches nothing but the files, so it may run on any thread.
LibraryAtStart ReadLibraryAtStart(const QString& libraryFolder);

} // namespace varnhold
