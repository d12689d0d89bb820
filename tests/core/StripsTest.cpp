#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"
#include "strips/ListFiles.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// Asserts that the strip is white everywhere but the given variants, each at its corner.
void ExpectStripHolds(const Image& strip, const std::vector<std::tuple<int, int, Image>>& placed)
{
    Image expected(strip.Width(), strip.Height());
    for (const auto& [x, y, variant] : placed)
        expected.Draw(x, y, variant);
    EXPECT_TRUE(strip == expected);
}

TEST(Strips, VariantsAreCentredInCellsTwoPixelsLargerThanTheLargest)
{
    TempFolder folder;
    const Image a = MakeImage(10, 12, 0x112233);
    const Image b = MakeImage(14, 8, 0x445566, [](int x, int) { return x == 0 ? 0xFFFFFF : 0x445566; });
    const Image c = MakeImage(9, 9, 0x778899);
    WriteBmp(folder.File("a.bmp"), a);
    WriteBmp(folder.File("b.bmp"), b);
    WriteBmp(folder.File("c.bmp"), c);

    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 1, problems);

    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(strip.CellWidth, 16);
    ASSERT_EQ(strip.Pixels.Width(), 64);
    ASSERT_EQ(strip.Pixels.Height(), 14);
    // White pixels of a variant are copied too: b's white first column is in the strip as white.
    ExpectStripHolds(strip.Pixels, {{19, 1, a}, {33, 3, b}, {51, 2, c}});
}

TEST(Strips, OnePixelVariantLandsInTheMiddleOfItsCell)
{
    TempFolder folder;
    WriteBmp(folder.File("dot.bmp"), MakeImage(1, 1, 0x000000));
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 1, problems);
    EXPECT_EQ(strip.CellWidth, 3);
    ASSERT_EQ(strip.Pixels.Width(), 6);
    ASSERT_EQ(strip.Pixels.Height(), 3);
    ExpectStripHolds(strip.Pixels, {{4, 1, MakeImage(1, 1, 0x000000)}});
}

TEST(Strips, EntriesThatAreNotLoadableTakeNoCellButCount)
{
    TempFolder folder;
    WriteBmp(folder.File("1.bmp"), MakeImage(2, 2, 0xFF0000));
    WriteBytes(folder.File("2 broken.bmp"), "BMthis is not a bitmap at all");
    WriteBytes(folder.File("3 short.bmp"), "BM1234");
    WriteBmp(folder.File("4.bmp"), MakeImage(2, 2, 0x00FF00));
    folder.MakeFolder("5 folder.bmp");

    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 3, problems);

    // Five names listed: six cells of 4; the two good files in cells 1 and 2, cells 3 to 5 white.
    EXPECT_EQ(strip.CellWidth, 4);
    EXPECT_EQ(strip.Pixels.Width(), 24);
    ExpectStripHolds(strip.Pixels, {{5, 1, MakeImage(2, 2, 0xFF0000)}, {9, 1, MakeImage(2, 2, 0x00FF00)}});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Part, 3);
    EXPECT_EQ(problems[0].Path, folder.File("2 broken.bmp"));
    EXPECT_EQ(problems[0].Message, "Bitmap image is not valid");
    EXPECT_EQ(problems[1].Path, folder.File("3 short.bmp"));
    EXPECT_EQ(problems[1].Message, "Stream read error");
}

TEST(Strips, EmptyFileTakesAWhiteCellOfItsOwn)
{
    TempFolder folder;
    WriteBytes(folder.File("a empty.bmp"), {});
    WriteBmp(folder.File("b.bmp"), MakeImage(3, 3, 0x0000FF));
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 1, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(strip.CellWidth, 5);
    EXPECT_EQ(strip.Pixels.Width(), 15);
    ExpectStripHolds(strip.Pixels, {{11, 1, MakeImage(3, 3, 0x0000FF)}});
}

TEST(Strips, FolderWithoutBitmapsGivesNoStrip)
{
    TempFolder folder;
    WriteBytes(folder.File("notes.txt"), "hello");
    WriteBytes(folder.File("picture.png"), "png");
    folder.MakeFolder("sub");
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 1, problems);
    EXPECT_TRUE(strip.Pixels.IsEmpty());
    EXPECT_EQ(strip.CellWidth, 0);
    EXPECT_TRUE(problems.empty());

    TempFolder empty;
    EXPECT_EQ(BuildStrip(empty.Path(), 1, problems).CellWidth, 0);
}

TEST(Strips, TooLargeAStripIsRefusedBeforeItIsAllocated)
{
    TempFolder folder;
    // 8 192 pixels wide, so 8 194-wide cells; ten thousand names would ask for 82 million columns.
    WriteBmp(folder.File("wide.bmp"), MakeImage(8192, 1, 0x000000));
    for (int i = 0; i < 9999; ++i)
        folder.MakeFolder(QStringLiteral("f%1.bmp").arg(i));
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), 2, problems);
    EXPECT_TRUE(strip.Pixels.IsEmpty());
    EXPECT_EQ(strip.CellWidth, 0);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].Message.contains("too large")) << problems[0].Message.toStdString();
}

TEST(ListFiles, MatchesBitmapsInAnyCaseIncludingHiddenOnesAndFolders)
{
    TempFolder folder;
    for (const char* name : {"b.BMP", ".hidden.bmp", "a.bmp", "c.Bmp", "d.bmp.txt", "e.png"})
        WriteBytes(folder.File(name), "x");
    folder.MakeFolder("sub.bmp");
    EXPECT_EQ(ListFileNames(folder.Path() + "*.bmp"),
              (QStringList{".hidden.bmp", "a.bmp", "b.BMP", "c.Bmp", "sub.bmp"}));
    EXPECT_EQ(ListFiles(folder.Path() + "*.bmp"), ".hidden.bmp\r\na.bmp\r\nb.BMP\r\nc.Bmp\r\nsub.bmp\r\n");
    EXPECT_EQ(ListFiles(folder.Path() + "*.gif"), "");
}

TEST(ListFiles, OrdersNamesAsAFileManagerDoes)
{
    QStringList names = {"arm10.bmp", "Arm2.bmp", "arm1.bmp", "Beta.bmp", "alpha.bmp",
                         "arm02.bmp", "zeta 9.bmp", "zeta 10.bmp", "Zeta 9.bmp", "_x.bmp"};
    std::sort(names.begin(), names.end(), NaturalLess);
    EXPECT_EQ(names, (QStringList{"_x.bmp", "alpha.bmp", "arm1.bmp", "Arm2.bmp", "arm02.bmp", "arm10.bmp",
                                  "Beta.bmp", "Zeta 9.bmp", "zeta 9.bmp", "zeta 10.bmp"}));
}

TEST(LoadPartStrips, ReadsEveryPartAndGoesOnPastMissingFoldersAndBadFiles)
{
    TempFolder program;
    for (int part = 1; part <= PartCount; ++part) {
        if (part == 4)
            continue; // "Arm right" is missing
        const QString folder = program.MakeFolder(QLatin1String(PartNames[part]));
        WriteBmp(folder + "v.bmp", MakeImage(part, 2, 0x101010 * part));
    }
    WriteBytes(program.File("Head/zz.bmp"), "GIF89a, not a bitmap at all");

    PartState state;
    QList<int> partsLoaded;
    const auto problems = LoadPartStrips(state, program.Path(), [&](int part) {
        partsLoaded.append(part);
        EXPECT_EQ(state.CellWidth[part], part == 4 ? 0 : part + 2); // the strip is in place already
    });

    EXPECT_EQ(partsLoaded, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    for (int part = 1; part <= PartCount; ++part)
        if (part != 4)
            EXPECT_EQ(state.Strips[part].Pixel(part + 2 + 1, 1), 0x101010u * part);
    EXPECT_TRUE(state.Strips[4].IsEmpty());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Part, 1);
    EXPECT_EQ(problems[0].Path, program.File("Head/zz.bmp"));
    EXPECT_EQ(problems[0].Message, "Bitmap image is not valid");
    EXPECT_EQ(problems[1].Part, 4);
    EXPECT_EQ(problems[1].Path, program.File("Arm right/"));
}

TEST(LoadPartStrips, ManyVariantsComeOutInListingOrder)
{
    // Enough files that the decoding is shared among threads; the order must not change.
    TempFolder program;
    const QString folder = program.MakeFolder("Torso");
    for (int i = 0; i < 200; ++i)
        WriteBmp(folder + QStringLiteral("v%1.bmp").arg(i), MakeImage(1, 1, Rgb(i)));
    PartState state;
    LoadPartStrips(state, program.Path());
    ASSERT_EQ(state.CellWidth[2], 3);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(state.Strips[2].Pixel(3 * (i + 1) + 1, 1), Rgb(i)) << i;
}

} // namespace
} // namespace varnhold
