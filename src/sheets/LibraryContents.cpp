#include "sheets/LibraryContents.h"

#include "animation/LibraryLayout.h"
#include "compose/RandomDraw.h"

namespace varnhold {

LibraryContents ReadLibraryContents(const QString& folder)
{
    std::vector<StartupProblem> layoutProblems;
    std::optional<LibraryLayout> layout = ReadLibraryLayout(folder, layoutProblems);
    LibraryContents library = ReadLibraryContents(folder, std::move(layout));
    library.LayoutProblems = std::move(layoutProblems);
    return library;
}

LibraryContents ReadLibraryContents(const QString& folder, std::optional<LibraryLayout> layout)
{
    LibraryContents library;
    library.Folder = folder;
    library.Layout = std::move(layout);
    // An animated library's variants are aligned sheets: read as classic pictures they would be
    // trimmed and placed by the catalogue, and every tile drawn from them would be wrong.
    library.StripProblems = LoadPartStrips(library.Strips, folder, library.Layout ? &*library.Layout : nullptr);
    library.Palettes = ReadLibraryPalettes(folder, library.PaletteProblems);
    library.Rules = RulesTheLibraryCanMeet(ReadRandomRules(folder, library.RuleProblems), library.Strips,
                                           folder + LibraryLayoutFileName, library.RuleProblems);
    return library;
}

} // namespace varnhold
