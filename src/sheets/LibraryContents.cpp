#include "sheets/LibraryContents.h"

#include "animation/LibraryLayout.h"
#include "compose/RandomDraw.h"

namespace varnhold {

LibraryContents ReadLibraryContents(const QString& folder)
{
    LibraryContents library;
    library.Folder = folder;
    LoadPartStrips(library.Strips, folder);
    library.Palettes = ReadLibraryPalettes(folder, library.PaletteProblems);
    library.Rules = RulesTheLibraryCanMeet(ReadRandomRules(folder, library.RuleProblems), library.Strips,
                                           folder + LibraryLayoutFileName, library.RuleProblems);
    return library;
}

} // namespace varnhold
