#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/FramePixel.h"
#include "compose/Composition.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"
#include "strips/SheetFrames.h"
#include "support/Fixtures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;

// 8 × 8 cells; walk faces down and up for 3 frames, hurt has one row of 2: a sheet of 3 × 3 cells.
LibraryLayout TinyLayout()
{
    return DecodeLibraryLayout(R"({"tile": [8, 8], "animations": [
        {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100},
        {"name": "hurt", "frames": 2, "ms": [50, 70], "loop": false}]})",
                               QStringLiteral("library.json"));
}

// The body's cell at (row, column) holds one pixel, at (row + 1, column + 2) within the cell, in a
// colour of its own: where it lands tells whether it was drawn where it stands.
Rgb BodyColour(int row, int column)
{
    return Rgb(0x000001 + row * 0x10 + column);
}

Image BodySheet()
{
    Image sheet(24, 24);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            sheet.SetPixel(column * 8 + row + 1, row * 8 + column + 2, BodyColour(row, column));
    return sheet;
}

// A one-cell hat: one red pixel at the cell's top-left, the rest transparent.
void WriteHat(const QString& path)
{
    QImage hat(8, 8, QImage::Format_ARGB32);
    hat.fill(Qt::transparent);
    hat.setPixel(0, 0, 0xFFFF0000);
    ASSERT_TRUE(hat.save(path, "PNG"));
}

struct TinyLibrary {
    TempFolder Folder;
    LibraryLayout Layout = TinyLayout();
    PartStrips Strips;
    std::vector<StartupProblem> Problems;

    TinyLibrary()
    {
        WriteBmp(Folder.MakeFolder("Head") + "body.bmp", BodySheet());
        const QString torso = Folder.MakeFolder("Torso");
        WriteHat(torso + "hat.png");
        WriteBmp(torso + "odd.bmp", MakeImage(10, 10, 0x00FF00));
        Problems = LoadPartStrips(Strips, Folder.Path(), &Layout);
    }
};

TEST(SheetStrips, EachVariantIsAWholeSheetInItsCellAndAOneCellVariantFillsEveryTile)
{
    TinyLibrary library;
    const Strip& head = library.Strips[Part::Head];
    EXPECT_EQ(head.CellWidth, 24);
    ASSERT_EQ(head.Pixels.Width(), 48);
    ASSERT_EQ(head.Pixels.Height(), 24);
    EXPECT_EQ(head.CellFiles(), (std::vector<QString>{QString(), "body.bmp"}));
    Image expectedHead(48, 24);
    expectedHead.Draw(24, 0, BodySheet());
    EXPECT_TRUE(head.Pixels == expectedHead);

    const Strip& torso = library.Strips[Part::Torso];
    EXPECT_EQ(torso.CellWidth, 24);
    // odd.bmp fits neither size: it takes no cell.
    EXPECT_EQ(torso.CellFiles(), (std::vector<QString>{QString(), "hat.png"}));
    Image expectedTorso(48, 24);
    for (int y : {0, 8, 16})
        for (int x : {24, 32, 40})
            expectedTorso.SetPixel(x, y, 0xFF0000);
    EXPECT_TRUE(torso.Pixels == expectedTorso);
}

TEST(SheetStrips, APictureOfAnyOtherSizeIsAProblemNamingItsSizeAndTheSizesItMayHave)
{
    TinyLibrary library;
    std::vector<StartupProblem> sizeProblems;
    for (const StartupProblem& problem : library.Problems)
        if (problem.Path.endsWith("odd.bmp"))
            sizeProblems.push_back(problem);
    ASSERT_EQ(sizeProblems.size(), 1u);
    EXPECT_EQ(sizeProblems[0].OfPart, Part::Torso);
    EXPECT_EQ(sizeProblems[0].Message, "odd.bmp is 10 × 10 pixels; a variant of this library is 24 × 24 (the whole "
                                       "sheet) or at most 8 × 8 (one cell, drawn on every frame)");
}

// Reading only the files a character picks: the strip holds those, in the folder's order, and
// nothing else is opened, so a broken picture beside them is no problem.
// At a common layout of 64 × 64 cells, 21 rows of up to 13 frames (sheets of 832 × 1344), a part
// holds its 60th variant and more.
TEST(SheetStrips, APartOfACommonLayoutHoldsItsSixtiethVariant)
{
    QByteArray animations;
    for (int row = 0; row < 21; ++row)
        animations += QByteArray(row ? "," : "") + R"({"name": "a)" + QByteArray::number(row) + R"(", "frames": 13, "ms": 100})";
    const LibraryLayout layout = DecodeLibraryLayout(R"({"tile": [64, 64], "animations": [)" + animations + "]}",
                                                     QStringLiteral("library.json"));
    ASSERT_EQ(layout.SheetWidth(), 832);
    ASSERT_EQ(layout.SheetHeight(), 1344);
    TempFolder folder;
    const QString head = folder.MakeFolder("Head");
    // One-cell variants, drawn on every frame: small files, whole sheets in the strip.
    constexpr int Count = 64;
    for (int index = 0; index < Count; ++index)
        WriteBmp(head + QStringLiteral("%1.bmp").arg(index), MakeImage(64, 64, Rgb(0x000100 + index)));
    std::vector<StartupProblem> problems;
    const Strip strip = LoadPartStrip(folder.Path(), Part::Head, problems, {}, &layout);
    EXPECT_TRUE(problems.empty()) << problems[0].Message.toStdString();
    ASSERT_EQ(strip.FileCells().size(), std::size_t(Count));
    // The last variant's last frame, bottom right of its sheet.
    EXPECT_EQ(strip.Pixels.Pixel(Count * 832 + 831, 1343), Rgb(0x000100 + Count - 1));
}

TEST(SheetStrips, ReadOnlyThePickedFilesTheStripsHoldJustThose)
{
    TinyLibrary library;
    const QString head = library.Folder.Path() + "Head/";
    WriteBmp(head + "a.bmp", MakeImage(24, 24, 0x0000AA));
    WriteBmp(head + "c.bmp", MakeImage(8, 8, 0x0000CC));
    testing::WriteBytes(head + "broken.png", "not a picture");
    PickedFiles only;
    only[Part::Head] = {"c.bmp", "a.bmp", "gone.bmp"};
    only[Part::Torso] = {"hat.png"};
    PartStrips strips;
    const std::vector<StartupProblem> problems = LoadPartStrips(strips, library.Folder.Path(), &library.Layout, &only);
    EXPECT_EQ(strips[Part::Head].CellFiles(), (std::vector<QString>{QString(), "a.bmp", "c.bmp"}));
    EXPECT_EQ(strips[Part::Head].Pixels.Pixel(2 * 24 + 7, 23), 0x0000CCu) << "c.bmp drawn into every cell";
    EXPECT_EQ(strips[Part::Torso].CellFiles(), (std::vector<QString>{QString(), "hat.png"}));
    EXPECT_TRUE(strips[Part::Legs].CellFiles().empty());
    for (const StartupProblem& problem : problems)
        EXPECT_EQ(problem.Message, "The part folder is missing") << problem.Path.toStdString();
}

TEST(SheetFrames, EachVariantShowsTheAskedFrameInItsCellAndKeepsItsFile)
{
    TinyLibrary library;
    // Row 1 (walk_up), frame 0: the body's pixel at (2, 2) of the cell, colour 0x000011.
    const Strip head = SheetFramesOf(library.Strips[Part::Head], library.Layout, 1, 0);
    EXPECT_EQ(head.CellWidth, 8);
    EXPECT_EQ(head.CellFiles(), (std::vector<QString>{QString(), "body.bmp"}));
    Image expectedHead(16, 8);
    expectedHead.SetPixel(8 + 2, 2, 0x000011);
    EXPECT_TRUE(head.Pixels == expectedHead);

    // Row 2 (hurt), frame 1: the pixel at (3, 3), colour 0x000022.
    const Strip hurt = SheetFramesOf(library.Strips[Part::Head], library.Layout, 2, 1);
    Image expectedHurt(16, 8);
    expectedHurt.SetPixel(8 + 3, 3, 0x000022);
    EXPECT_TRUE(hurt.Pixels == expectedHurt);

    // The one-cell hat stands at the top-left of its cell in every frame.
    const Strip torso = SheetFramesOf(library.Strips[Part::Torso], library.Layout, 2, 1);
    Image expectedTorso(16, 8);
    expectedTorso.SetPixel(8, 0, 0xFF0000);
    EXPECT_TRUE(torso.Pixels == expectedTorso);

    EXPECT_EQ(SheetFramesOf(Strip(), library.Layout, 0, 0).CellWidth, 0);
    EXPECT_EQ(SheetFramesOf(library.Strips[Part::Head], library.Layout, 3, 0).CellWidth, 0) << "no row 3";
}

// The composition every frame test starts from: the body sheet on the head, the hat on the torso.
Composition BodyAndHat()
{
    Composition composition;
    composition.Parts[Part::Head].Variant = "body.bmp";
    composition.Parts[Part::Torso].Variant = "hat.png";
    return composition;
}

TEST(ComposeFrame, DrawsEachPartsCellWhereItStandsAndTheOneCellVariantOnEveryFrame)
{
    TinyLibrary library;
    Image frame;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            ComposeFrame(frame, library.Strips, library.Layout, BodyAndHat(), LibraryPalettes(), row, column);
            Image expected(8, 8);
            expected.SetPixel(row + 1, column + 2, BodyColour(row, column));
            expected.SetPixel(0, 0, 0xFF0000);
            EXPECT_TRUE(frame == expected) << "row " << row << ", column " << column;
        }
}

TEST(ComposeFrame, ANudgeShiftsThePartInEveryFrameAndIsClippedToTheTile)
{
    TinyLibrary library;
    Composition composition = BodyAndHat();
    composition.Parts[Part::Torso].OffsetX = 3;
    composition.Parts[Part::Torso].OffsetY = 5;
    composition.Parts[Part::Head].OffsetX = -2; // the body's pixel in row 0 stands at x = 1: off the tile
    Image frame;
    for (int column = 0; column < 3; ++column) {
        ComposeFrame(frame, library.Strips, library.Layout, composition, LibraryPalettes(), 0, column);
        Image expected(8, 8);
        expected.SetPixel(3, 5, 0xFF0000);
        EXPECT_TRUE(frame == expected) << "column " << column;
    }
    ComposeFrame(frame, library.Strips, library.Layout, composition, LibraryPalettes(), 2, 1);
    Image expected(8, 8);
    expected.SetPixel(3, 5, 0xFF0000);
    expected.SetPixel(1, 3, BodyColour(2, 1));
    EXPECT_TRUE(frame == expected);

    // A whole tile away, or as far as an offset goes, nothing of the part is drawn.
    for (std::int32_t offset : {8, -8, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        composition.Parts[Part::Torso].OffsetX = offset;
        composition.Parts[Part::Head].OffsetX = 0;
        ComposeFrame(frame, library.Strips, library.Layout, composition, LibraryPalettes(), 0, 0);
        Image bodyOnly(8, 8);
        bodyOnly.SetPixel(1, 2, BodyColour(0, 0));
        EXPECT_TRUE(frame == bodyOnly) << "offset " << offset;
    }
}

TEST(ComposeFrame, TheDrawingOrderDecidesWhichPartCoversTheOther)
{
    TinyLibrary library;
    Composition composition = BodyAndHat();
    // The hat's pixel moved onto the body's pixel of row 1, frame 1, at (2, 3).
    composition.Parts[Part::Torso].OffsetX = 2;
    composition.Parts[Part::Torso].OffsetY = 3;
    DrawOrder headLast = composition.Order;
    std::stable_partition(headLast.begin(), headLast.end(), [](Part part) { return part != Part::Head; });
    DrawOrder torsoLast = composition.Order;
    std::stable_partition(torsoLast.begin(), torsoLast.end(), [](Part part) { return part != Part::Torso; });
    Image frame;
    composition.Order = headLast;
    ComposeFrame(frame, library.Strips, library.Layout, composition, LibraryPalettes(), 1, 1);
    EXPECT_EQ(frame.Pixel(2, 3), BodyColour(1, 1));
    composition.Order = torsoLast;
    ComposeFrame(frame, library.Strips, library.Layout, composition, LibraryPalettes(), 1, 1);
    EXPECT_EQ(frame.Pixel(2, 3), 0xFF0000u);
}

TEST(ComposeFrame, APaletteRecoloursThePartInEveryFrame)
{
    TinyLibrary library;
    LibraryPalettes palettes;
    palettes.Parts[Part::Torso] = PaletteSet{{0xFF0000}, {Palette{"gold", {0xDDAA22}}}};
    Composition composition = BodyAndHat();
    composition.Parts[Part::Torso].Palette = "gold";
    Image frame;
    for (int row = 0; row < 3; ++row) {
        ComposeFrame(frame, library.Strips, library.Layout, composition, palettes, row, 0);
        EXPECT_EQ(frame.Pixel(0, 0), 0xDDAA22u) << "row " << row;
        EXPECT_EQ(frame.Pixel(row + 1, 2), BodyColour(row, 0)) << "row " << row;
    }
}

TEST(ComposeSheet, LaysOutEveryFrameOfEveryRowAndLeavesCellsPastAnAnimationWhite)
{
    TinyLibrary library;
    const Image sheet = ComposeSheet(library.Strips, library.Layout, BodyAndHat(), LibraryPalettes());
    ASSERT_EQ(sheet.Width(), 24);
    ASSERT_EQ(sheet.Height(), 24);
    Image expected(24, 24);
    // walk_down and walk_up: three frames each; hurt: two, its third cell white.
    const std::vector<std::pair<int, int>> cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
    for (const auto& [row, column] : cells) {
        expected.SetPixel(column * 8, row * 8, 0xFF0000);
        expected.SetPixel(column * 8 + row + 1, row * 8 + column + 2, BodyColour(row, column));
    }
    EXPECT_TRUE(sheet == expected);
}

TEST(ComposeSheet, APartNudgedIsClippedToEachFrameAsAFrameOfItsOwnWouldBe)
{
    TinyLibrary library;
    Composition composition = BodyAndHat();
    // The body's pixel of row r lies at x = r + 1 in its cell: six to the right keeps row 0's in
    // the cell and carries those of rows 1 and 2 past its edge, into the neighbouring cell's place.
    composition.Parts[Part::Head].OffsetX = 6;
    composition.Parts[Part::Head].OffsetY = -2;
    Image expected(24, 24);
    const std::vector<std::pair<int, int>> cells{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
    for (const auto& [row, column] : cells)
        expected.SetPixel(column * 8, row * 8, 0xFF0000);
    for (int column = 0; column < 3; ++column)
        expected.SetPixel(column * 8 + 7, column, BodyColour(0, column));
    EXPECT_TRUE(ComposeSheet(library.Strips, library.Layout, composition, LibraryPalettes()) == expected);
    // Drawing only each frame's figure draws the same.
    const FrameBoxes boxes(library.Strips, library.Layout);
    EXPECT_TRUE(ComposeSheet(library.Strips, library.Layout, composition, LibraryPalettes(), &boxes) == expected);
}

// Frames taller than wide, 16 × 24, facing down and up for three frames: a sheet of 48 × 48, in
// which a column is a tile's width along and a row a tile's height down, as square frames cannot
// tell apart. Each frame of the head's sheet holds one pixel of its own colour, where it lies
// on the sheet and where it lands on the frame given here; the torso is one frame, its pixel at
// the bottom-right corner of every frame.
struct TallMark {
    int Row, Column;
    int SheetX, SheetY;
    int FrameX, FrameY;
    Rgb Colour;
};
constexpr TallMark TallMarks[] = {
    {0, 0, 15, 0, 15, 0, 0x110000},  {0, 1, 31, 5, 15, 5, 0x120000},   {0, 2, 47, 10, 15, 10, 0x130000},
    {1, 0, 0, 47, 0, 23, 0x210000},  {1, 1, 16, 40, 0, 16, 0x220000},  {1, 2, 40, 30, 8, 6, 0x230000},
};

TEST(ComposeFrame, FramesTallerThanWideAreTakenAColumnATilesWidthAlong)
{
    TempFolder folder;
    Image sheet(48, 48);
    for (const TallMark& mark : TallMarks)
        sheet.SetPixel(mark.SheetX, mark.SheetY, mark.Colour);
    WriteBmp(folder.MakeFolder("Head") + "tall.bmp", sheet);
    Image corner(16, 24);
    corner.SetPixel(15, 23, 0x00AA00);
    WriteBmp(folder.MakeFolder("Torso") + "corner.bmp", corner);
    const LibraryLayout layout = DecodeLibraryLayout(R"({"tile": [16, 24], "animations": [
        {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100}]})",
                                                     QStringLiteral("library.json"));
    PartStrips strips;
    LoadPartStrips(strips, folder.Path(), &layout);
    Composition composition;
    composition.Parts[Part::Head].Variant = "tall.bmp";
    composition.Parts[Part::Torso].Variant = "corner.bmp";

    Image expectedSheet = sheet;
    for (const TallMark& mark : TallMarks)
        expectedSheet.SetPixel(mark.Column * 16 + 15, mark.Row * 24 + 23, 0x00AA00);
    EXPECT_TRUE(ComposeSheet(strips, layout, composition, LibraryPalettes()) == expectedSheet);
    Image frame;
    for (const TallMark& mark : TallMarks) {
        SCOPED_TRACE(::testing::Message() << "row " << mark.Row << ", column " << mark.Column);
        ComposeFrame(frame, strips, layout, composition, LibraryPalettes(), mark.Row, mark.Column);
        Image expectedFrame(16, 24);
        expectedFrame.SetPixel(mark.FrameX, mark.FrameY, mark.Colour);
        expectedFrame.SetPixel(15, 23, 0x00AA00);
        EXPECT_TRUE(frame == expectedFrame);

        const Strip picker = SheetFramesOf(strips[Part::Head], layout, mark.Row, mark.Column);
        EXPECT_EQ(picker.CellWidth, 16);
        Image expectedPicker(32, 24);
        expectedPicker.SetPixel(16 + mark.FrameX, mark.FrameY, mark.Colour);
        EXPECT_TRUE(picker.Pixels == expectedPicker);

        EXPECT_EQ(PartAtFramePixel(strips, layout, composition, mark.Row, mark.Column, mark.FrameX, mark.FrameY),
                  Part::Head);
        EXPECT_EQ(PartAtFramePixel(strips, layout, composition, mark.Row, mark.Column, 15, 23), Part::Torso);
    }
}

TEST(ComposeFrame, FindsTheRowOfAnAnimationFacingADirection)
{
    const LibraryLayout layout = TinyLayout();
    EXPECT_EQ(SheetRowOf(layout, "walk", "down"), 0);
    EXPECT_EQ(SheetRowOf(layout, "walk", "up"), 1);
    EXPECT_EQ(SheetRowOf(layout, "hurt", ""), 2);
    EXPECT_EQ(SheetRowOf(layout, "hurt", "down"), std::nullopt);
    EXPECT_EQ(SheetRowOf(layout, "walk", "left"), std::nullopt);
}

TEST(PartAtFramePixel, IsThePartDrawnOnTopThereInTheFrameShown)
{
    TinyLibrary library;
    Composition composition = BodyAndHat();
    const auto at = [&](int x, int y) {
        return PartAtFramePixel(library.Strips, library.Layout, composition, 1, 2, x, y);
    };
    // Row 1, frame 2: the body's pixel at (2, 4); the hat at (0, 0) in every frame.
    EXPECT_EQ(at(2, 4), Part::Head);
    EXPECT_EQ(at(0, 0), Part::Torso);
    EXPECT_EQ(at(7, 7), std::nullopt);
    EXPECT_EQ(at(8, 0), std::nullopt) << "off the frame";
    EXPECT_EQ(at(-1, 0), std::nullopt);
    // The head, drawn last, nudged over the hat covers it.
    composition.Parts[Part::Head].OffsetX = -2;
    composition.Parts[Part::Head].OffsetY = -4;
    EXPECT_EQ(at(0, 0), Part::Head);
    EXPECT_EQ(at(2, 4), std::nullopt);
}

} // namespace
} // namespace varnhold
