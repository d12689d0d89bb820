/*
 * Runs the export command with --layers and checks the paper dolls it writes: a sheet and a .tres
 * file for each part, and one manifest and one scene for the character. The central check is by
 * stacking: the part sheets, laid over one another in the manifest's order, have to give the same
 * pixels as the character exported in one piece. The picture helpers therefore bring both sides to
 * one format and one clear value before they are compared. The other tests pin the manifest's
 * contents, the scene's exact text, the error messages, and what the output folder holds after a
 * failure.
 */
#include "TinyAnimatedKnight.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Belt;
using testing::BodyColour;
using testing::Bytes;
using testing::CompositionJson;

// The entry 221 170 34 of Gold.gpl in hex, with full alpha in front because QImage::pixel returns
// the alpha as well.
constexpr QRgb Gold = 0xFFDDAA22;

// The pictures drawn one over another in the order given, as a game stacks sprites: a pixel
// shows the last picture that draws it. Every pixel Varnhold writes is opaque or fully clear.
QImage Stacked(const QStringList& paths)
{
    // Stays null until the first layer gives the size, so an empty list returns a null image.
    QImage stacked;
    for (const QString& path : paths) {
        const QImage layer = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (stacked.isNull()) {
            // The first layer fixes the size; later ones have to fit in it, as setPixel does not
            // grow an image.
            stacked = QImage(layer.size(), QImage::Format_ARGB32);
            // A QImage made from a size has uninitialised pixels, and those that no layer draws
            // must end up clear.
            stacked.fill(0);
        }
        // Clear pixels are skipped so that what lies below stays visible. The others replace the
        // pixel without blending, which is enough while alpha is either 0 or 255.
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                if (qAlpha(layer.pixel(x, y)) != 0)
                    stacked.setPixel(x, y, layer.pixel(x, y));
    }
    return stacked;
}

// Pixels as a game sees them: every clear pixel alike.
QImage Cleared(QImage image)
{
    // Two QImages of different formats compare unequal, so both sides need the same one. The
    // argument is taken by value, so the caller's picture is not changed.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // The colour under zero alpha still counts in a comparison: 0x00FFFFFF and 0x00000000 look
    // alike but are unequal until both are set to 0.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixel(x, y, 0);
    return image;
}

// Text that does not parse gives an empty object, whose lookups yield empty arrays and strings, so
// a bad manifest shows up as failed expectations on its contents.
QJsonObject Manifest(const QString& path)
{
    return QJsonDocument::fromJson(Bytes(path)).object();
}

// The tiny knight with its belt recoloured gold (Torso/Palettes/Gold.gpl) and credited; the belt is
// nudged (1, 4), where the head's body draws in the third frame of walk_down, over the belt.
class PaperDolls : public testing::TinyAnimatedKnight {
protected:
    void SetUp() override
    {
        // Has to run first, so that the files written below are the ones that stand if a name
        // occurs in both.
        TinyAnimatedKnight::SetUp();
        MakeFile("lib/Torso/Palettes/Base.gpl", "GIMP Palette\n170 85 0\n");
        MakeFile("lib/Torso/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\n");
        // The author is quoted because the name holds a comma; the manifest test expects it back
        // whole, as "Ann, of Varn".
        MakeFile("lib/Torso/CREDITS.csv", "file,author,licence,url\nbelt.bmp,\"Ann, of Varn\",CC0,https://example.org/belt\n");
        MakeFile("knight.varnhold", CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [0, 0]},
                                                       "Torso": {"variant": "belt.bmp", "offset": [1, 4], "palette": "Gold"})"));
        // Made here because the export refuses an output folder that does not exist.
        QDir().mkpath(Work() + "dolls");
    }

    // Full paths of the part sheets, back to front. The manifest names sheets without a folder, so
    // the dolls folder is put in front. The order must not be sorted: Stacked lets later paths
    // cover earlier ones.
    QStringList SheetsInManifestOrder(const QString& manifest) const
    {
        QStringList sheets;
        for (const QJsonValue& part : Manifest(manifest)["parts"].toArray())
            sheets << Work() + "dolls/" + part.toObject()["sheet"].toString();
        return sheets;
    }
};

TEST_F(PaperDolls, StackedInTheManifestsOrderThePartSheetsAreTheCharacterSheet)
{
    const auto sheet = Export({"-o", "knight.png"});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    const auto dolls = Export({"--layers", "dolls"});
    ASSERT_EQ(dolls.ExitCode, 0) << dolls.Describe();
    EXPECT_TRUE(dolls.Err.isEmpty()) << dolls.Describe();
    // The whole folder is listed, so a surplus file fails the test as much as a lacking one. By
    // name Head comes before Torso, the reverse of the drawing order checked next.
    EXPECT_EQ(QDir(Work() + "dolls").entryList(QDir::Files, QDir::Name),
              (QStringList{"knight.Head.png", "knight.Head.tres", "knight.Torso.png", "knight.Torso.tres",
                           "knight.layers.json", "knight.layers.tscn"}));

    const QStringList sheets = SheetsInManifestOrder(Work() + "dolls/knight.layers.json");
    // An assertion, because both sheets are indexed below.
    ASSERT_EQ(sheets, (QStringList{Work() + "dolls/knight.Torso.png", Work() + "dolls/knight.Head.png"}));
    const QImage character = Cleared(QImage(Work() + "knight.png"));
    // Three columns and three rows of 8×8 cells. Stopping here on a wrong size also keeps two
    // unreadable pictures, both null, from passing as equal below.
    ASSERT_EQ(character.size(), QSize(24, 24));
    EXPECT_EQ(Cleared(Stacked(sheets)), character);

    // Each part alone: the belt gold and nudged in every cell drawn, the body as drawn; where the
    // two meet, each sheet keeps its own pixel and the character the head's.
    const QImage belt = QImage(sheets[0]).convertToFormat(QImage::Format_ARGB32);
    const QImage body = QImage(sheets[1]).convertToFormat(QImage::Format_ARGB32);
    // The cell in column c and row r starts at 8c, 8r, and the belt's offset is added to that: 1,
    // 4 in the first cell.
    EXPECT_EQ(belt.pixel(1, 4), Gold);
    // Second frame of the second row: the cell starts at 8, 8 and the belt stands at 2, 4 inside
    // it, one pixel further right than in the first cell.
    EXPECT_EQ(belt.pixel(8 + 2, 8 + 4), Gold);
    EXPECT_EQ(qAlpha(belt.pixel(16 + 1, 16 + 4)), 0) << "hurt has no third frame";
    EXPECT_EQ(qAlpha(belt.pixel(1, 2)), 0) << "the body is not on the belt's sheet";
    EXPECT_EQ(body.pixel(1, 2), 0xFF000000 | BodyColour(0, 0));
    EXPECT_EQ(qAlpha(body.pixel(2, 4)), 0);
    // Third frame of walk_down, whose cell starts at 16, 0. Belt and body both draw 1, 4 here, so
    // this pixel shows that a part's sheet is not cut by what covers it, while the character shows
    // the body.
    EXPECT_EQ(belt.pixel(16 + 1, 4), Gold);
    EXPECT_EQ(body.pixel(16 + 1, 4), 0xFF000000 | BodyColour(0, 2));
    EXPECT_EQ(character.pixel(16 + 1, 4), 0xFF000000 | BodyColour(0, 2));
    EXPECT_NE(character.pixel(1, 4), 0xFF000000 | Belt) << "the character's belt is gold too";
}

TEST_F(PaperDolls, TheManifestNamesEachPartsVariantPaletteSheetAndCreditsBackToFront)
{
    // Scale 2 tells pictures' measures, which double, from the composition's own, which do not:
    // the tile goes from 8 to 16 and the sheet from 24 to 48, while the belt's offset stays 1, 4.
    const auto dolls = Export({"--layers", "dolls", "--scale", "2"});
    ASSERT_EQ(dolls.ExitCode, 0) << dolls.Describe();
    const QJsonObject manifest = Manifest(Work() + "dolls/knight.layers.json");
    EXPECT_EQ(manifest["format"].toString(), "varnhold-layers");
    EXPECT_EQ(manifest["name"].toString(), "knight");
    EXPECT_EQ(manifest["tile"].toArray(), (QJsonArray{16, 16}));
    EXPECT_EQ(manifest["size"].toArray(), (QJsonArray{48, 48}));
    // Unscaled, this pixel is 4, 7 in the 8×8 tile, the point the scene test finds negated as the
    // sprites' offset.
    EXPECT_EQ(manifest["origin"].toArray(), (QJsonArray{8, 14})) << "the bottom centre pixel's top-left corner, scaled";
    EXPECT_EQ(manifest["scene"].toString(), "knight.layers.tscn");
    const QJsonArray rows = manifest["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    // Whole objects are compared, so an additional key fails too, while the order of keys does not
    // matter. There is one duration for each frame.
    EXPECT_EQ(rows[0].toObject(), (QJsonObject{{"name", "walk_down"}, {"frames", 3}, {"ms", QJsonArray{100, 200, 100}}, {"loop", true}}));
    EXPECT_EQ(rows[2].toObject(), (QJsonObject{{"name", "hurt"}, {"frames", 2}, {"ms", QJsonArray{50, 50}}, {"loop", false}}));
    const QJsonArray parts = manifest["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject(),
              (QJsonObject{{"part", "Torso"},
                           {"variant", "belt.bmp"},
                           {"palette", "Gold"},
                           {"offset", QJsonArray{1, 4}},
                           {"sheet", "knight.Torso.png"},
                           {"frames", "knight.Torso.tres"},
                           {"credits", QJsonObject{{"author", "Ann, of Varn"}, {"licence", "CC0"}, {"url", "https://example.org/belt"}}}}));
    // With no palette chosen the key is still there, as null and not as an empty string; unknown
    // credits keep their three keys with empty strings.
    EXPECT_EQ(parts[1].toObject(),
              (QJsonObject{{"part", "Head"},
                           {"variant", "body.bmp"},
                           {"palette", QJsonValue::Null},
                           {"offset", QJsonArray{0, 0}},
                           {"sheet", "knight.Head.png"},
                           {"frames", "knight.Head.tres"},
                           {"credits", QJsonObject{{"author", ""}, {"licence", ""}, {"url", ""}}}}));
    EXPECT_EQ(QImage(Work() + "dolls/knight.Head.png").size(), QSize(48, 48));
}

TEST_F(PaperDolls, TheSceneStacksOneAnimatedSpritePerPartEachWithTheFramesOfItsSheet)
{
    const auto dolls = Export({"--layers", "dolls"});
    ASSERT_EQ(dolls.ExitCode, 0) << dolls.Describe();
    // Compared byte for byte. Godot draws later siblings over earlier ones, so Torso has to come
    // before Head. With centered off, the offset -4, -7 puts the tile's origin pixel at the node's
    // position. load_steps is one more than the number of resources: 3 here, 2 for the squire.
    EXPECT_EQ(Bytes(Work() + "dolls/knight.layers.tscn"),
              QByteArray("[gd_scene load_steps=3 format=3]\n"
                         "\n"
                         "[ext_resource type=\"SpriteFrames\" path=\"knight.Torso.tres\" id=\"1_frames\"]\n"
                         "[ext_resource type=\"SpriteFrames\" path=\"knight.Head.tres\" id=\"2_frames\"]\n"
                         "\n"
                         "[node name=\"knight\" type=\"Node2D\"]\n"
                         "\n"
                         "[node name=\"Torso\" type=\"AnimatedSprite2D\" parent=\".\"]\n"
                         "texture_filter = 1\n"
                         "sprite_frames = ExtResource(\"1_frames\")\n"
                         "animation = &\"walk_down\"\n"
                         "autoplay = \"walk_down\"\n"
                         "centered = false\n"
                         "offset = Vector2(-4, -7)\n"
                         "\n"
                         "[node name=\"Head\" type=\"AnimatedSprite2D\" parent=\".\"]\n"
                         "texture_filter = 1\n"
                         "sprite_frames = ExtResource(\"2_frames\")\n"
                         "animation = &\"walk_down\"\n"
                         "autoplay = \"walk_down\"\n"
                         "centered = false\n"
                         "offset = Vector2(-4, -7)\n"));
    // A character of one part is that part's sprite alone.
    MakeFile("squire.varnhold", CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [0, 0]})"));
    // Goes into the same folder as the knight; the files carry the composition's name, so the
    // knight's are still there to be read below.
    const auto squire = Run({"export", "--library", "lib", "squire.varnhold", "--layers", "dolls"});
    ASSERT_EQ(squire.ExitCode, 0) << squire.Describe();
    // No Node2D root and no parent entry: the Head sprite is itself the root of the scene.
    EXPECT_EQ(Bytes(Work() + "dolls/squire.layers.tscn"),
              QByteArray("[gd_scene load_steps=2 format=3]\n"
                         "\n"
                         "[ext_resource type=\"SpriteFrames\" path=\"squire.Head.tres\" id=\"1_frames\"]\n"
                         "\n"
                         "[node name=\"Head\" type=\"AnimatedSprite2D\"]\n"
                         "texture_filter = 1\n"
                         "sprite_frames = ExtResource(\"1_frames\")\n"
                         "animation = &\"walk_down\"\n"
                         "autoplay = \"walk_down\"\n"
                         "centered = false\n"
                         "offset = Vector2(-4, -7)\n"));
    const QByteArray frames = Bytes(Work() + "dolls/knight.Torso.tres");
    EXPECT_TRUE(frames.contains("[ext_resource type=\"Texture2D\" path=\"knight.Torso.png\" id=\"1\"]")) << frames.constData();
    // The second column and third row of 8×8 cells: 1 × 8, 2 × 8.
    EXPECT_TRUE(frames.contains("region = Rect2(8, 16, 8, 8)")) << "hurt's second frame";
}

// An earlier export stays whole when a file of the new one cannot be written.
TEST_F(PaperDolls, AFileThatCannotBeWrittenLeavesEveryOtherAsItWas)
{
    MakeFile("dolls/knight.Head.tres", "kept");
    // Read-only for its owner too, which stops an ordinary user from opening it for writing; root
    // is not held back by these bits.
    chmod(QFile::encodeName(Work() + "dolls/knight.Head.tres").constData(), 0444);
    const auto dolls = Export({"--layers", "dolls"});
    EXPECT_EQ(dolls.ExitCode, 1) << dolls.Describe();
    EXPECT_EQ(dolls.Err, "varnhold export: Cannot create file dolls/knight.Head.tres: Permission denied\n");
    // Hidden files are listed as well, so a temporary file left behind under a dotted name would
    // be noticed. The Torso files must be absent although nothing kept them from being written.
    EXPECT_EQ(QDir(Work() + "dolls").entryList(QDir::Files | QDir::Hidden), QStringList{"knight.Head.tres"});
    EXPECT_EQ(Bytes(Work() + "dolls/knight.Head.tres"), "kept");
}

TEST_F(PaperDolls, FoldersTheDollsCannotGoToAreRefusedBeforeAnythingIsWritten)
{
    MakeFile("a file");
    // The same file name in another folder: output names come from the name without its folder, so
    // both would write knight's dolls.
    MakeFile("elsewhere/knight.varnhold", Bytes(Work() + "knight.varnhold"));
    // Ends the last four messages, where options do not go together. The first four concern
    // folders and clashing names and come without it.
    const QString usage = "\nTry 'varnhold --help'.\n";
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "a file"},
         "varnhold export: The output folder " + Work() + "a file is not a folder\n"},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "missing"},
         "varnhold export: The output folder " + Work() + "missing does not exist\n"},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "lib/Head"},
         "varnhold export: --layers lib/Head is the library's part folder \"Head\", where the paper dolls would show "
         "as its variants; choose another folder\n"},
        {{"export", "--library", "lib", "knight.varnhold", "elsewhere/knight.varnhold", "--layers", "dolls"},
         "varnhold export: knight.varnhold and elsewhere/knight.varnhold would both write the paper dolls knight in "
         "dolls\n"},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "dolls", "-o", "knight.png"},
         "varnhold export: --layers DIR writes the paper dolls instead of the tile or sheet: give it without -o or "
         "--out-dir" + usage},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "dolls", "--meta", "godot"},
         "varnhold export: --layers writes its own manifest and Godot files: --meta cannot be given with it" + usage},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "dolls", "--preset", "gamemaker"},
         "varnhold export: --layers writes the paper dolls and --preset an engine's own files: give one of the two" +
             usage},
        {{"export", "--library", "lib", "knight.varnhold", "--layers", "dolls", "--animation", "walk"},
         "varnhold export: --layers writes every animation of the character: --animation and --direction choose what "
         "an animated picture (-o NAME.gif) plays" +
             usage},
    });
}

// A classic library's character is one tile: each part is one tile of its own, which stack to it.
class ClassicPaperDolls : public testing::ExportRun {};

// The same stacking check for parts that are placed on a single 32×32 tile instead of a sheet of
// frames.
TEST_F(ClassicPaperDolls, EachPartIsATileAndTheyStackToTheCharactersTile)
{
    QDir().mkpath(Work() + "dolls");
    const auto tile = Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.png"});
    ASSERT_EQ(tile.ExitCode, 0) << tile.Describe();
    const auto dolls = Run({"export", "--library", "lib", "knight.varnhold", "--layers", "dolls"});
    ASSERT_EQ(dolls.ExitCode, 0) << dolls.Describe();
    QStringList sheets;
    QStringList parts;
    for (const QJsonValue& part : Manifest(Work() + "dolls/knight.layers.json")["parts"].toArray()) {
        sheets << Work() + "dolls/" + part.toObject()["sheet"].toString();
        parts << part.toObject()["part"].toString();
    }
    // By KnightPixel the knight's parts do not overlap, so stacking them in another order would
    // give the same picture; this list is what checks the order.
    EXPECT_EQ(parts, (QStringList{"Torso", "Legs", "Head"}));
    EXPECT_EQ(QImage(sheets.front()).size(), QSize(32, 32));
    EXPECT_EQ(Cleared(Stacked(sheets)), Cleared(QImage(Work() + "knight.png")));
    // A character without animations still gets a row in the manifest, under this name.
    EXPECT_EQ(Manifest(Work() + "dolls/knight.layers.json")["rows"].toArray().at(0).toObject()["name"].toString(), "still");
}

} // namespace
} // namespace varnhold
