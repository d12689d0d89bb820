#include "document/LibraryAtStart.h"

#include "reading/ReadParts.h"

namespace varnhold {

LibraryAtStart ReadLibraryAtStart(const QString& libraryFolder)
{
    LibraryAtStart contents;
    contents.Layout = ReadLibraryLayout(libraryFolder, contents.Problems);
    const std::vector<StartupProblem> partProblems =
        LoadPartStrips(contents.Strips, libraryFolder, contents.Layout ? &*contents.Layout : nullptr);
    contents.Problems.insert(contents.Problems.end(), partProblems.begin(), partProblems.end());
    contents.Palettes = ReadLibraryPalettes(libraryFolder, contents.Problems);
    // A background that cannot be read is one more thing to report; the views then do without.
    const BackgroundRead background = ReadBackground(libraryFolder);
    contents.Background = PrepareSceneBackground(background.Pixels);
    contents.Problems.insert(contents.Problems.end(), background.Problems.begin(), background.Problems.end());
    return contents;
}

} // namespace varnhold
