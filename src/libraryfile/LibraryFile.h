#pragma once

#include "animation/LibraryLayout.h"
#include "library/StartupProblem.h"
#include "libraryfile/RandomRules.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

// A library's library.json as one reading of it finds it: how the variants are laid out and how
// random characters are drawn, each with what was wrong with it. Whatever reads the library (the
// first reading, every reload, each command) opens the file once into this value and hands it on
// whole, so that what the file says changes everywhere at once.
struct LibraryFile {
    // Nothing for a classic library, or for one whose file breaks a rule of the layout, which
    // LayoutProblems then names: the library is read as a classic one until the file is mended.
    std::optional<LibraryLayout> Layout;
    std::vector<StartupProblem> LayoutProblems;
    // The rules as the file writes them, whatever the parts hold; a broken rule is left out and
    // named in RuleProblems.
    RandomRules Rules;
    std::vector<StartupProblem> RuleProblems;
};

// Reads the library.json under libraryFolder (which ends in a separator). A library without one
// gives an empty value and no problem. Touches nothing but the file, so it may run on any thread.
LibraryFile ReadLibraryFile(const QString& libraryFolder);

// Only the layout of ReadLibraryFile, with its problems added to problems: for what reads no rules.
std::optional<LibraryLayout> ReadLibraryLayout(const QString& libraryFolder, std::vector<StartupProblem>& problems);

} // namespace varnhold
