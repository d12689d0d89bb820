#pragma once

#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "libraryfile/RandomRules.h"
#include "palettes/Palettes.h"
#include "strips/PartStrips.h"
#include "library/StartupProblem.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

// The library a sheet or a cast is made from, as read: the window's editor holds it already,
// the command line reads it once. Folder ends in a separator.
struct LibraryContents {
    QString Folder;
    PartStrips Strips;
    LibraryPalettes Palettes;
    // What reading the palettes found amiss, to say why a palette a composition picks is missing.
    std::vector<StartupProblem> PaletteProblems;
    // What building the strips found amiss, to say why a variant a composition picks is missing.
    std::vector<StartupProblem> StripProblems;
    // How an animated library lays out its variants; nothing for a classic library, whose strips
    // hold trimmed pictures rather than aligned sheets.
    std::optional<LibraryLayout> Layout;
    // Why a library.json could not be used, when it could not: the library is then read as a
    // classic one.
    std::vector<StartupProblem> LayoutProblems;
    // How its random characters are drawn, as far as the strips can meet the rules.
    RandomRules Rules;
    // What is wrong with the rules, each left out of Rules.
    std::vector<StartupProblem> RuleProblems;
};

// Reads the library at folder (ending in a separator) for a sheet or a cast made without a window,
// its library.json included. What cannot be read is not yet an error: it becomes one for the
// compositions that pick from it.
LibraryContents ReadLibraryContents(const QString& folder);
// The same with the library file the caller read already. Given only, each strip holds just the
// files of its part named there (LoadPartStrips).
LibraryContents ReadLibraryContents(const QString& folder, LibraryFile file, const PickedFiles* only = nullptr);

} // namespace varnhold
