#include "sheets/LibraryContents.h"

namespace varnhold {

LibraryContents ReadLibraryContents(const QString& folder)
{
    LibraryContents library;
    library.Folder = folder;
    LoadPartStrips(library.Strips, folder);
    library.Palettes = ReadLibraryPalettes(folder, library.PaletteProblems);
    return library;
}

} // namespace varnhold
