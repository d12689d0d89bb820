// Mirrored rows, points and the parts attached to them, on a 16 × 8 tile, so that a width taken
// for a height, or a flip about the wrong axis, lands on another pixel.
#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/PiecePlacement.h"
#include "layered/ComposeLayers.h"
#include "libraryfile/LibraryFile.h"
#include "compose/Composition.h"
#include "compose/FramePixel.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::TempFolder;
using testing::WriteBmp;

constexpr Rgb Hilt = 0x101010;
constexpr Rgb Blade = 0x202020;
constexpr Rgb Tip = 0x303030;
constexpr Rgb Skin = 0xC08060;
constexpr Rgb Cloth = 0x4060A0;
constexpr Rgb Shield = 0x808000;
constexpr Rgb RightHand = 0xFF0000;
constexpr Rgb LeftHand = 0x0000FF;
constexpr Rgb Faint = 0xEEEEEE;

// walk faces left (drawn) and right (the left one mirrored), two frames, in 16 × 8 cells: a sheet
// of 32 × 16.
const char* const DrawOnceJson = R"({"tile": [16, 8],
    "animations": [{"name": "walk", "directions": ["left", "right"], "frames": 2, "ms": 100,
                    "mirror": {"right": "left"}}],
    "points": {"hand_right": "#ff0000", "hand_left": "#0000ff"},
    "attach": {"Item right": "hand_right"}})";

// A sword of 3 × 4, told apart from its mirror image: the hilt top left, the blade down the middle,
// the tip bottom right. Its grip, the bottom row's middle pixel, is (1, 3).
Image Sword()
{
    Image sword(3, 4);
    sword.SetPixel(0, 0, Hilt);
    for (int y = 0; y < 4; ++y)
        sword.SetPixel(1, y, Blade);
    sword.SetPixel(2, 3, Tip);
    return sword;
}

struct DrawOnceLibrary {
    TempFolder Folder;
    LibraryLayout Layout = DecodeLibraryLayout(DrawOnceJson, QStringLiteral("library.json"));
    PartStrips Strips;
    std::vector<StartupProblem> Problems;

    // points: the picture the points are marked in; torso and head: their variants' sheets.
    void Read(const Image& points, const Image& torso, const Image& head)
    {
        ASSERT_TRUE(points.ToQImage().save(Folder.File("Points.png"), "PNG"));
        WriteBmp(Folder.MakeFolder("Torso") + "body.bmp", torso);
        WriteBmp(Folder.MakeFolder("Head") + "head.bmp", head);
        WriteBmp(Folder.MakeFolder("Item right") + "sword.bmp", Sword());
        // The same sword with the white margin classic variants have: held by the sword, not the margin.
        Image framed(5, 7);
        framed.Draw(1, 1, Sword());
        WriteBmp(Folder.File("Item right/sword with margin.bmp"), framed);
        WriteBmp(Folder.MakeFolder("Legs") + "stone.bmp", testing::MakeImage(3, 2, Cloth));
        Problems = LoadPartStrips(Strips, Folder.Path(), &Layout);
        std::erase_if(Problems, [](const StartupProblem& problem) { return problem.Message == "The part folder is missing"; });
    }

    Image Frame(const Composition& composition, int row, int column) const
    {
        Image frame;
        ComposeFrame(frame, Strips, Layout, composition, LibraryPalettes(), row, column);
        return frame;
    }
};

// The left hand at (4, 5) in both frames; the right one at (10, 5), then a pixel on at (11, 5).
// The right-facing row is left unmarked: its points are the left row's, flipped and traded.
Image MarkedPoints()
{
    Image points(32, 16);
    points.SetPixel(4, 5, LeftHand);
    points.SetPixel(10, 5, RightHand);
    points.SetPixel(16 + 4, 5, LeftHand);
    points.SetPixel(16 + 11, 5, RightHand);
    points.SetPixel(16 + 7, 2, Faint); // a traced body's pixel, which marks nothing
    return points;
}

// A body drawn facing left only: a skin pixel at (2, 3) and cloth at (3, 3) in both frames.
Image LeftFacingBody()
{
    Image body(32, 16);
    for (int column = 0; column < 2; ++column) {
        body.SetPixel(column * 16 + 2, 3, Skin);
        body.SetPixel(column * 16 + 3, 3, Cloth);
    }
    return body;
}

// A head whose variant draws the right-facing row itself, a shield at (5, 5): used as drawn.
Image HeadDrawnBothWays()
{
    Image head(32, 16);
    head.SetPixel(1, 1, Skin);
    head.SetPixel(5, 8 + 5, Shield);
    return head;
}

Composition Picking(bool sword, int nudgeX = 0, int nudgeY = 0)
{
    Composition composition;
    composition.Parts[Part::Torso].Variant = "body.bmp";
    composition.Parts[Part::Torso].OffsetX = nudgeX;
    composition.Parts[Part::Torso].OffsetY = nudgeY;
    composition.Parts[Part::Head].Variant = "head.bmp";
    composition.Parts[Part::Head].OffsetX = nudgeX;
    if (sword)
        composition.Parts[Part::ItemRight].Variant = "sword.bmp";
    return composition;
}

// Every pixel of the frame that is not white, as (x, y, colour), row by row.
std::vector<std::tuple<int, int, Rgb>> Ink(const Image& frame)
{
    std::vector<std::tuple<int, int, Rgb>> ink;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            if (frame.Pixel(x, y) != KeyColour)
                ink.emplace_back(x, y, frame.Pixel(x, y));
    return ink;
}

using Pixels = std::vector<std::tuple<int, int, Rgb>>;

Composition Alone(Part part)
{
    Composition composition;
    composition.Parts[part].Variant = "sword.bmp";
    return composition;
}

TEST(MirroredRow, IsTheNamedRowFlippedAndItsNudgeMirrored)
{
    DrawOnceLibrary library;
    library.Read(MarkedPoints(), LeftFacingBody(), Image(32, 16));
    EXPECT_TRUE(library.Problems.empty()) << library.Problems.front().Message.toStdString();
    const Composition still = Picking(false);
    EXPECT_EQ(Ink(library.Frame(still, 0, 0)), (Pixels{{2, 3, Skin}, {3, 3, Cloth}}));
    // x becomes 15 − x on a tile 16 wide; y stays.
    EXPECT_EQ(Ink(library.Frame(still, 1, 0)), (Pixels{{12, 3, Cloth}, {13, 3, Skin}}));
    EXPECT_EQ(Ink(library.Frame(still, 1, 1)), (Pixels{{12, 3, Cloth}, {13, 3, Skin}}));

    // Nudged right and down: facing left it moves right, facing right it moves left.
    const Composition nudged = Picking(false, 1, 2);
    EXPECT_EQ(Ink(library.Frame(nudged, 0, 0)), (Pixels{{3, 5, Skin}, {4, 5, Cloth}}));
    EXPECT_EQ(Ink(library.Frame(nudged, 1, 0)), (Pixels{{11, 5, Cloth}, {12, 5, Skin}}));
    // The part found under a pointer is the one drawn there, nudged as drawn.
    EXPECT_EQ(PartAtFramePixel(library.Strips, library.Layout, nudged, 1, 0, 12, 5), Part::Torso);
    EXPECT_EQ(PartAtFramePixel(library.Strips, library.Layout, nudged, 1, 0, 14, 5), std::nullopt);
}

TEST(MirroredRow, AVariantThatDrawsTheRowIsUsedAsDrawnAndNudgedAsDrawn)
{
    DrawOnceLibrary library;
    library.Read(MarkedPoints(), Image(32, 16), HeadDrawnBothWays());
    Composition composition;
    composition.Parts[Part::Head].Variant = "head.bmp";
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)), (Pixels{{5, 5, Shield}}));
    // Its second frame is empty, so that one is taken from the left row.
    EXPECT_EQ(Ink(library.Frame(composition, 1, 1)), (Pixels{}));
    composition.Parts[Part::Head].OffsetX = 1;
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)), (Pixels{{6, 5, Shield}}));
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)), (Pixels{{2, 1, Skin}}));
}

TEST(MirroredRow, OfASymmetricCharacterIsTheDrawnRow)
{
    DrawOnceLibrary library;
    Image body(32, 16);
    for (int column = 0; column < 2; ++column)
        for (int x : {3, 7, 8, 12}) // 15 − x of each is in the list
            body.SetPixel(column * 16 + x, 2 + column, Skin);
    body.SetPixel(6, 6, Cloth);
    body.SetPixel(9, 6, Cloth);
    library.Read(MarkedPoints(), body, Image(32, 16));
    const Composition composition = Picking(false);
    for (int column = 0; column < 2; ++column)
        EXPECT_TRUE(library.Frame(composition, 1, column) == library.Frame(composition, 0, column)) << column;
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)),
              (Pixels{{3, 2, Skin}, {7, 2, Skin}, {8, 2, Skin}, {12, 2, Skin}, {6, 6, Cloth}, {9, 6, Cloth}}));
}

TEST(AttachedPart, TheSwordFollowsTheRightHandFacingLeftAndFacingRight)
{
    DrawOnceLibrary library;
    library.Read(MarkedPoints(), Image(32, 16), Image(32, 16));
    EXPECT_TRUE(library.Problems.empty());
    Composition composition;
    composition.Parts[Part::ItemRight].Variant = "sword.bmp";
    // Facing left, the grip (1, 3) on the right hand at (10, 5): the sword's corner at (9, 2).
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)),
              (Pixels{{9, 2, Hilt}, {10, 2, Blade}, {10, 3, Blade}, {10, 4, Blade}, {10, 5, Blade}, {11, 5, Tip}}));
    // The hand moves a pixel right in the next frame, and the sword with it.
    EXPECT_EQ(Ink(library.Frame(composition, 0, 1)),
              (Pixels{{10, 2, Hilt}, {11, 2, Blade}, {11, 3, Blade}, {11, 4, Blade}, {11, 5, Blade}, {12, 5, Tip}}));
    // Facing right, the right hand is where the left one was, flipped: 15 − 4 = 11; the sword is
    // flipped with it, hilt top right, tip bottom left.
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)),
              (Pixels{{11, 2, Blade}, {12, 2, Hilt}, {11, 3, Blade}, {11, 4, Blade}, {10, 5, Tip}, {11, 5, Blade}}));
    Composition framed;
    framed.Parts[Part::ItemRight].Variant = "sword with margin.bmp";
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(library.Frame(framed, row, 0) == library.Frame(composition, row, 0)) << row;
    // A nudge moves it the other way facing right, as a mirror image moves.
    composition.Parts[Part::ItemRight].OffsetX = 2;
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)).front(), (std::tuple<int, int, Rgb>{11, 2, Hilt}));
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)).front(), (std::tuple<int, int, Rgb>{9, 2, Blade}));
}

TEST(AttachedPart, IsDrawnBehindTheBodyInTheDirectionsTheLibraryNames)
{
    DrawOnceLibrary library;
    library.Layout = DecodeLibraryLayout(QByteArray(DrawOnceJson).replace(R"("Item right": "hand_right")",
                                                                        R"("Item right": {"point": "hand_right",
                                                                           "behind": ["right"]})"),
                                         QStringLiteral("library.json"));
    Image body(32, 16);
    body.SetPixel(10, 3, Cloth);      // under the sword's blade facing left
    body.SetPixel(11, 8 + 3, Cloth);  // and facing right
    library.Read(MarkedPoints(), body, Image(32, 16));
    const Composition composition = Picking(true);
    EXPECT_EQ(library.Frame(composition, 0, 0).Pixel(10, 3), Blade) << "in front facing left";
    EXPECT_EQ(library.Frame(composition, 1, 0).Pixel(11, 3), Cloth) << "behind facing right";
    EXPECT_EQ(library.Frame(composition, 1, 0).Pixel(11, 4), Blade);
}

TEST(AttachedPart, InALayeredFileHasALayerUnderTheOthersForTheRowsItIsDrawnBehindIn)
{
    DrawOnceLibrary library;
    library.Layout = DecodeLibraryLayout(QByteArray(DrawOnceJson).replace(R"("Item right": "hand_right")",
                                                                        R"("Item right": {"point": "hand_right",
                                                                           "behind": ["right"]})"),
                                         QStringLiteral("library.json"));
    library.Read(MarkedPoints(), LeftFacingBody(), Image(32, 16));
    const LayeredPicture picture = ComposeAnimationLayers(library.Strips, library.Layout, Picking(true), LibraryPalettes());
    EXPECT_EQ(picture.LayerNames, (std::vector<QString>{"Item right (behind)", "Torso", "Item right", "Head"}));
    ASSERT_EQ(picture.Frames.size(), 4u);
    // Facing left (frames 0 and 1) the sword is in its own layer, facing right in the one below.
    EXPECT_EQ(Ink(picture.Frames[0].Layers[0]), (Pixels{}));
    EXPECT_EQ(Ink(picture.Frames[0].Layers[2]).size(), 6u);
    EXPECT_EQ(Ink(picture.Frames[2].Layers[0]), Ink(library.Frame(Alone(Part::ItemRight), 1, 0)));
    EXPECT_EQ(Ink(picture.Frames[2].Layers[2]), (Pixels{}));
    const LayeredPicture sheet = ComposeSheetLayers(library.Strips, library.Layout, Picking(true), LibraryPalettes());
    EXPECT_EQ(Ink(sheet.Frames[0].Layers[0]).size(), 12u) << "both frames of the right row";
    EXPECT_EQ(Ink(sheet.Frames[0].Layers[2]).size(), 12u) << "both frames of the left row";
}

TEST(AttachedPart, AMarkerMissingInOneFrameIsOneProblemAndThatFrameAloneGoesWithout)
{
    DrawOnceLibrary library;
    Image points = MarkedPoints();
    points.SetPixel(16 + 11, 5, KeyColour);
    library.Read(points, Image(32, 16), Image(32, 16));
    ASSERT_EQ(library.Problems.size(), 1u);
    EXPECT_EQ(library.Problems[0].OfPart, Part::ItemRight);
    EXPECT_EQ(library.Problems[0].Path, library.Folder.File("Points.png"));
    EXPECT_EQ(library.Problems[0].Message, "Points.png does not mark the point \"hand_right\" in walk_left frame 2; "
                                           "what follows it is not drawn there");
    Composition composition;
    composition.Parts[Part::ItemRight].Variant = "sword.bmp";
    EXPECT_EQ(Ink(library.Frame(composition, 0, 1)), (Pixels{}));
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)).size(), 6u);
    // Facing right the right hand is the left one, which is marked in both frames.
    EXPECT_EQ(Ink(library.Frame(composition, 1, 1)).size(), 6u);
}

TEST(AttachedPart, TwoMarkersOfOnePointInACellAreOneProblemAndNeitherIsUsed)
{
    DrawOnceLibrary library;
    Image points = MarkedPoints();
    points.SetPixel(2, 2, RightHand);
    library.Read(points, Image(32, 16), Image(32, 16));
    ASSERT_EQ(library.Problems.size(), 1u);
    EXPECT_EQ(library.Problems[0].Message, "Points.png marks the point \"hand_right\" twice in walk_left frame 1 (at "
                                           "2, 2 and 10, 5); a cell has one marker a point, and neither is used");
    Composition composition;
    composition.Parts[Part::ItemRight].Variant = "sword.bmp";
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)), (Pixels{}));
}

TEST(AttachedPart, APointsPictureOfAnotherSizeOrNoneIsOneProblem)
{
    DrawOnceLibrary library;
    library.Read(Image(16, 8), Image(32, 16), Image(32, 16));
    ASSERT_EQ(library.Problems.size(), 1u);
    EXPECT_EQ(library.Problems[0].Message, "Points.png is 16 × 8 pixels; it marks the points of the sheet, so it is "
                                           "32 × 16, laid out as the sheet");
    QFile::remove(library.Folder.File("Points.png"));
    PartStrips strips;
    std::vector<StartupProblem> problems = LoadPartStrips(strips, library.Folder.Path(), &library.Layout);
    std::erase_if(problems, [](const StartupProblem& problem) { return problem.Message == "The part folder is missing"; });
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Message, "library.json names points, but there is no Points.png beside the part folders to "
                                   "mark them in");
}

TEST(OneCellPicture, WithoutAPointIsDrawnUnchangedOnEveryFrameWithItsGripOnTheOrigin)
{
    DrawOnceLibrary library;
    library.Read(MarkedPoints(), Image(32, 16), Image(32, 16));
    Composition composition;
    composition.Parts[Part::Legs].Variant = "stone.bmp";
    // 3 × 2, its grip (1, 1) on the origin (8, 7): corner at (7, 6), facing either way.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(Ink(library.Frame(composition, row, column)),
                      (Pixels{{7, 6, Cloth}, {8, 6, Cloth}, {9, 6, Cloth}, {7, 7, Cloth}, {8, 7, Cloth}, {9, 7, Cloth}}));
    EXPECT_TRUE(library.Strips[Part::Legs].CellFiles() == (std::vector<QString>{QString(), "stone.bmp"}));
}

TEST(LibraryFileLeftOut, IsToldWithTheLayoutsProblemsAndTheLayoutIsKept)
{
    TempFolder folder;
    testing::WriteBytes(folder.File("library.json"), QByteArray(DrawOnceJson).replace(R"({"right": "left"})", R"({"right": "up"})"));
    const LibraryFile file = ReadLibraryFile(folder.Path());
    ASSERT_TRUE(file.Layout);
    EXPECT_TRUE(file.Layout->Animations[0].Mirrors.empty());
    ASSERT_EQ(file.LayoutProblems.size(), 1u);
    EXPECT_EQ(file.LayoutProblems[0].Message, "library.json: \"right\" of \"walk\" is to be taken from \"up\", a "
                                              "direction \"walk\" does not face; it is drawn as it is");
}

TEST(MirroredPart, IsItsFrameFlippedAboutTheTilesMiddleAndStillNudgedAsTheArtistNudgedIt)
{
    DrawOnceLibrary library;
    library.Read(MarkedPoints(), LeftFacingBody(), Image(32, 16));
    Composition composition = Picking(false);
    composition.Parts[Part::Torso].Mirror = true;
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)), (Pixels{{12, 3, Cloth}, {13, 3, Skin}}));
    // In the mirrored row it is flipped twice: as the left row draws it.
    EXPECT_EQ(Ink(library.Frame(composition, 1, 0)), (Pixels{{2, 3, Skin}, {3, 3, Cloth}}));
    composition.Parts[Part::Torso].OffsetX = 1;
    EXPECT_EQ(Ink(library.Frame(composition, 0, 0)), (Pixels{{13, 3, Cloth}, {14, 3, Skin}}));
    EXPECT_EQ(PartAtFramePixel(library.Strips, library.Layout, composition, 0, 0, 14, 3), Part::Torso);
    EXPECT_EQ(PartAtFramePixel(library.Strips, library.Layout, composition, 0, 0, 3, 3), std::nullopt);
}

TEST(MirroredPart, InAClassicLibraryIsItsPieceFlippedWhereThePieceLands)
{
    TempFolder folder;
    // A 3 × 1 arm, hand on the left, with the white margin the classic variants have.
    Image arm(5, 3);
    arm.SetPixel(1, 1, Skin);
    arm.SetPixel(2, 1, Cloth);
    arm.SetPixel(3, 1, Cloth);
    WriteBmp(folder.MakeFolder("Arm left") + "arm.bmp", arm);
    PartStrips strips;
    LoadPartStrips(strips, folder.Path());
    Composition composition;
    composition.Parts[Part::ArmLeft].Variant = "arm.bmp";
    Image drawn(TileSize, TileSize);
    ComposeTile(drawn, strips, composition);
    const Rect box = testing::InkBox(drawn);
    ASSERT_EQ(box.Width(), 3);
    EXPECT_EQ(drawn.Pixel(box.Left, box.Top), Skin);
    composition.Parts[Part::ArmLeft].Mirror = true;
    Image mirrored(TileSize, TileSize);
    ComposeTile(mirrored, strips, composition);
    EXPECT_EQ(testing::InkBox(mirrored), box);
    EXPECT_EQ(mirrored.Pixel(box.Left, box.Top), Cloth);
    EXPECT_EQ(mirrored.Pixel(box.Left + 2, box.Top), Skin);
    EXPECT_EQ(PartAtTilePixel(strips, composition, box.Left + 2, box.Top), Part::ArmLeft);
}

} // namespace
} // namespace varnhold
