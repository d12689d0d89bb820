/*
 * Builds strips from small bitmaps in temporary folders and compares their pixels with the
 * expected picture. BuildStrip lists one folder, decodes its bitmaps and sets them side by side in
 * equal cells, cell 0 staying white; files that fail go into the caller's problem list and do not
 * stop the build. The listing and its name order are tested on their own, since they decide which
 * cell a variant gets. LoadPartStrips then does the same for a program folder with a subfolder for
 * each part.
 */
#include "catalogue/Catalogue.h"
#include "library/ListFiles.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"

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

// The widest variant is 14 and the tallest 12, so cells are 16 by 14, and three files plus the
// blank cell 0 make 4 × 16 = 64 pixels. Offsets round down: c, 9 by 9 in cell 3, goes to 48 + (16
// - 9) / 2 = 51 across and (14 - 9) / 2 = 2 down.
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
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems);

    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(strip.CellWidth, 16);
    ASSERT_EQ(strip.Pixels.Width(), 64);
    ASSERT_EQ(strip.Pixels.Height(), 14);
    // White pixels of a variant are copied too: b's white first column is in the strip as white.
    ExpectStripHolds(strip.Pixels, {{19, 1, a}, {33, 3, b}, {51, 2, c}});
    EXPECT_EQ(strip.CellFiles(), (std::vector<QString>{QString(), "a.bmp", "b.bmp", "c.bmp"}));
}

TEST(Strips, OnePixelVariantLandsInTheMiddleOfItsCell)
{
    TempFolder folder;
    WriteBmp(folder.File("dot.bmp"), MakeImage(1, 1, 0x000000));
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems);
    EXPECT_EQ(strip.CellWidth, 3);
    ASSERT_EQ(strip.Pixels.Width(), 6);
    ASSERT_EQ(strip.Pixels.Height(), 3);
    ExpectStripHolds(strip.Pixels, {{4, 1, MakeImage(1, 1, 0x000000)}});
}

// The strip's width follows the number of names listed, while cells are filled from the left by
// the files that load. So 4.bmp, fourth in the listing, comes into cell 2 at 8 + 1 = 9, and unused
// cells have an empty file name.
TEST(Strips, EntriesThatAreNotLoadableTakeNoCellButCount)
{
    TempFolder folder;
    WriteBmp(folder.File("1.bmp"), MakeImage(2, 2, 0xFF0000));
    WriteBytes(folder.File("2 broken.bmp"), "BMthis is not a bitmap at all");
    WriteBytes(folder.File("3 short.bmp"), "BM1234");
    WriteBmp(folder.File("4.bmp"), MakeImage(2, 2, 0x00FF00));
    folder.MakeFolder("5 folder.bmp");

    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::ArmLeft, problems);

    // Five names listed: six cells of 4; the two good files in cells 1 and 2, cells 3 to 5 white.
    EXPECT_EQ(strip.CellWidth, 4);
    EXPECT_EQ(strip.Pixels.Width(), 24);
    ExpectStripHolds(strip.Pixels, {{5, 1, MakeImage(2, 2, 0xFF0000)}, {9, 1, MakeImage(2, 2, 0x00FF00)}});
    EXPECT_EQ(strip.CellFiles(), (std::vector<QString>{QString(), "1.bmp", "4.bmp", QString(), QString(), QString()}));
    // The folder named like a bitmap widens the strip but is not reported; the two bad files are,
    // in listing order.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].OfPart, Part::ArmLeft);
    EXPECT_EQ(problems[0].Path, folder.File("2 broken.bmp"));
    EXPECT_EQ(problems[0].Message, "Bitmap image is not valid");
    EXPECT_EQ(problems[1].Path, folder.File("3 short.bmp"));
    EXPECT_EQ(problems[1].Message, "Stream read error");
}

// An empty file differs from a broken one: it raises no problem and keeps its place. With cells of
// 5, b.bmp therefore goes to cell 2, at 10 + 1 = 11.
TEST(Strips, EmptyFileTakesAWhiteCellOfItsOwn)
{
    TempFolder folder;
    WriteBytes(folder.File("a empty.bmp"), {});
    WriteBmp(folder.File("b.bmp"), MakeImage(3, 3, 0x0000FF));
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(strip.CellWidth, 5);
    EXPECT_EQ(strip.Pixels.Width(), 15);
    ExpectStripHolds(strip.Pixels, {{11, 1, MakeImage(3, 3, 0x0000FF)}});
}

TEST(Strips, FolderWithoutBitmapsGivesNoStrip)
{
    TempFolder folder;
    WriteBytes(folder.File("notes.txt"), "hello");
    WriteBytes(folder.File("picture.gif"), "gif");
    folder.MakeFolder("sub");
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems);
    EXPECT_TRUE(strip.Pixels.IsEmpty());
    EXPECT_EQ(strip.CellWidth, 0);
    EXPECT_TRUE(problems.empty());

    TempFolder empty;
    EXPECT_EQ(BuildStrip(empty.Path(), Part::Head, problems).CellWidth, 0);
}

TEST(Strips, TooLargeAStripIsRefusedBeforeItIsAllocated)
{
    TempFolder folder;
    // 12-pixel cells and five names: 72 × 3 = 216 pixels, within a bound of 216, not of 215.
    WriteBmp(folder.File("wide.bmp"), MakeImage(10, 1, 0x000000));
    for (int i = 0; i < 4; ++i)
        folder.MakeFolder(QStringLiteral("f%1.bmp").arg(i));
    std::vector<StartupProblem> problems;
    EXPECT_EQ(BuildStrip(folder.Path(), Part::Torso, problems, 216).CellWidth, 12);
    // Both calls share the list, so it must be empty here for the single problem below to belong
    // to the second call.
    ASSERT_TRUE(problems.empty());
    const Strip strip = BuildStrip(folder.Path(), Part::Torso, problems, 215);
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
    // The pattern must match up to the end of the name, which rules out d.bmp.txt.
    EXPECT_EQ(ListedNames(folder.Path() + "*.bmp"),
              (QStringList{".hidden.bmp", "a.bmp", "b.BMP", "c.Bmp", "sub.bmp"}));
    EXPECT_EQ(ListedNames(folder.Path() + "*.gif"), QStringList());
}

TEST(ListFiles, OrdersNamesAsAFileManagerDoes)
{
    QStringList names = {"arm10.bmp", "Arm2.bmp", "arm1.bmp", "Beta.bmp", "alpha.bmp",
                         "arm02.bmp", "zeta 9.bmp", "zeta 10.bmp", "Zeta 9.bmp", "_x.bmp"};
    // std::sort does not keep equal names in their given order, so NaturalLess has to settle ties
    // itself. Digits compare by value, 2 before 10; Zeta 9 and zeta 9 differ only in case and
    // still need a fixed order.
    std::sort(names.begin(), names.end(), NaturalLess);
    EXPECT_EQ(names, (QStringList{"_x.bmp", "alpha.bmp", "arm1.bmp", "Arm2.bmp", "arm02.bmp", "arm10.bmp",
                                  "Beta.bmp", "Zeta 9.bmp", "zeta 9.bmp", "zeta 10.bmp"}));
}

TEST(LoadPartStrips, ReadsEveryPartAndGoesOnPastMissingFoldersAndBadFiles)
{
    TempFolder program;
    for (Part part : AllParts) {
        if (part == Part::ArmRight)
            continue; // missing
        // Width and colour come from the part's number, so a strip stored under the wrong part
        // shows. A part of value 2 gets a 3-pixel variant of 0x303030, cells of 5, and its first
        // pixel at x = 5 + 1 = 6.
        const int number = int(part) + 1;
        const QString folder = program.MakeFolder(PartName(part));
        WriteBmp(folder + "v.bmp", MakeImage(number, 2, 0x101010 * number));
    }
    WriteBytes(program.File("Head/zz.bmp"), "GIF89a, not a bitmap at all");

    PartStrips strips;
    const auto problems = LoadPartStrips(strips, program.Path());

    // Each part's own variant in its own strip, whichever core read it.
    for (Part part : AllParts) {
        const int number = int(part) + 1;
        EXPECT_EQ(strips[part].CellWidth, part == Part::ArmRight ? 0 : number + 2) << PartName(part).toStdString();
        if (part != Part::ArmRight) {
            EXPECT_EQ(strips[part].Pixels.Pixel(number + 2 + 1, 1), 0x101010u * number);
        }
    }
    EXPECT_TRUE(strips[Part::ArmRight].Pixels.IsEmpty());
    // A bad file and a missing folder give one problem each and stop no other part; the missing
    // folder is reported by its own path.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].OfPart, Part::Head);
    EXPECT_EQ(problems[0].Path, program.File("Head/zz.bmp"));
    EXPECT_EQ(problems[0].Message, "Bitmap image is not valid");
    EXPECT_EQ(problems[1].OfPart, Part::ArmRight);
    EXPECT_EQ(problems[1].Path, program.File("Arm right/"));
}

TEST(LoadPartStrips, ManyVariantsComeOutInListingOrder)
{
    // Enough files that the decoding is shared among threads; the order must not change.
    TempFolder program;
    const QString folder = program.MakeFolder("Torso");
    // The numbers are not zero-padded, so v2 comes before v10 only through the natural order. With
    // it, file i lands in cell i + 1, and its colour i tells which file was decoded there.
    for (int i = 0; i < 200; ++i)
        WriteBmp(folder + QStringLiteral("v%1.bmp").arg(i), MakeImage(1, 1, Rgb(i)));
    PartStrips strips;
    LoadPartStrips(strips, program.Path());
    ASSERT_EQ(strips[Part::Torso].CellWidth, 3);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(strips[Part::Torso].Pixels.Pixel(3 * (i + 1) + 1, 1), Rgb(i)) << i;
}

} // namespace
} // namespace varnhold
