/*
 * Runs the sheet command on small compositions and checks its three outputs: the packed PNG, the
 * JSON that says where each tile lies, and the credits CSV. Export serves as the yardstick, since
 * a tile cut from the sheet must equal the picture export writes for the same composition and
 * options. The other tests cover compositions that fail, command lines that are refused, earlier
 * files and links that must survive, and folders or lists that stand for many compositions.
 * SheetRun prepares the working folder that each test then adds its own files to.
 */
#include "CommandLineRun.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::CompositionJson;
using testing::ExportRun;

// A key that is missing anywhere on the way reads as an empty object and then as zeros, so an
// absent frame gives a rectangle of width 0, which never equals an expected 32 × 32 tile.
QRect FrameOf(const QJsonObject& frames, const QString& key)
{
    const QJsonObject frame = frames.value(key).toObject().value("frame").toObject();
    return {frame.value("x").toInt(), frame.value("y").toInt(), frame.value("w").toInt(), frame.value("h").toInt()};
}

class SheetRun : public ExportRun {
protected:
    void SetUp() override
    {
        // The output folder is made here because the command refuses to create one, as the row
        // with missing/s.png below shows. The second knight gives the tests two compositions that
        // share a base name.
        ExportRun::SetUp();
        // Another knight, from another folder: same name, another face.
        MakeFile("other/knight.varnhold", CompositionJson(R"("Head": {"variant": "01 red.bmp", "offset": [2, 0]},
                                                             "Legs": {"variant": "01 brown.bmp", "offset": [0, 0]})"));
        QDir(Work()).mkpath("out");
    }

    QImage ReadPng(const QString& relative) const
    {
        // Sheets and single exports are brought to one pixel format, so that whole images can be
        // compared with == and pixel() reads alike for both. A file that cannot be read gives a
        // null image, whose size fails the checks.
        return QImage(Work() + relative, "png").convertToFormat(QImage::Format_ARGB32);
    }
};

// A sheet written into a part folder becomes one of its variants: written, warned of as export warns.
TEST_F(SheetRun, ASheetWrittenIntoAPartFolderIsWrittenWithAWarning)
{
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o", "lib/Head/cast.png"});
    ASSERT_TRUE(sheet.Finished);
    // The warning does not change the exit code: 0 means the sheet was written, even with text on
    // standard error.
    EXPECT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    EXPECT_EQ(sheet.Err, "varnhold sheet: warning: " + Work()
                             + "lib/Head is the library's part folder \"Head\": what is written there shows as "
                               "its variants\n");
    EXPECT_TRUE(QFile::exists(Work() + "lib/Head/cast.png"));
}

TEST_F(SheetRun, EachTileIsTheTileExportWritesWhereTheMetadataSays)
{
    // The two knights come from different folders and are not neighbours in the list, so the test
    // shows both the renaming of the second and the order of packing.
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "other/knight.varnhold",
                            "-o", "out/cast.png", "--padding", "1"});
    ASSERT_TRUE(sheet.Finished);
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    EXPECT_TRUE(sheet.Err.isEmpty()) << sheet.Describe();
    EXPECT_TRUE(sheet.Out.isEmpty()) << sheet.Describe();
    // Hidden entries are listed too, so a temporary file left behind would fail the test. Nothing
    // asked for the JSON or the credits: they come with the picture, named after it.
    EXPECT_EQ(QDir(Work() + "out").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"cast.credits.csv", "cast.json", "cast.png"}));

    QJsonParseError error;
    const QJsonDocument metadata = QJsonDocument::fromJson(Bytes(Work() + "out/cast.json"), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject meta = metadata.object().value("meta").toObject();
    EXPECT_EQ(meta.value("app").toString(), "Varnhold");
    EXPECT_EQ(meta.value("version").toString(), VARNHOLD_TEST_VERSION);
    EXPECT_EQ(meta.value("image").toString(), "cast.png");
    EXPECT_EQ(meta.value("format").toString(), "RGBA8888");
    EXPECT_EQ(meta.value("scale").toString(), "1");
    // Three tiles: two a row, one pixel of padding between and around.
    EXPECT_EQ(meta.value("size").toObject().value("w").toInt(), 67);
    // Two rows are needed for three tiles in two columns, so the height is the same sum as the
    // width: 1 + 32 + 1 + 32 + 1 = 67.
    EXPECT_EQ(meta.value("size").toObject().value("h").toInt(), 67);

    // QJsonObject gives its keys sorted, not in the order of packing; the rectangles below check
    // the order.
    const QJsonObject frames = metadata.object().value("frames").toObject();
    EXPECT_EQ(frames.keys(), (QStringList{"knight", "knight-2", "squire"}));
    // In the order of the command line: the second tile starts at x = 1 + 32 + 1 = 34, and the
    // third wraps to the next row at y = 34. Keys must be unique in the JSON object, so the later
    // knight becomes knight-2.
    const struct {
        const char* Key;
        const char* Composition;
        QRect Frame;
    } tiles[] = {{"knight", "knight.varnhold", {1, 1, 32, 32}},
                 {"squire", "squire.varnhold", {34, 1, 32, 32}},
                 {"knight-2", "other/knight.varnhold", {1, 34, 32, 32}}};
    const QImage packed = ReadPng("out/cast.png");
    ASSERT_EQ(packed.size(), QSize(67, 67));
    // A mask with one bit for each pixel of the sheet, set where a tile lies. It has to be cleared
    // first, because a new QImage holds uninitialised memory.
    QImage covered(packed.size(), QImage::Format_Mono);
    covered.fill(0);
    for (const auto& tile : tiles) {
        const QJsonObject entry = frames.value(tile.Key).toObject();
        EXPECT_EQ(FrameOf(frames, tile.Key), tile.Frame) << tile.Key;
        // The default of true makes a missing "rotated" or "trimmed" fail just as a wrong one
        // does.
        EXPECT_FALSE(entry.value("rotated").toBool(true)) << tile.Key;
        EXPECT_FALSE(entry.value("trimmed").toBool(true)) << tile.Key;
        EXPECT_EQ(entry.value("spriteSourceSize").toObject(), (QJsonObject{{"x", 0}, {"y", 0}, {"w", 32}, {"h", 32}}));
        EXPECT_EQ(entry.value("sourceSize").toObject(), (QJsonObject{{"w", 32}, {"h", 32}}));

        QDir(Work()).mkpath("single");
        // The same composition exported alone, without padding or any other option, is what the
        // tile must equal pixel for pixel.
        const auto exported = Run({"export", "--library", "lib", tile.Composition, "-o", "single/tile.png"});
        ASSERT_EQ(exported.ExitCode, 0) << exported.Describe();
        const QImage alone = ReadPng("single/tile.png");
        EXPECT_EQ(packed.copy(tile.Frame), alone) << tile.Key;
        // QRect's bottom() and right() are the last row and column inside it, hence <=. The second
        // tile covers x from 34 to 65.
        for (int y = tile.Frame.top(); y <= tile.Frame.bottom(); ++y)
            for (int x = tile.Frame.left(); x <= tile.Frame.right(); ++x)
                covered.setPixel(x, y, 1);
    }
    // Each tile pixel for pixel where the catalogue places each part, with no composer involved.
    EXPECT_EQ(testing::TileDifference(packed, tiles[0].Frame.topLeft(), testing::KnightPixel), "");
    // The third tile has no such check against the catalogue; it is held by its equality with
    // export and by its difference from the first.
    EXPECT_EQ(testing::TileDifference(packed, tiles[1].Frame.topLeft(), testing::SquirePixel), "");
    // The two knights and the squire look different, so equal tiles would mean one was not composed.
    EXPECT_NE(packed.copy(tiles[0].Frame), packed.copy(tiles[2].Frame));
    int transparent = 0;
    for (int y = 0; y < packed.height(); ++y)
        for (int x = 0; x < packed.width(); ++x)
            if (!covered.pixelIndex(x, y)) {
                ++transparent;
                // The assertion stops at the first stray pixel instead of reporting hundreds of
                // them.
                ASSERT_EQ(qAlpha(packed.pixel(x, y)), 0) << x << "," << y;
            }
    // Of 4489 pixels the tiles take 3072, which leaves 1417 for the padding and the empty fourth
    // place. Tiles that overlapped would leave more.
    EXPECT_EQ(transparent, 67 * 67 - 3 * 32 * 32);
}

TEST_F(SheetRun, TheCreditsListEveryVariantDrawnOnceByPartThenFile)
{
    // A CREDITS.csv inside a part folder names its files alone, while the library's own names them
    // with the part before them and may use a star for all of a part. No row names 01 red.bmp, so
    // its credit must come out with empty fields.
    MakeFile("lib/Head/CREDITS.csv", "file,author,licence,url\r\n02 blue.bmp,\"Smith, Ann\",CC-BY 4.0,https://ann.example\r\n");
    MakeFile("lib/CREDITS.csv", "file,author,licence,url\r\nTorso/*,Tom,CC0,\r\nLegs/01 brown.bmp,Lee,OGA-BY 3.0,\r\n");
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "other/knight.varnhold",
                            "-o", "out/cast"});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    // Head, Torso and Legs are in the order of the parts, not of the alphabet, and a brown pair of
    // legs worn by several characters is listed once. An author with a comma keeps the quotes, or
    // the row would gain a field.
    EXPECT_EQ(Bytes(Work() + "out/cast.credits.csv"), QByteArray("part,file,author,licence,url\r\n"
                                                                 "Head,01 red.bmp,,,\r\n"
                                                                 "Head,02 blue.bmp,\"Smith, Ann\",CC-BY 4.0,https://ann.example\r\n"
                                                                 "Torso,01 green.bmp,Tom,CC0,\r\n"
                                                                 "Torso,02 grey.bmp,Tom,CC0,\r\n"
                                                                 "Legs,01 brown.bmp,Lee,OGA-BY 3.0,\r\n"));
    // A name without an extension is the picture's with .png.
    EXPECT_EQ(QDir(Work() + "out").entryList(QDir::Files), (QStringList{"cast.credits.csv", "cast.json", "cast.png"}));

    // export writes the same for the tiles it writes.
    QDir(Work()).mkpath("tiles");
    // The other knight is left out here, yet the credits must be equal: its red head and brown
    // legs are also worn by the two that remain.
    const auto exported = Run({"export", "--library", "lib", "knight.varnhold", "squire.varnhold", "--out-dir", "tiles",
                               "--credits", "tiles/credits.csv"});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Describe();
    EXPECT_EQ(Bytes(Work() + "tiles/credits.csv"), Bytes(Work() + "out/cast.credits.csv"));
}

TEST_F(SheetRun, MalformedCreditRowsAreNamedAndNeverStopTheSheet)
{
    MakeFile("lib/Head/CREDITS.csv", "file,author,licence,url\n02 blue.bmp,Ann\n01 red.bmp,Rob,CC0,\n\"open,x,y,z\n");
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o", "out/cast.png"});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    const QString file = Work() + "lib/Head/CREDITS.csv";
    // Lines are counted from 1 with the heading included. Both complaints are printed, although
    // the exit code stays 0.
    EXPECT_EQ(sheet.Err, "varnhold sheet: " + file + ", line 2: 2 fields where the first row names 4\n"
                             "varnhold sheet: " + file + ", line 4: a field's opening quote is never closed\n");
    // A malformed row counts for nothing: the blue head is listed without its author, Ann, and not
    // with half a credit.
    EXPECT_TRUE(Bytes(Work() + "out/cast.credits.csv").contains("Head,01 red.bmp,Rob,CC0,\r\nHead,02 blue.bmp,,,\r\n"));
}

TEST_F(SheetRun, FailedCompositionsAreNamedAndTheRestStillPacked)
{
    // The two bad compositions stand before and between the good ones, so a place kept for either
    // would shift the rectangles checked below.
    const auto sheet = Run({"sheet", "--library", "lib", "ghost.varnhold", "knight.varnhold", "notes.varnhold",
                            "squire.varnhold", "-o", "out/cast.png"});
    ASSERT_TRUE(sheet.Finished);
    // Exit code 1 says that some compositions failed, although a sheet was written. The tests
    // below expect 2 when an output cannot be written.
    EXPECT_EQ(sheet.ExitCode, 1) << sheet.Describe();
    const QStringList lines = sheet.Err.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << sheet.Describe();
    EXPECT_EQ(lines[0], "varnhold sheet: ghost.varnhold picks what the library " + Work()
                            + "lib/ does not hold: \"Head/09 gone.bmp\"");
    // Only the start is compared, because the rest of the line gives the parser's reason.
    EXPECT_TRUE(lines[1].startsWith("varnhold sheet: notes.varnhold is not a composition Varnhold can open: "))
        << lines[1].toStdString();
    const QJsonObject frames = QJsonDocument::fromJson(Bytes(Work() + "out/cast.json")).object().value("frames").toObject();
    EXPECT_EQ(frames.keys(), (QStringList{"knight", "squire"}));
    // The tiles that remain close up, with no gap for those that failed. An RPG Maker sheet in
    // PresetExport does the opposite: there each place has a meaning, so one failure stops the
    // whole sheet.
    EXPECT_EQ(FrameOf(frames, "knight"), QRect(0, 0, 32, 32));
    EXPECT_EQ(FrameOf(frames, "squire"), QRect(32, 0, 32, 32));
    EXPECT_EQ(ReadPng("out/cast.png").size(), QSize(64, 32));

    // With nothing left to pack there is no empty sheet either. The listing below must show only
    // the three files of the run before.
    const auto none = Run({"sheet", "--library", "lib", "ghost.varnhold", "notes.varnhold", "-o", "out/none.png"});
    EXPECT_EQ(none.ExitCode, 1) << none.Describe();
    EXPECT_TRUE(none.Err.endsWith("varnhold sheet: no sheet written: not one composition could be composed\n"))
        << none.Describe();
    EXPECT_EQ(QDir(Work() + "out").entryList(QDir::Files), (QStringList{"cast.credits.csv", "cast.json", "cast.png"}));
}

TEST_F(SheetRun, CommandLinesThatCannotMakeASheetExitWithTwoAndWriteNothing)
{
    // A sound composition whose name is the one the metadata of cast.png would take. It is used by
    // the row that must refuse to write over its own input.
    MakeFile("cast.json", CompositionJson(R"("Head": {"variant": "01 red.bmp", "offset": [0, 0]})"));
    // One file named 600 times is enough to exceed the size limit, as repeated compositions each
    // get a tile.
    const QStringList many = [] {
        QStringList compositions;
        for (int i = 0; i < 600; ++i)
            compositions << "knight.varnhold";
        return compositions;
    }();
    // The hint follows mistakes in the form of the command line. Refusals that concern sizes,
    // files or folders come without it.
    const QString retry = "\nTry 'varnhold --help'.\n";
    // At 600 columns the width is 600 × 32 = 19200. A side of 16384 holds 512 tiles, so 512
    // columns is the most, and one column would be 19200 high, so 2 is the least. With padding
    // 1000, n tiles take 1000 + n × 1032: 25 columns and 24 rows give 26800 × 25768. At most 14
    // fit on a side, and 14 × 14 = 196.
    ExpectRefused({
        {{"sheet", "knight.varnhold", "-o", "out/s.png", "--columns", "0"},
         "varnhold sheet: --columns must be 1 or more, not 0" + retry},
        {{"sheet", "knight.varnhold", "-o", "out/s.png", "--columns", "two"},
         "varnhold sheet: --columns must be a whole number, not \"two\"" + retry},
        {{"sheet", "knight.varnhold", "-o", "out/s.png", "--padding", "-1"},
         "varnhold sheet: --padding must be 0 or more, not -1" + retry},
        {{"sheet", "knight.varnhold", "-o", "out/s.png", "--columns", "99999999999999999999"},
         "varnhold sheet: --columns must be at most 1000000, not 99999999999999999999" + retry},
        {{"sheet", "-o", "out/s.png"}, "varnhold sheet: no composition file given" + retry},
        {{"sheet", "knight.varnhold"}, "varnhold sheet: give -o SHEET.png, the sheet to write" + retry},
        {QStringList{"sheet", "--library", "lib"} + many + QStringList{"-o", "out/s.png", "--columns", "600"},
         "varnhold sheet: the sheet would be 19200 × 32 pixels, larger than 16384 on a side, the largest texture most "
         "engines load; --columns from 2 to 512 would fit\n"},
        {QStringList{"sheet", "--library", "lib"} + many + QStringList{"-o", "out/s.png", "--padding", "1000"},
         "varnhold sheet: the sheet would be 26800 × 25768 pixels, larger than 16384 on a side, the largest texture "
         "most engines load; no --columns fits 600 tiles with --padding 1000: at most 196 fit in one sheet\n"},
        {{"sheet", "--library", "lib", "knight.varnhold", "-o", "out/s.bmp"},
         "varnhold sheet: -o out/s.bmp must name a .png file: a sheet is a PNG\n"},
        {{"sheet", "--library", "lib", "knight.varnhold", "cast.json", "-o", "cast.png"},
         "varnhold sheet: cast.json, its metadata, would be written over the composition cast.json\n"},
        {{"sheet", "--library", "lib", "knight.varnhold", "-o", "missing/s.png"},
         "varnhold sheet: The output folder " + Work() + "missing does not exist\n"},
        {{"sheet", "--library", "no library", "knight.varnhold", "-o", "out/s.png"},
         "varnhold sheet: The library folder " + Work() + "no library does not exist\n"},
    });
}

TEST_F(SheetRun, ASheetThatCannotBeWrittenLeavesTheEarlierOneWhole)
{
    // The earlier picture need not be a real PNG, as only its bytes are compared afterwards.
    MakeFile("out/cast.png", "earlier picture");
    // Naming a file below cast.credits.csv makes that name a folder, so the credits cannot be
    // written while the picture and the metadata could be.
    MakeFile("out/cast.credits.csv/in the way", "a folder where the credits go");
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "-o", "out/cast.png"});
    ASSERT_TRUE(sheet.Finished);
    EXPECT_EQ(sheet.ExitCode, 2) << sheet.Describe();
    EXPECT_EQ(sheet.Err, "varnhold sheet: Cannot create file out/cast.credits.csv: Is a directory\n");
    EXPECT_EQ(Bytes(Work() + "out/cast.png"), "earlier picture");
    // The missing cast.json is the point: one output that fails keeps back the other two as well,
    // and no temporary file stays behind.
    EXPECT_EQ(QDir(Work() + "out").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"cast.credits.csv", "cast.png"}));

    // A folder the user may not write to is refused before anything is read.
    QDir(Work()).mkpath("locked");
    // Permission bits do not hold root back, so the locked case has to run as another user.
    // Opening the working folder to everyone leaves the locked folder, which is readable but not
    // writable, as the only obstacle.
    ASSERT_EQ(chmod(QFile::encodeName(Work()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Work() + "locked").constData(), 0555), 0);
    const auto locked = Run({"sheet", "--library", "lib", "knight.varnhold", "-o", "locked/cast.png"}, true);
    EXPECT_EQ(locked.ExitCode, 2) << locked.Describe();
    EXPECT_TRUE(locked.Err.startsWith("varnhold sheet: Cannot write to the output folder ")) << locked.Describe();
    EXPECT_TRUE(QDir(Work() + "locked").isEmpty());
}

// A head drawn red and blue, which its palette Gold and the skin ramp's Dark recolour: the sheet
// draws each composition's palettes, and the command line's over them, as export does.
TEST_F(SheetRun, PalettesAreDrawnAsExportDrawsThem)
{
    // Two pixels side by side, red then blue, are enough to tell which recolouring was applied.
    testing::WriteText(Work() + "lib/Head/z head.bmp",
                       EncodeBmp(testing::MakeImage(2, 1, 0, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; })));
    // Base lists the colours as drawn and Gold lists their replacements in the same order: red
    // becomes 221 170 34, which is DDAA22, and blue becomes white.
    testing::WriteText(Work() + "lib/Head/Palettes/Base.gpl", "GIMP Palette\n255 0 0\n0 0 255\n");
    testing::WriteText(Work() + "lib/Head/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\n255 255 255\n");
    // The ramp also starts from red, so it and the palette compete for the same pixel. Its Dark
    // turns red into 85 34 0, which is 552200.
    testing::WriteText(Work() + "lib/Palettes/Skin/Base.gpl", "GIMP Palette\n255 0 0\n");
    testing::WriteText(Work() + "lib/Palettes/Skin/Dark.gpl", "GIMP Palette\n85 34 0\n");
    MakeFile("gold.varnhold", CompositionJson(R"("Head": {"variant": "z head.bmp", "palette": "Gold"})"));
    MakeFile("dark.varnhold", R"({"format": "varnhold-composition", "version": 1, "parts": {"Head": {"variant": "z head.bmp"}},
                                  "ramps": {"Skin": "Dark"}})");
    const QStringList compositions{"gold.varnhold", "dark.varnhold"};
    // The second round chooses on the command line: "Head=" with nothing after the sign takes the
    // palette off the head, and the ramp is then applied to both compositions, including the one
    // whose file does not ask for it.
    for (const QStringList& choices : {QStringList{}, QStringList{"--palette", "Head=", "--ramp", "Skin=Dark"}}) {
        const std::string label = choices.join(' ').toStdString();
        const auto sheet = Run(QStringList{"sheet", "--library", "lib"} + compositions + QStringList{"-o", "out/cast.png"} + choices);
        ASSERT_EQ(sheet.ExitCode, 0) << label << "\n" << sheet.Describe();
        const QImage packed = ReadPng("out/cast.png");
        for (int index = 0; index < 2; ++index) {
            const auto exported = Run(QStringList{"export", "--library", "lib", compositions[index], "-o", "out/tile.png"} + choices);
            ASSERT_EQ(exported.ExitCode, 0) << label << "\n" << exported.Describe();
            // Without padding the two tiles lie side by side, so the tile at index 1 starts at x =
            // 32.
            EXPECT_EQ(packed.copy(index * 32, 0, 32, 32), ReadPng("out/tile.png")) << label << " " << index;
        }
        // As the files choose, the first head's red is gold; as the command line chooses, both
        // are as drawn but for the dark skin.
        EXPECT_EQ(packed.pixel(15, 0), choices.isEmpty() ? 0xFFDDAA22u : 0xFF552200u) << label;
        // The second composition picks Dark in its own file and again on the command line, so its
        // red pixel is the same in both rounds. The head is 2 pixels wide in a tile of 32, which
        // puts that pixel at (32 - 2) / 2 = 15.
        EXPECT_EQ(packed.pixel(32 + 15, 0), 0xFF552200u) << label;
    }
}

// A sheet lands where it is named and nowhere else, and never on anything it reads.
TEST_F(SheetRun, ASheetIsNeverWrittenOverWhatItReadsNorThroughALink)
{
    // QFile::link takes the target first and the link's name second, so the names in out lead to
    // files the command reads.
    ASSERT_TRUE(QFile::link(Work() + "lib/Head/01 red.bmp", Work() + "out/onto variant.png"));
    ASSERT_TRUE(QFile::link(Work() + "squire.varnhold", Work() + "out/onto squire.json"));
    // In the second row the picture's own name is free. The clash comes from the metadata name
    // derived from it, so every output has to be checked and not just the one given with -o.
    ExpectRefused({
        {{"sheet", "--library", "lib", "knight.varnhold", "-o", "out/onto variant.png"},
         "varnhold sheet: The sheet is not written to out/onto variant.png: that file is the variant " + Work()
             + "lib/Head/01 red.bmp\n"},
        {{"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o", "out/onto squire.png"},
         "varnhold sheet: The sheet's metadata is not written to out/onto squire.json: that file is the composition squire.varnhold\n"},
    });

    // A link that leads to a file nothing reads is replaced by the sheet's file; the file it led
    // to is left as it was.
    MakeFile("elsewhere.json", "mine");
    // The link stands where the metadata will go, and its target is neither a variant nor a
    // composition of this run.
    ASSERT_TRUE(QFile::link(Work() + "elsewhere.json", Work() + "out/cast.json"));
    const auto sheet = Run({"sheet", "--library", "lib", "knight.varnhold", "-o", "out/cast.png"});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    EXPECT_EQ(Bytes(Work() + "elsewhere.json"), "mine");
    // Both halves matter: the target keeps its bytes, and the name in out is now a plain file that
    // holds the new metadata.
    EXPECT_FALSE(QFileInfo(Work() + "out/cast.json").isSymLink());
    EXPECT_TRUE(Bytes(Work() + "out/cast.json").contains("\"knight\""));
}

// A cast too large for any shell's arguments is sheeted by its folder, or by a list of files:
// a folder stands for its ".varnhold" files in natural order, "@LIST" for what LIST names.
TEST_F(SheetRun, AFolderOrAListNamesTheCompositions)
{
    const QByteArray knight = Bytes(Work() + "knight.varnhold");
    // The names test four rules at once: c2 comes before c10 by number, the extension may be in
    // capitals, a folder inside the folder is not entered, and notes.txt is passed over.
    for (const char* name : {"crowd/c10.varnhold", "crowd/c2.varnhold", "crowd/c1.VARNHOLD", "crowd/sub/c3.varnhold"})
        MakeFile(name, knight);
    MakeFile("crowd/notes.txt", "not a composition");
    // The list mixes both kinds of line ending, has an empty line to be skipped, names a folder
    // among files, and ends without a line break.
    MakeFile("list.txt", "squire.varnhold\r\n\r\ncrowd\nknight.varnhold");
    QDir(Work()).mkpath("empty");
    // A folder or list is expanded in the place where it is named. In the last row the knight
    // given first keeps its name, and the one at the end of the list becomes knight-2.
    const struct {
        QStringList Named;
        QStringList Frames;
    } rows[] = {
        {{"crowd"}, {"c1", "c2", "c10"}},
        {{"@list.txt"}, {"squire", "c1", "c2", "c10", "knight"}},
        {{"other/knight.varnhold", "@list.txt"}, {"knight", "squire", "c1", "c2", "c10", "knight-2"}},
    };
    for (const auto& row : rows) {
        const std::string label = row.Named.join(' ').toStdString();
        // Ten columns are more than the six tiles of the longest row, so all lie in one line and a
        // tile's index times 32 is its x.
        const auto sheet = Run(QStringList{"sheet", "--library", "lib"} + row.Named
                               + QStringList{"-o", "out/crowd.png", "--columns", "10"});
        ASSERT_EQ(sheet.ExitCode, 0) << label << "\n" << sheet.Describe();
        const QJsonObject frames = QJsonDocument::fromJson(Bytes(Work() + "out/crowd.json")).object().value("frames").toObject();
        // The count catches extra frames, such as c3 from the inner folder, which the loop over
        // expected names would miss.
        EXPECT_EQ(frames.size(), row.Frames.size()) << label;
        for (int index = 0; index < row.Frames.size(); ++index)
            EXPECT_EQ(FrameOf(frames, row.Frames[index]), QRect(index * 32, 0, 32, 32)) << label << " " << index;
    }

    // A folder with no composition is refused like a list that cannot be read, not treated as a
    // sheet of nothing.
    ExpectRefused({
        {{"sheet", "--library", "lib", "@missing.txt", "-o", "out/none.png"},
         "varnhold sheet: cannot read the list of compositions missing.txt: No such file or directory\n"},
        {{"sheet", "--library", "lib", "empty", "-o", "out/none.png"},
         "varnhold sheet: the folder empty holds no .varnhold file\n"},
    });
}

} // namespace
} // namespace varnhold
