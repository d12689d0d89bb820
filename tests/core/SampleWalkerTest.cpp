#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "strips/PartStrips.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The sample walker, drawn by assets/draw_walker.py, reads without a single problem: its file is
// good, its Points.png marks both hands in every drawn frame, and six parts hold four variants
// each, whole sheets of 4 × 25 cells of 32 × 32 or one-cell pictures that follow a hand.
TEST(SampleWalker, ReadsAsAnAnimatedLibraryWithoutAProblem)
{
    const QString folder = QStringLiteral(VARNHOLD_SOURCE_DIR "/assets/walker/");
    std::vector<StartupProblem> problems;
    const std::optional<LibraryLayout> layout = ReadLibraryLayout(folder, problems);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->SheetWidth(), 128);
    EXPECT_EQ(layout->SheetHeight(), 800);
    for (const StartupProblem& problem : problems)
        ADD_FAILURE() << problem.Message.toStdString();
    // Eight directions, three of them the others mirrored.
    EXPECT_EQ(layout->Animations[0].Directions.size(), 8u);
    EXPECT_EQ(layout->Animations[0].Mirrors,
              (std::map<QString, QString>{{"down_right", "down_left"}, {"right", "left"}, {"up_right", "up_left"}}));
    EXPECT_EQ(layout->Attach[Part::ItemRight]->Point, "hand_right");
    PartStrips strips;
    const std::vector<StartupProblem> stripProblems = LoadPartStrips(strips, folder, &*layout);
    for (const StartupProblem& problem : stripProblems)
        ADD_FAILURE() << problem.Path.toStdString() << ": " << problem.Message.toStdString();
    for (Part part : {Part::Head, Part::Torso, Part::Legs, Part::Cloak, Part::ItemLeft, Part::ItemRight}) {
        EXPECT_EQ(strips[part].CellCount(), 5) << int(part);
        EXPECT_EQ(strips[part].CellWidth, 128) << int(part);
    }
}

} // namespace
} // namespace varnhold
