#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "strips/PartStrips.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The sample walker, drawn by assets/draw_walker.py, reads without a single problem: its file is
// good and every variant is a whole sheet of 4 × 9 cells of 32 × 32.
TEST(SampleWalker, ReadsAsAnAnimatedLibraryWithoutAProblem)
{
    const QString folder = QStringLiteral(VARNHOLD_SOURCE_DIR "/assets/walker/");
    std::vector<StartupProblem> problems;
    const std::optional<LibraryLayout> layout = ReadLibraryLayout(folder, problems);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->SheetWidth(), 128);
    EXPECT_EQ(layout->SheetHeight(), 288);
    PartStrips strips;
    const std::vector<StartupProblem> stripProblems = LoadPartStrips(strips, folder, &*layout);
    for (const StartupProblem& problem : stripProblems)
        ADD_FAILURE() << problem.Path.toStdString() << ": " << problem.Message.toStdString();
    for (Part part : {Part::Head, Part::Torso, Part::Legs}) {
        EXPECT_EQ(strips[part].CellCount(), 4) << int(part);
        EXPECT_EQ(strips[part].CellWidth, 128) << int(part);
    }
}

} // namespace
} // namespace varnhold
