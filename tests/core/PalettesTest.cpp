/*
 * Follows palettes from GIMP palette text, through the folders of a library, to the colours of
 * composed pixels and the saved composition. Decoding a single palette or composition throws an
 * Error, while reading folders appends to a list of problems and still returns what is usable. The
 * folder tests write a fresh temporary library and read it back; most recolouring tests start from
 * a small set built in memory. A composition holds only the names of its chosen palettes, so those
 * names are matched against the library's palettes whenever colours are needed.
 */
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "compose/PartRecolouring.h"
#include "palettes/GimpPalette.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"
#include "strips/PartStrips.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

QByteArray Gpl(const QByteArray& lines)
{
    return "GIMP Palette\nName: test\nColumns: 4\n# a comment\n" + lines;
}

// Colours are packed as 0xRRGGBB, so 221 170 34 is 0xDDAA22. Numbers are decimal even with a
// leading zero: 010 is ten, 0x0A, not octal eight.
TEST(GimpPalette, ReadsWhatPaletteToolsWrite)
{
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<Rgb> colours;
    } cases[] = {
        {"right-aligned numbers and names", Gpl("221 170  34\tlight gold\n102  68   0\tshadow\n"), {0xDDAA22, 0x664400}},
        {"tabs between the numbers", Gpl("1\t2\t3\n"), {0x010203}},
        {"CR LF and a byte order mark", "\xEF\xBB\xBFGIMP Palette\r\nName: x\r\n0 0 0\r\n255 255 255 white\r\n",
         {0x000000, 0xFFFFFF}},
        {"blank lines and comments between", Gpl("\n  \n# c\n  9 8 7\n\n"), {0x090807}},
        {"no colours at all", "GIMP Palette\n", {}},
        {"a leading zero", Gpl("0255 0 010\n"), {0xFF000A}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeGimpPalette(c.bytes, "/art/Gold.gpl"), c.colours) << c.what;
}

TEST(GimpPalette, RefusesWhatIsNotAPaletteNamingTheLine)
{
    const struct {
        const char* what;
        QByteArray bytes;
        // A piece of the expected message; the start of the message and the path are the same for
        // each case and are checked in the loop.
        const char* fault;
    } cases[] = {
        {"another format", "JASC-PAL\n0100\n2\n0 0 0\n", "does not begin with \"GIMP Palette\""},
        {"an empty file", "", "does not begin with \"GIMP Palette\""},
        {"two numbers", Gpl("12 34\n"), "line 5 is not three numbers from 0 to 255"},
        {"a number over 255", Gpl("0 0 0\n256 0 0\n"), "line 6 is not three numbers"},
        {"a negative number", Gpl("-1 0 0\n"), "line 5 is not three numbers"},
        {"letters in a number", Gpl("12a 3 4\n"), "line 5 is not three numbers"},
        {"a bitmap named .gpl", "BM\x36\x00\x00\x00\x00\x00", "does not begin with \"GIMP Palette\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Decoding has to throw, so the line after it is reached only when the bad bytes were
        // accepted. An exception of another type is not caught here and fails the test too.
        try {
            DecodeGimpPalette(c.bytes, "/art/Gold.gpl");
            ADD_FAILURE() << "not refused";
        } catch (const Error& error) {
            EXPECT_TRUE(error.Message().startsWith("Gold.gpl is not a palette")) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.fault))) << error.Message().toStdString();
            // The message names the file without its folder, and the full path travels separately
            // in the error.
            EXPECT_EQ(error.Path(), "/art/Gold.gpl");
        }
    }
}

// A library folder with the part folders the test writes into.
struct PaletteLibrary {
    TempFolder root;
    // Creates missing parents as well and accepts a folder that already exists. The returned path
    // ends in a slash so that a file name can be appended directly.
    QString Folder(const QString& relative) const
    {
        QDir().mkpath(root.File(relative));
        return root.File(relative) + QLatin1Char('/');
    }
    // The parent folders are made first, so a test can write "Head/Palettes/Gold.gpl" into an
    // empty library in one call.
    void Write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(root.File(relative)).absolutePath());
        WriteBytes(root.File(relative), bytes);
    }
};

// Keeps the order of the set, so comparing the result checks the sorting as well as the names. The
// base is not among them: it is held apart, in the set's Base.
QStringList Names(const PaletteSet& set)
{
    QStringList names;
    for (const Palette& palette : set.Palettes)
        names << palette.Name;
    return names;
}

TEST(PaletteFolders, OfferEveryUsablePaletteAndNameEveryFault)
{
    const QByteArray base = Gpl("10 10 10\n20 20 20\n");
    // A fault in the base leaves nothing to offer, while a fault in another palette removes only
    // that one. The huge palette is 100,000 lines of 6 bytes, 600,000 bytes against a limit of
    // 262,144. The bytes that are no text need their explicit length of 8, because they begin with
    // a zero byte that would otherwise end the string at once.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, QByteArray>> files; // inside Head/Palettes/
        QStringList offered;
        std::vector<const char*> faults; // each in one problem, in this order
    } cases[] = {
        {"a base and two metals, sorted by name", {{"Base.gpl", base}, {"Iron.gpl", base}, {"Gold.gpl", base}},
         {"Gold", "Iron"}, {}},
        {"letter case ignored", {{"BASE.GPL", base}, {"gold.Gpl", base}}, {"gold"}, {}},
        {"no base", {{"Gold.gpl", base}}, {}, {"has no \"Base.gpl\""}},
        {"a base listing a colour twice", {{"Base.gpl", Gpl("1 2 3\n4 5 6\n1 2 3\n")}, {"Gold.gpl", base}}, {},
         {"lists the colour 010203 twice (colour 3)"}},
        {"a palette shorter than its base", {{"Base.gpl", base}, {"Gold.gpl", Gpl("1 1 1\n")}, {"Iron.gpl", base}},
         {"Iron"}, {"Gold.gpl lists 1 colours where \"Base.gpl\" lists 2"}},
        {"a bad line in one palette", {{"Base.gpl", base}, {"Gold.gpl", Gpl("1 1 1\nx\n")}, {"Iron.gpl", base}},
         {"Iron"}, {"Gold.gpl is not a palette Varnhold can use: line 6"}},
        {"a base that is not a palette", {{"Base.gpl", "hello"}, {"Gold.gpl", base}}, {},
         {"Base.gpl is not a palette Varnhold can use"}},
        {"a palette of 100,000 lines", {{"Base.gpl", base}, {"Huge.gpl", Gpl(QByteArray("1 2 3\n").repeated(100000))}},
         {}, {"Huge.gpl is not a palette Varnhold can use: it is larger than 256 KiB"}},
        {"other files beside them", {{"Base.gpl", base}, {"notes.txt", "x"}, {"Gold.gpl.bak", base}}, {}, {}},
        {"a palette cut short in the middle of a line", {{"Base.gpl", base}, {"Gold.gpl", Gpl("1 1 1\n2 2")}}, {},
         {"Gold.gpl is not a palette Varnhold can use: line 6 is not three numbers"}},
        {"bytes that are no text", {{"Base.gpl", base}, {"Gold.gpl", QByteArray("\x00\xFF\x89PNG\r\n", 8)}}, {},
         {"Gold.gpl is not a palette Varnhold can use: it does not begin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PaletteLibrary library;
        library.Folder("Head");
        for (const auto& [name, bytes] : c.files)
            library.Write(QStringLiteral("Head/Palettes/") + QLatin1String(name), bytes);
        // Never read as palettes, never waited on: a folder and a pipe named like palettes.
        library.Folder("Head/Palettes/Folder.gpl");
        // Opening a pipe for reading normally blocks until something opens it for writing, so a
        // reader that tried would hang the test. The pipe must really exist for the case to prove
        // anything, hence the assertion.
        ASSERT_EQ(::mkfifo(QFile::encodeName(library.root.File("Head/Palettes/Pipe.gpl")).constData(), 0600), 0);
        std::vector<StartupProblem> problems;
        const PaletteSet set = ReadPartPalettes(library.root.Path(), Part::Head, problems);
        EXPECT_EQ(Names(set), c.offered);
        // Also shows that the folder and the pipe are passed over without a problem of their own.
        // It must stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(problems.size(), c.faults.size());
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_TRUE(problems[i].Message.contains(QLatin1String(c.faults[i]))) << problems[i].Message.toStdString();
            EXPECT_EQ(problems[i].OfPart, Part::Head);
            EXPECT_TRUE(problems[i].Path.contains("/Head/Palettes/")) << problems[i].Path.toStdString();
        }
    }
}

TEST(PaletteFolders, APartWithoutPalettesAndALibraryWithoutRampsHaveNone)
{
    PaletteLibrary library;
    library.Folder("Head");
    library.Write("Head/a.bmp", "x");
    std::vector<StartupProblem> problems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.root.Path(), problems);
    // Having no palettes is an ordinary state: the result equals a default one and nothing is
    // reported, even though the part's folder exists and holds a file.
    EXPECT_EQ(palettes, LibraryPalettes{});
    EXPECT_TRUE(problems.empty());
}

TEST(PaletteFolders, RampsAreTheFoldersOfTheLibrarysPalettesFolder)
{
    PaletteLibrary library;
    const QByteArray skin = Gpl("200 150 120\n150 100 80\n");
    library.Write("palettes/Skin/Base.gpl", skin);
    library.Write("palettes/Skin/Dark.gpl", Gpl("120 80 60\n80 50 40\n"));
    library.Write("palettes/Hair/Base.gpl", Gpl("50 30 10\n"));
    library.Write("palettes/Hair/Red.gpl", Gpl("180 40 20\n"));
    // A ramp folder without a base gives no ramp but does give a problem, the single one expected
    // below.
    library.Write("palettes/Empty/readme.txt", "no palettes here");
    library.Write("palettes/Base.gpl", skin); // a file at the top is no ramp
    std::vector<StartupProblem> problems;
    const std::vector<Ramp> ramps = ReadRamps(library.root.Path(), problems);
    ASSERT_EQ(ramps.size(), 2u);
    EXPECT_EQ(ramps[0].Name, "Hair");
    EXPECT_EQ(ramps[1].Name, "Skin");
    // 200 150 120 is C8 96 78 in hexadecimal, and 150 100 80 is 96 64 50.
    EXPECT_EQ(ramps[1].Set.Base, (std::vector<Rgb>{0xC89678, 0x966450}));
    EXPECT_EQ(Names(ramps[1].Set), QStringList{"Dark"});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].Message.contains("has no \"Base.gpl\"")) << problems[0].Message.toStdString();
    // A ramp belongs to no part, so its problem names none, unlike those from a part's own folder.
    EXPECT_FALSE(problems[0].OfPart.has_value());
}

// "First by name" is the file manager's order, read from disk: "hair" before "Skin 2" before
// "Skin 10", which differs from plain character order ("Skin 10", "Skin 2", "hair") and from the
// order the folder happens to list them in. "Skin 2" and "Skin 10" share a base colour, and the
// first of them by that order decides it.
TEST(PaletteFolders, RampsComeInNaturalOrderAndTheFirstDecidesASharedColour)
{
    PaletteLibrary library;
    // The top folder is written with a capital here and in lower case in the test before; both
    // spellings have to be found.
    library.Write("Palettes/Skin 10/Base.gpl", Gpl("200 150 120\n"));
    library.Write("Palettes/Skin 10/Dark.gpl", Gpl("10 10 10\n"));
    library.Write("Palettes/hair/Base.gpl", Gpl("50 30 10\n"));
    library.Write("Palettes/hair/Dark.gpl", Gpl("20 20 20\n"));
    library.Write("Palettes/Skin 2/Base.gpl", Gpl("200 150 120\n"));
    library.Write("Palettes/Skin 2/Dark.gpl", Gpl("30 30 30\n"));
    std::vector<StartupProblem> problems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.root.Path(), problems);
    EXPECT_TRUE(problems.empty());
    QStringList names;
    for (const Ramp& ramp : palettes.Ramps)
        names << ramp.Name;
    EXPECT_EQ(names, (QStringList{"hair", "Skin 2", "Skin 10"}));

    Composition composition;
    // This map iterates by character order, with "Skin 10" ahead of "Skin 2". Recolouring has to
    // follow the order of the library's ramps instead.
    composition.Ramps = {{"Skin 10", "Dark"}, {"Skin 2", "Dark"}, {"hair", "Dark"}};
    const Recolouring recolouring = PartRecolouring(composition, Part::Head, palettes);
    // 200 150 120 is 0xC89678, listed by both skins. Skin 2 turns it into 30 30 30, 0x1E1E1E; had
    // Skin 10 decided, it would be 0x0A0A0A.
    EXPECT_EQ(recolouring.Replacement(0xC89678), Rgb(0x1E1E1E));
    EXPECT_EQ(recolouring.Replacement(0x321E0A), Rgb(0x141414));
}

// Palettes for the head: base red and blue; Gold makes them gold and white. A skin ramp whose
// base lists red and green; Dark makes them brown and black. A hair ramp also listing green.
LibraryPalettes TestPalettes()
{
    LibraryPalettes palettes;
    // Each palette's colours replace the base colours at the same positions, so Gold turns
    // 0xFF0000 into 0xDDAA22 and 0x0000FF into 0xFFFFFF.
    palettes.Parts[Part::Head] = {{0xFF0000, 0x0000FF}, {{"Gold", {0xDDAA22, 0xFFFFFF}}}};
    // The ramps are listed in the order of their names, which is the order that decides. Red is
    // shared by the head's base and Skin, and green by Hair and Skin, so both rules of precedence
    // have a colour to act on.
    palettes.Ramps = {{"Hair", {{0x00FF00}, {{"Red", {0xAA0000}}}}},
                      {"Skin", {{0xFF0000, 0x00FF00}, {{"Dark", {0x552200, 0x000000}}}}}};
    return palettes;
}

TEST(Recolouring, ThePartsOwnPaletteFirstThenTheRampsInOrderOfTheirNames)
{
    const LibraryPalettes palettes = TestPalettes();
    // With Gold and Dark chosen, red becomes 0xDDAA22 because the head's own base lists it,
    // although Skin lists it too. Green is not in that base, so it falls through to Skin and
    // becomes black. With Red and Dark chosen, green goes to Hair, the earlier ramp, and red still
    // goes to Skin.
    const struct {
        const char* what;
        const char* headPalette;
        std::map<QString, QString> ramps;
        std::vector<std::pair<Rgb, Rgb>> expected; // colour as drawn, colour shown
    } cases[] = {
        {"as drawn", "", {}, {{0xFF0000, 0xFF0000}, {0x0000FF, 0x0000FF}, {0x00FF00, 0x00FF00}}},
        {"the part's palette", "Gold", {}, {{0xFF0000, 0xDDAA22}, {0x0000FF, 0xFFFFFF}, {0x00FF00, 0x00FF00}}},
        {"a ramp alone", "", {{"Skin", "Dark"}}, {{0xFF0000, 0x552200}, {0x0000FF, 0x0000FF}, {0x00FF00, 0x000000}}},
        {"the part's palette over the ramp where its base lists the colour", "Gold", {{"Skin", "Dark"}},
         {{0xFF0000, 0xDDAA22}, {0x0000FF, 0xFFFFFF}, {0x00FF00, 0x000000}}},
        {"the first ramp by name where two list a colour", "", {{"Skin", "Dark"}, {"Hair", "Red"}},
         {{0xFF0000, 0x552200}, {0x00FF00, 0xAA0000}}},
        {"names the library does not offer are as drawn", "Silver", {{"Skin", "Pale"}, {"Eyes", "Blue"}},
         {{0xFF0000, 0xFF0000}, {0x00FF00, 0x00FF00}}},
        {"names in another letter case", "gold", {{"skin", "dark"}}, {{0xFF0000, 0xDDAA22}, {0x00FF00, 0x000000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Composition composition;
        composition.Parts[Part::Head].Palette = QLatin1String(c.headPalette);
        composition.Ramps = c.ramps;
        const Recolouring recolouring = PartRecolouring(composition, Part::Head, palettes);
        // A colour that no chosen palette lists has no replacement, and the fallback turns that
        // into the colour as drawn.
        for (const auto& [drawn, shown] : c.expected)
            EXPECT_EQ(recolouring.Replacement(drawn).value_or(drawn), shown) << std::hex << drawn;
        // Another part has no palette of its own: only the ramps recolour it.
        const Recolouring torso = PartRecolouring(composition, Part::Torso, palettes);
        // Blue is listed only in the head's base, so choosing Gold for the head must not reach the
        // torso.
        EXPECT_EQ(torso.Replacement(0x0000FF), std::nullopt);
    }
}

TEST(Recolouring, TransparencyIsDecidedFirstAndARecolouredPixelIsAlwaysDrawn)
{
    Recolouring recolouring;
    // The colours added carry no alpha, while the pixels recoloured below do, and a replaced pixel
    // comes out with alpha 0xFF.
    recolouring.Add(0xFFFFFF, 0x123456); // white that is drawn becomes blue-grey
    recolouring.Add(0x0000FF, 0xFFFFFF); // blue becomes white, which must still be drawn
    EXPECT_EQ(recolouring.Recoloured(KeyPixel), KeyPixel);
    EXPECT_EQ(recolouring.Recoloured(VisibleWhite), 0xFF123456u);
    // A pixel is replaced once only: blue becomes white and stays white, although white has a
    // replacement of its own.
    EXPECT_EQ(recolouring.Recoloured(0xFF0000FF), VisibleWhite);
    EXPECT_EQ(recolouring.Recoloured(0xFF00FF00), 0xFF00FF00u);
}

TEST(Recolouring, TilesAreComposedRecolouredFromBitmapsAndPngs)
{
    // A 2×1 head: red and blue, from a bitmap; a 2×1 torso from a PNG: red and drawn white.
    TempFolder folder;
    WriteBmp(folder.MakeFolder("Head") + "a.bmp", MakeImage(2, 1, 0, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; }));
    Image torso(2, 1);
    torso.ScanLine(0)[0] = 0xFFFF0000;
    torso.ScanLine(0)[1] = VisibleWhite;
    WriteBytes(folder.MakeFolder("Torso") + "t.png", EncodePng(torso));
    PartStrips strips;
    // The strips are read from the folder, so both pictures must be written before this call.
    LoadPartStrips(strips, folder.Path());
    LibraryPalettes palettes = TestPalettes();
    // The torso's base lists only white. Its red is therefore left to the Skin ramp, while the
    // head's red is taken by Gold before the ramp is asked.
    palettes.Parts[Part::Torso] = {{0xFFFFFF}, {{"Ink", {0x101010}}}};

    Composition composition;
    composition.Parts[Part::Head].Variant = "a.bmp";
    composition.Parts[Part::Torso].Variant = "t.png";
    composition.Parts[Part::Head].Palette = "Gold";
    composition.Parts[Part::Torso].Palette = "Ink";
    composition.Ramps["Skin"] = "Dark";
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, composition, palettes);
    // Head at (15, 0): red by its own palette to gold, blue to white that is drawn.
    EXPECT_EQ(tile.ScanLine(0)[15], 0xFFDDAA22u);
    EXPECT_EQ(tile.ScanLine(0)[16], VisibleWhite);
    // Torso at (15, 8): red by the ramp to brown, its drawn white by its own palette to ink.
    EXPECT_EQ(tile.ScanLine(8)[15], 0xFF552200u);
    EXPECT_EQ(tile.ScanLine(8)[16], 0xFF101010u);
    // The torso is two pixels wide, so the next pixel to the right is covered by nothing and stays
    // transparent.
    EXPECT_EQ(tile.ScanLine(8)[17], KeyPixel);

    // Without palettes, as drawn.
    ComposeTile(tile, strips, composition);
    // The composition still names Gold, Ink and Dark, but without the library's palettes those
    // names change nothing. The tile is reused, so this also shows that composing again replaces
    // the earlier result, gold going back to red.
    EXPECT_EQ(tile.Pixel(15, 0), 0xFF0000u);
    EXPECT_EQ(tile.ScanLine(8)[16], VisibleWhite);
}

TEST(CompositionFilePalettes, ChosenPalettesAreKeptAndNoneWritesTheFileAsBefore)
{
    Composition plain;
    plain.Parts[Part::Head] = {"h.png", 1, -2};
    plain = MovePart(plain, Part::Head, Step::Back);
    QFile before(QStringLiteral(VARNHOLD_TEST_DATA "/without-palettes.varnhold"));
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The stored file is compared byte for byte, so writing even an empty palette or ramps entry
    // when none is chosen would fail here.
    EXPECT_EQ(EncodeComposition(plain), before.readAll());

    Composition coloured = plain;
    coloured.Parts[Part::Head].Palette = "Gold";
    coloured.Ramps = {{"Skin", "Dark"}, {"Hair", "Red"}};
    const QByteArray bytes = EncodeComposition(coloured);
    EXPECT_TRUE(bytes.contains("\"palette\": \"Gold\"")) << bytes.toStdString();
    // Ramps are written in the order of their names, Hair before Skin, although Skin is given
    // first above.
    EXPECT_TRUE(bytes.contains("\"ramps\": {\n        \"Hair\": \"Red\",\n        \"Skin\": \"Dark\"\n    }"))
        << bytes.toStdString();
    EXPECT_EQ(DecodeComposition(bytes, "x.varnhold"), coloured);
}

TEST(CompositionFilePalettes, BadPaletteEntriesAreRefusedWithTheirFault)
{
    const struct {
        const char* what;
        // Parts and ramps are raw JSON spliced into an otherwise complete document, so the refusal
        // must come from the entry under test.
        QByteArray parts;
        QByteArray ramps;
        const char* fault;
    } cases[] = {
        {"a palette that is a number", R"({"Head": {"palette": 3}})", "{}", "\"Head\" → \"palette\""},
        {"ramps as a list", "{}", R"(["Skin"])", "\"ramps\" must be an object"},
        {"a ramp's palette that is not text", "{}", R"({"Skin": 1})", "\"ramps\" → \"Skin\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes =
            R"({"format": "varnhold-composition", "version": 1, "parts": )" + c.parts + R"(, "ramps": )" + c.ramps + "}";
        try {
            DecodeComposition(bytes, "k.varnhold");
            ADD_FAILURE() << "not refused";
        } catch (const Error& error) {
            // The expected text contains an arrow outside Latin-1, so it has to be converted from
            // UTF-8.
            EXPECT_TRUE(error.Message().contains(QString::fromUtf8(c.fault))) << error.Message().toStdString();
        }
    }
}

TEST(PaletteChoices, MissingPalettesAreNamedAndARandomCharacterDrawsThemToo)
{
    const LibraryPalettes palettes = TestPalettes();
    Composition composition;
    composition.Parts[Part::Head].Palette = "Silver";
    composition.Parts[Part::Torso].Palette = "Gold"; // the torso has no palettes at all
    composition.Ramps = {{"Skin", "Dark"}, {"Eyes", "Blue"}};
    QStringList named;
    for (const MissingPalette& missing : MissingPalettes(composition, palettes))
        named << DescribeMissing(missing);
    // Parts come before ramps. Skin is absent because the library offers Dark for it, while the
    // torso's Gold is missing even though the head has a palette of that name.
    EXPECT_EQ(named, (QStringList{"Head: palette Silver", "Torso: palette Gold", "ramp Eyes: palette Blue"}));

    // Choice 0 is as drawn; the last choice is each list's last palette.
    const PartStrips noStrips;
    // The function given receives the number of choices and returns the index of one. That number
    // counts "as drawn" too, so count - 1 picks the last palette. Without strips there are no
    // variants to pick, and only palettes can change.
    EXPECT_EQ(RandomCharacter(Composition{}, noStrips, palettes, [](int) { return 0; }), Composition{});
    const Composition last = RandomCharacter(Composition{}, noStrips, palettes, [](int count) { return count - 1; });
    EXPECT_EQ(last.Parts[Part::Head].Palette, "Gold");
    EXPECT_EQ(last.Ramps, (std::map<QString, QString>{{"Hair", "Red"}, {"Skin", "Dark"}}));
}

// A library of thousands of ramps: each is found by its name in any letter case, the first of
// names that differ only in case, and what a composition chooses recolours as it would in a
// library of two; a random character's choices replace earlier ones under any case.
TEST(PaletteChoices, RampsAreFoundByNameHoweverManyTheLibraryHolds)
{
    std::vector<Ramp> ramps;
    // The number is padded to four digits, so name order and position agree and ramp n sits at
    // index n. Base colours repeat every 200 ramps, which makes ramps share colours; the Lit
    // colour holds the index itself, so a result tells which ramp gave it.
    for (int index = 0; index < 2000; ++index)
        ramps.push_back({QStringLiteral("Ramp %1").arg(index, 4, 10, QLatin1Char('0')),
                         {{Rgb(0x010000 * (index % 200) + 0x40)}, {{"Lit", {Rgb(0x100 * index + 0x1)}}}}});
    ramps.push_back({"ramp 0007", {{0x070040}, {{"Lit", {0x123456}}}}}); // "Ramp 0007" in another case
    LibraryPalettes palettes;
    palettes.Ramps = ramps;

    // Comparing addresses shows that the ramp found is the library's own element and not merely an
    // equal one.
    EXPECT_EQ(palettes.FindRamp("RAMP 1999"), &palettes.Ramps[1999]);
    EXPECT_EQ(palettes.FindRamp("ramp 0007"), &palettes.Ramps[7]);
    EXPECT_EQ(palettes.Ramps.IndexesOf("Ramp 0007"), (QList<int>{7, 2000}));
    // There are 2001 ramps, but the last one is a second spelling of number 7, so no ramp is
    // called 2000.
    EXPECT_EQ(palettes.FindRamp("Ramp 2000"), nullptr);

    Composition composition;
    composition.Ramps = {{"RAMP 1999", "lit"}, {"Ramp 0399", "Lit"}, {"ramp 0007", "Lit"}, {"Nowhere", "Lit"}};
    // Ramps 0399 and 1999 both list 0xC70040 (199 × 0x010000 + 0x40): the first by name decides.
    const Recolouring recolouring = PartRecolouring(composition, Part::Head, palettes);
    // 399 is 0x18F, so Ramp 0399 gives 0x018F01; Ramp 1999 would have given 0x07CF01.
    EXPECT_EQ(recolouring.Replacement(0xC70040), Rgb(0x018F01));
    // Both spellings of ramp 7 list 0x070040 and both are chosen by the one entry. The earlier in
    // the library wins, giving 0x000701 rather than 0x123456.
    EXPECT_EQ(recolouring.Replacement(0x070040), Rgb(0x000701));
    // Ramp 0008 lists this colour, but neither it nor another ramp that shares the colour is
    // chosen.
    EXPECT_EQ(recolouring.Replacement(0x080040), std::nullopt);

    const std::vector<QString> chosen = ChosenRampPalettes(composition, palettes);
    // One entry for each ramp, in the library's order and empty where nothing is chosen. "Nowhere"
    // matches no ramp and so has no entry.
    ASSERT_EQ(chosen.size(), 2001u);
    // The palette's name comes back as the composition spells it, not as the library does.
    EXPECT_EQ(chosen[1999], "lit");
    EXPECT_EQ(chosen[399], "Lit");
    EXPECT_EQ(chosen[7], "Lit");
    EXPECT_EQ(chosen[2000], "Lit");
    EXPECT_EQ(chosen[8], "");
    // The list made in one go must agree with looking up each ramp separately, including the two
    // names that differ only in case.
    for (std::size_t ramp = 0; ramp < chosen.size(); ++ramp)
        EXPECT_EQ(chosen[ramp], ChosenRampPalette(composition, palettes.Ramps[ramp].Name)) << ramp;

    // Every ramp of the library chooses Lit: what the composition chose under any case gives way,
    // of two names that differ only in case the later is kept (as choosing one ramp after the
    // other keeps it), and a ramp the library lacks stays.
    const PartStrips noStrips;
    // Each ramp has one palette, so choice 1, the first after "as drawn", is Lit.
    const Composition drawn = RandomCharacter(composition, noStrips, palettes, [](int) { return 1; });
    std::map<QString, QString> expected{{"Nowhere", "Lit"}, {"ramp 0007", "Lit"}};
    // Index 7 is skipped because "ramp 0007", later in the library, replaces "Ramp 0007". The key
    // "RAMP 1999" likewise gives way to the library's spelling.
    for (int index = 0; index < 2000; ++index)
        if (index != 7)
            expected[QStringLiteral("Ramp %1").arg(index, 4, 10, QLatin1Char('0'))] = "Lit";
    EXPECT_EQ(drawn.Ramps, expected);
}

} // namespace
} // namespace varnhold
