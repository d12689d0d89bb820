#include "CommandLineRun.h"
#include "TinyWalkingKnight.h"

#include <QImage>

#include <gtest/gtest.h>

namespace varnhold::testing {
namespace {

// A pixel of a picture written, as QImage reads it: 0xAARRGGBB, transparent 0.
struct PixelIs {
    int X;
    int Y;
    QRgb Argb;
};

void ExpectPixels(const QString& path, QSize size, const std::vector<PixelIs>& pixels)
{
    const QImage picture = QImage(path, "png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), size) << path.toStdString();
    for (const PixelIs& pixel : pixels) {
        const QRgb found = picture.pixel(pixel.X, pixel.Y);
        // Transparent is transparent whatever colour it keeps.
        EXPECT_EQ(qAlpha(found) == 0 ? 0u : found, pixel.Argb)
            << path.toStdString() << " at (" << pixel.X << ", " << pixel.Y << ")";
    }
}

// Whether every pixel of the rectangle is transparent.
bool Transparent(const QString& path, const QRect& area)
{
    const QImage picture = QImage(path, "png").convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return false;
    return true;
}

constexpr QRgb Opaque(Rgb colour)
{
    return 0xFF000000u | colour;
}

class PresetExport : public CommandLineRun {
protected:
    void SetUp() override
    {
        CommandLineRun::SetUp();
        WriteTinyWalkingLibrary(Work() + "lib/");
        MakeFile("knight.varnhold", WalkingKnightComposition());
        // The head one pixel right; and a page with the belt alone.
        MakeFile("squire.varnhold", CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [1, 0]})"));
        MakeFile("page.varnhold", CompositionJson(R"("Torso": {"variant": "belt.bmp", "offset": [5, 6]})"));
    }

    RunResult Export(const QStringList& more)
    {
        return Run(QStringList{"export", "--library", "lib", "--preset"} + more);
    }
};

// RPG Maker's columns play 0, 1, 2, 1 and stand on 1: the library's first frame, its still pose,
// stands in the middle, its second frame steps on the left and its third on the right. Rows face
// down, left, right and up.
TEST_F(PresetExport, AnRpgMakerCharacterIsThreeColumnsOfFourDirectionsStandingInTheMiddle)
{
    const auto result = Export({"rpgmaker", "knight.varnhold", "-o", "out/hero.png"});
    ASSERT_EQ(result.ExitCode, 2) << "the folder out does not exist yet";
    QDir(Work()).mkpath("out");
    ASSERT_EQ(Export({"rpgmaker", "knight.varnhold", "-o", "out/hero.png"}).ExitCode, 0);
    EXPECT_EQ(Entries(Work() + "out"), QStringList{"$hero.png"});
    ExpectPixels(Work() + "out/$hero.png", {24, 32},
                 {{1, 3, Opaque(0x000002)},   // down, left column: frame 2
                  {9, 2, Opaque(0x000001)},   // down, middle: frame 1
                  {17, 4, Opaque(0x000003)},  // down, right: frame 3
                  {2, 11, Opaque(0x001002)},  // left, left column
                  {19, 20, Opaque(0x002003)}, // right, right column
                  {12, 26, Opaque(0x003001)}, // up, middle
                  {13, 6, Opaque(WalkingBelt)},
                  {21, 30, Opaque(WalkingBelt)},
                  {0, 0, 0},
                  {9, 3, 0}});

    // A name that RPG Maker already reads as one character keeps its own signs; --scale makes
    // every cell larger.
    ASSERT_EQ(Export({"rpgmaker", "knight.varnhold", "-o", "$knight", "--scale", "2"}).ExitCode, 0);
    ExpectPixels(Work() + "$knight.png", {48, 64}, {{2, 6, Opaque(0x000002)}, {3, 7, Opaque(0x000002)}, {4, 6, 0}});
    // --out-dir: $NAME.png for each NAME.varnhold.
    QDir(Work()).mkpath("each");
    ASSERT_EQ(Export({"rpgmaker", "knight.varnhold", "squire.varnhold", "--out-dir", "each"}).ExitCode, 0);
    EXPECT_EQ(Entries(Work() + "each"), (QStringList{"$knight.png", "$squire.png"}));
    EXPECT_EQ(Bytes(Work() + "each/$knight.png"), Bytes(Work() + "out/$hero.png"));
}

// Several compositions with -o make one sheet of eight places, 4 × 2 blocks of characters in the
// order given, without "$"; the places past the last are transparent.
TEST_F(PresetExport, SeveralCharactersAreOneSheetOfEightPlaces)
{
    const auto result = Export({"rpgmaker", "knight.varnhold", "squire.varnhold", "page.varnhold", "-o", "party.png"});
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_FALSE(QFile::exists(Work() + "$party.png"));
    ExpectPixels(Work() + "party.png", {96, 64},
                 {{9, 2, Opaque(0x000001)},
                  {34, 2, Opaque(0x000001)},   // the squire's head, one pixel right, in the second place
                  {53, 6, Opaque(WalkingBelt)}, // the page's belt in the third
                  {49, 3, 0}});
    EXPECT_TRUE(Transparent(Work() + "party.png", QRect(72, 0, 24, 32)));
    EXPECT_TRUE(Transparent(Work() + "party.png", QRect(0, 32, 96, 32)));

    // A character that cannot be composed leaves the sheet as it was: the others' places hold.
    const QByteArray before = Bytes(Work() + "party.png");
    MakeFile("ghost.varnhold", CompositionJson(R"("Head": {"variant": "gone.bmp", "offset": [0, 0]})"));
    const QStringList listed = WorkListing();
    const auto failed = Export({"rpgmaker", "knight.varnhold", "ghost.varnhold", "-o", "party.png"});
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_TRUE(failed.Err.endsWith("varnhold export: party.png is not written: each of its characters has its place on it\n"))
        << failed.Describe();
    EXPECT_EQ(Bytes(Work() + "party.png"), before);
    EXPECT_EQ(WorkListing(), listed);
}

TEST_F(PresetExport, GameMakerStripsAreOneARowNamedAsItsImporterSplitsThem)
{
    const auto result = Export({"gamemaker", "knight.varnhold", "-o", "knight.png"});
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    EXPECT_EQ(WorkListing().filter("_strip"),
              (QStringList{"knight_hurt_strip2.png", "knight_walk_down_strip3.png", "knight_walk_left_strip3.png",
                           "knight_walk_right_strip3.png", "knight_walk_up_strip3.png"}));
    ExpectPixels(Work() + "knight_walk_left_strip3.png", {24, 8},
                 {{2, 2, Opaque(0x001001)}, {10, 3, Opaque(0x001002)}, {18, 4, Opaque(0x001003)},
                  {5, 6, Opaque(WalkingBelt)}, {2, 3, 0}});
    ExpectPixels(Work() + "knight_hurt_strip2.png", {16, 8}, {{5, 2, Opaque(0x004001)}, {13, 3, Opaque(0x004002)}});
}

// A strip that cannot be written (a folder has its name) leaves every strip of the character as
// the last export left it.
TEST_F(PresetExport, StripsAreWrittenAllOrNone)
{
    MakeFile("knight_walk_down_strip3.png", "old");
    QDir(Work()).mkpath("knight_hurt_strip2.png");
    const auto result = Export({"gamemaker", "knight.varnhold", "--out-dir", "."});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, "varnhold export: The GameMaker strip is not written: ./knight_hurt_strip2.png is a folder\n");
    EXPECT_EQ(Bytes(Work() + "knight_walk_down_strip3.png"), "old");
    EXPECT_FALSE(QFile::exists(Work() + "knight_walk_up_strip3.png"));
}

TEST_F(PresetExport, WhatCannotBeWrittenIsRefusedBeforeAnything)
{
    // A library whose walk faces two ways; one that names hurt for RPG Maker; one with no
    // animations; one with an animation no file can be named after.
    MakeFile("narrow/library.json", R"({"tile": [8, 8], "animations": [
        {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100}, {"name": "hurt", "frames": 2, "ms": 50}]})");
    MakeFile("named/library.json", R"({"tile": [8, 8], "rpgmaker": "hurt", "animations": [
        {"name": "walk", "directions": ["down", "left", "right", "up"], "frames": 3, "ms": 100},
        {"name": "hurt", "frames": 2, "ms": 50}]})");
    MakeFile("still/library.json", R"({"tile": [8, 8]})");
    MakeFile("slashed/library.json", R"({"tile": [8, 8], "animations": [{"name": "walk/run", "frames": 2, "ms": 50}]})");
    MakeFile("$knight.png", WalkingKnightComposition());
    QDir(Work()).mkpath("sub");
    MakeFile("sub/knight.varnhold", WalkingKnightComposition());
    const QStringList nine{"knight.varnhold", "knight.varnhold", "knight.varnhold", "knight.varnhold", "knight.varnhold",
                           "knight.varnhold", "knight.varnhold", "knight.varnhold", "knight.varnhold"};
    const QString prefix = "varnhold export: ";
    const QString help = "Try 'varnhold --help'.\n";
    const QString needs = "an RPG Maker character needs an animation of 3 frames facing down, left, right and up, and ";
    ExpectRefused({
        {{"export", "--library", "lib", "--preset", "zelda", "knight.varnhold", "-o", "k.png"},
         prefix + "--preset must be rpgmaker or gamemaker, not \"zelda\"\n" + help},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "--meta", "json", "knight.varnhold", "-o", "k.png"},
         prefix + "--meta describes the sheet of a character, which --preset rpgmaker writes in its own layout instead\n" + help},
        {QStringList{"export", "--library", "lib", "--preset", "rpgmaker", "-o", "k.png"} + nine,
         prefix + "-o names one RPG Maker sheet, which holds at most 8 characters, but 9 compositions were given; use "
                  "--out-dir for a $NAME.png each\n" + help},
        {{"export", "--library", "lib", "--preset", "gamemaker", "knight.varnhold", "page.varnhold", "-o", "k.png"},
         prefix + "-o names one file, but 2 compositions were given; use --out-dir\n" + help},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "knight.varnhold", "-o", "k.bmp"},
         prefix + "-o k.bmp: --preset rpgmaker writes PNG pictures; name it .png\n"},
        {{"export", "--library", "lib", "--preset", "gamemaker", "--format", "bmp", "knight.varnhold", "-o", "k"},
         prefix + "--preset gamemaker writes PNG pictures: --format bmp cannot be\n"},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "knight.varnhold", "page.varnhold", "-o", "$party.png"},
         prefix + "-o $party.png: RPG Maker reads a name beginning with $ as one character, but 2 compositions were "
                  "given for its sheet\n"},
        {{"export", "--library", "narrow", "--preset", "rpgmaker", "knight.varnhold", "-o", "k.png"},
         prefix + needs + "the library has none: \"walk\" has 3 frames but does not face left or right, \"hurt\" has 2 "
                          "frames and faces no direction\n"},
        {{"export", "--library", "named", "--preset", "rpgmaker", "knight.varnhold", "-o", "k.png"},
         prefix + needs + "\"hurt\", which library.json names with \"rpgmaker\", has 2 frames and faces no direction\n"},
        {{"export", "--library", "still", "--preset", "gamemaker", "knight.varnhold", "-o", "k.png"},
         prefix + "--preset gamemaker writes an animated character, but the library " + Work() + "still/ has no animations in a "
                  "usable library.json\n"},
        {{"export", "--library", "slashed", "--preset", "gamemaker", "knight.varnhold", "-o", "k.png"},
         prefix + "a GameMaker strip is named by its row, and \"walk/run\" holds a slash, which a file name cannot\n"},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "$knight.png", "--out-dir", "."},
         prefix + "The RPG Maker character is not written to ./$knight.png: that file is the composition $knight.png\n"},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "knight.varnhold", "sub/knight.varnhold", "--out-dir", "sub"},
         prefix + "knight.varnhold and sub/knight.varnhold would both be written to sub/$knight.png\n"},
        {{"export", "--library", "lib", "--preset", "rpgmaker", "knight.varnhold", "-o", "knight", "--credits", "$knight.png"},
         prefix + "the credits and a picture of --preset rpgmaker would both be written to $knight.png\n"},
    });
}

} // namespace
} // namespace varnhold::testing
