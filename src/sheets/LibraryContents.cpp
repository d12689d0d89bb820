#include "sheets/LibraryContents.h"

#include "animation/LibraryLayout.h"
#include "compose/RandomDraw.h"
#include "libraryfile/LibraryFile.h"

namespace varnhold {

LibraryContents ReadLibraryContents(const QString& folder)
{
    return ReadLibraryContents(folder, ReadLibraryFile(folder));
}

LibraryContents ReadLibraryContents(const QString& folder, LibraryFile file, const PickedFiles* only)
{
    LibraryContents library;
    library.Folder = folder;
    library.Layout = std::move(file.Layout);
    library.LayoutProblems = std::move(file.LayoutProblems);
    library.RuleProblems = std::move(file.RuleProblems);
    // An animated library's variants are aligned sheets: read as classic pictures they would be
    // trimmed and placed by the catalogue, and every tile drawn from them would be wrong.
    library.StripProblems = LoadPartStrips(library.Strips, folder, library.Layout ? &*library.Layout : nullptr, only);
    library.Palettes = ReadLibraryPalettes(folder, library.PaletteProblems);
    library.Rules =
        RulesTheLibraryCanMeet(file.Rules, library.Strips, folder + LibraryLayoutFileName, library.RuleProblems);
    return library;
}

} // namespace varnhold
