#include "document/LibraryAtStart.h"

#include "animation/LibraryLayout.h"
#include "compose/RandomDraw.h"
#include "reading/ReadParts.h"

namespace varnhold {

LibraryAtStart ReadLibraryAtStart(const QString& libraryFolder)
{
    LibraryAtStart contents;
    contents.File = ReadLibraryFile(libraryFolder);
    const LibraryFile& file = contents.File;
    contents.Problems = file.LayoutProblems;
    const std::vector<StartupProblem> partProblems =
        LoadPartStrips(contents.Strips, libraryFolder, file.Layout ? &*file.Layout : nullptr);
    contents.Problems.insert(contents.Problems.end(), partProblems.begin(), partProblems.end());
    contents.Palettes = ReadLibraryPalettes(libraryFolder, contents.Problems);
    // A background that cannot be read is one more thing to report; the views then do without.
    const BackgroundRead background = ReadBackground(libraryFolder);
    contents.Background = PrepareSceneBackground(background.Pixels);
    contents.Problems.insert(contents.Problems.end(), background.Problems.begin(), background.Problems.end());
    // Rules the parts as read cannot meet are told once here; Random leaves them out each time.
    contents.Problems.insert(contents.Problems.end(), file.RuleProblems.begin(), file.RuleProblems.end());
    contents.Rules =
        RulesTheLibraryCanMeet(file.Rules, contents.Strips, libraryFolder + LibraryLayoutFileName, contents.Problems);
    return contents;
}

} // namespace varnhold
