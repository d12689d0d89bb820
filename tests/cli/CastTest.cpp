#include "CommandLineRun.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::CommandLineRun;

class CastRun : public CommandLineRun {
protected:
    // Two heads, two torsos, two of the optional left item and legs: 2 × 2 × 3 × 1 = 12 characters.
    void SetUp() override
    {
        CommandLineRun::SetUp();
        testing::WriteSmallLibrary(Work() + "lib/");
        QDir(Work()).mkpath("lib/Item left");
        testing::WriteBmp(Work() + "lib/Item left/1 sword.bmp", testing::MakeImage(3, 8, 0x404048));
        testing::WriteBmp(Work() + "lib/Item left/2 torch.bmp", testing::MakeImage(3, 6, 0xD08020));
        // The command line never makes an output folder: each cast's is there before it.
        for (const char* folder : {"first", "second", "other", "chosen", "again", "crowd"})
            QDir(Work()).mkpath(QLatin1String(folder));
    }

    QStringList Files(const QString& folder) const
    {
        return QDir(Work() + folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

QStringList Numbered(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("character-%1.varnhold").arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

TEST_F(CastRun, TheSameSeedMakesTheSameFilesEachADifferentTile)
{
    const auto first = Run({"cast", "8", "--library", "lib", "--seed", "2024", "--out-dir", "first"});
    ASSERT_TRUE(first.Finished);
    ASSERT_EQ(first.ExitCode, 0) << first.Describe();
    EXPECT_TRUE(first.Err.isEmpty() && first.Out.isEmpty()) << first.Describe();
    EXPECT_EQ(Files("first"), Numbered(8));
    const auto second = Run({"cast", "8", "--seed", "2024", "--out-dir", "second", "--library", "lib"});
    ASSERT_EQ(second.ExitCode, 0) << second.Describe();
    EXPECT_EQ(Files("second"), Numbered(8));

    // Every variant of this library looks unlike every other of its part, and a cast's characters
    // keep a new composition's offsets and order: characters whose picks differ look different.
    QStringList picks;
    for (const QString& name : Numbered(8)) {
        EXPECT_EQ(Bytes(Work() + "second/" + name), Bytes(Work() + "first/" + name)) << name.toStdString();
        // A composition Varnhold opens, with a head and a torso from the library.
        const Composition character = ReadCompositionFile(Work() + "first/" + name);
        EXPECT_FALSE(character.Parts[Part::Head].Variant.isEmpty()) << name.toStdString();
        EXPECT_FALSE(character.Parts[Part::Torso].Variant.isEmpty()) << name.toStdString();
        EXPECT_EQ(character.Order, DefaultDrawOrder()) << name.toStdString();
        QStringList offsets;
        for (Part part : AllParts)
            if (character.Parts[part].OffsetX != 0 || character.Parts[part].OffsetY != 0)
                offsets << PartName(part);
        EXPECT_TRUE(offsets.isEmpty()) << name.toStdString() << " nudges " << offsets.join(", ").toStdString();
        picks << character.Parts[Part::Head].Variant + " / " + character.Parts[Part::Torso].Variant + " / "
                     + character.Parts[Part::Legs].Variant + " / " + character.Parts[Part::ItemLeft].Variant;
    }
    for (qsizetype i = 0; i < picks.size(); ++i)
        for (qsizetype j = i + 1; j < picks.size(); ++j)
            EXPECT_NE(picks[i], picks[j]) << "characters " << i + 1 << " and " << j + 1 << " look alike";

    const auto other = Run({"cast", "8", "--library", "lib", "--seed", "2025", "--out-dir", "other"});
    ASSERT_EQ(other.ExitCode, 0) << other.Describe();
    QStringList differing;
    for (const QString& name : Numbered(8))
        if (Bytes(Work() + "other/" + name) != Bytes(Work() + "first/" + name))
            differing << name;
    EXPECT_FALSE(differing.isEmpty());
}

TEST_F(CastRun, WithoutASeedOneIsChosenAndPrintedToMakeTheCastAgain)
{
    const auto chosen = Run({"cast", "5", "--library", "lib", "--out-dir", "chosen"});
    ASSERT_EQ(chosen.ExitCode, 0) << chosen.Describe();
    const QRegularExpressionMatch said =
        QRegularExpression("^varnhold cast: seed ([0-9]+) \\(--seed \\1 makes this cast again\\)\n$").match(chosen.Out);
    ASSERT_TRUE(said.hasMatch()) << chosen.Describe();
    const auto again = Run({"cast", "5", "--library", "lib", "--seed", said.captured(1), "--out-dir", "again"});
    ASSERT_EQ(again.ExitCode, 0) << again.Describe();
    for (const QString& name : Numbered(5))
        EXPECT_EQ(Bytes(Work() + "again/" + name), Bytes(Work() + "chosen/" + name)) << name.toStdString();
}

TEST_F(CastRun, ALibraryThatCannotMakeEnoughWritesWhatItCanAndSaysHowMany)
{
    const auto cast = Run({"cast", "20", "--library", "lib", "--seed", "1", "--out-dir", "crowd"});
    ASSERT_TRUE(cast.Finished);
    EXPECT_EQ(cast.ExitCode, 1) << cast.Describe();
    EXPECT_EQ(cast.Err, "varnhold cast: the library " + Work() + "lib/ makes only 12 different characters, not 20; wrote 12\n");
    // Numbered for a cast of twenty, as asked.
    EXPECT_EQ(Files("crowd"), Numbered(12));
}

// Two head files with the same pixels are one character, not two: a cast asked for five over a
// library of two different heads and one torso makes two, and its sheet holds exactly those two
// tiles, read by Qt's own PNG reader and checked against tiles written out by hand.
TEST_F(CastRun, LookAlikeVariantsAreOneCharacter)
{
    const QString library = Work() + "twins/";
    for (const char* part : {"Head", "Torso"})
        QDir().mkpath(library + part);
    testing::WriteBmp(library + "Head/01 round.bmp", testing::MakeImage(4, 4, 0xB02020));
    testing::WriteBmp(library + "Head/02 round again.bmp", testing::MakeImage(4, 4, 0xB02020));
    testing::WriteBmp(library + "Head/03 square.bmp", testing::MakeImage(5, 5, 0x2020B0));
    testing::WriteBmp(library + "Torso/01 shirt.bmp", testing::MakeImage(6, 4, 0x20A020));
    const auto cast = Run({"cast", "5", "--library", "twins", "--seed", "9", "--out-dir", "crowd"});
    ASSERT_TRUE(cast.Finished);
    EXPECT_EQ(cast.ExitCode, 1) << cast.Describe();
    EXPECT_TRUE(cast.Err.contains("makes only 2 different characters, not 5")) << cast.Describe();

    // Heads are centred from the top, the 4-wide at 14 and the 5-wide at 13; the torso, 6 wide,
    // at 13, 8.
    const auto withHead = [](int width, Rgb colour) -> testing::TilePixels {
        return [=](int x, int y) -> std::optional<Rgb> {
            const int left = (32 - width) / 2;
            if (x >= left && x < left + width && y < width)
                return colour;
            if (x >= 13 && x < 19 && y >= 8 && y < 12)
                return Rgb(0x20A020);
            return std::nullopt;
        };
    };
    const auto sheeted = Run({"sheet", "--library", "twins", "crowd", "-o", "crowd.png"});
    ASSERT_EQ(sheeted.ExitCode, 0) << sheeted.Describe();
    const QImage sheet(Work() + "crowd.png", "png");
    const QJsonObject frames = QJsonDocument::fromJson(Bytes(Work() + "crowd.json")).object().value("frames").toObject();
    ASSERT_EQ(frames.size(), 2) << cast.Describe();
    int round = 0;
    int square = 0;
    for (const QString& key : frames.keys()) {
        const QJsonObject frame = frames.value(key).toObject().value("frame").toObject();
        const QPoint corner(frame.value("x").toInt(), frame.value("y").toInt());
        round += testing::TileDifference(sheet, corner, withHead(4, 0xB02020)).isEmpty();
        square += testing::TileDifference(sheet, corner, withHead(5, 0x2020B0)).isEmpty();
    }
    EXPECT_EQ(round, 1);
    EXPECT_EQ(square, 1);
}

// Each character of a cast is the tile its picks draw, exported by the command line and checked
// against tiles written out by hand: a 4-wide red head or a 5-wide blue one, centred from the top
// (at 14 and at 13), over the 6-wide shirt at 13, 8. Two heads and one shirt make two characters.
TEST_F(CastRun, EachCharacterIsTheTileItsPicksDraw)
{
    const QString library = Work() + "pair/";
    for (const char* part : {"Head", "Torso"})
        QDir().mkpath(library + part);
    testing::WriteBmp(library + "Head/01 round.bmp", testing::MakeImage(4, 4, 0xB02020));
    testing::WriteBmp(library + "Head/02 square.bmp", testing::MakeImage(5, 5, 0x2020B0));
    testing::WriteBmp(library + "Torso/01 shirt.bmp", testing::MakeImage(6, 4, 0x20A020));
    const auto cast = Run({"cast", "2", "--library", "pair", "--seed", "4", "--out-dir", "crowd"});
    ASSERT_EQ(cast.ExitCode, 0) << cast.Describe();
    QDir(Work()).mkpath("tiles");
    const auto exported = Run({"export", "--library", "pair", "--format", "png", "--out-dir", "tiles",
                               "crowd/character-0001.varnhold", "crowd/character-0002.varnhold"});
    ASSERT_EQ(exported.ExitCode, 0) << exported.Describe();

    const std::map<QString, std::pair<int, Rgb>> heads{{"01 round.bmp", {4, 0xB02020}}, {"02 square.bmp", {5, 0x2020B0}}};
    QStringList headsDrawn;
    for (const char* name : {"character-0001", "character-0002"}) {
        SCOPED_TRACE(name);
        const QString head = ReadCompositionFile(Work() + "crowd/" + name + ".varnhold").Parts[Part::Head].Variant;
        ASSERT_EQ(heads.count(head), 1u) << head.toStdString();
        const auto [width, colour] = heads.at(head);
        const testing::TilePixels expected = [=](int x, int y) -> std::optional<Rgb> {
            const int left = (32 - width) / 2;
            if (x >= left && x < left + width && y < width)
                return colour;
            if (x >= 13 && x < 19 && y >= 8 && y < 12)
                return Rgb(0x20A020);
            return std::nullopt;
        };
        const QImage tile(Work() + "tiles/" + name + ".png", "png");
        EXPECT_EQ(testing::TileDifference(tile, {0, 0}, expected), QString());
        headsDrawn << head;
    }
    headsDrawn.sort();
    EXPECT_EQ(headsDrawn, QStringList({"01 round.bmp", "02 square.bmp"}));
}

TEST_F(CastRun, TheCastMakesASheet)
{
    ASSERT_EQ(Run({"cast", "12", "--library", "lib", "--seed", "3", "--out-dir", "crowd"}).ExitCode, 0);
    QStringList compositions;
    for (const QString& name : Files("crowd"))
        compositions << "crowd/" + name;
    const auto sheet = Run(QStringList{"sheet", "--library", "lib"} + compositions + QStringList{"-o", "cast.png"});
    ASSERT_EQ(sheet.ExitCode, 0) << sheet.Describe();
    const QJsonObject metadata = QJsonDocument::fromJson(Bytes(Work() + "cast.json")).object();
    EXPECT_EQ(metadata.value("frames").toObject().keys().size(), 12);
    EXPECT_TRUE(metadata.value("frames").toObject().contains("character-0012"));
    EXPECT_EQ(metadata.value("meta").toObject().value("size").toObject(), (QJsonObject{{"w", 128}, {"h", 96}}));
}

TEST_F(CastRun, CommandLinesThatCannotMakeACastExitWithTwoAndWriteNothing)
{
    MakeFile("a file");
    const QString retry = "\nTry 'varnhold --help'.\n";
    ExpectRefused({
        {{"cast", "0", "--out-dir", "crowd"}, "varnhold cast: the number of characters must be 1 or more, not 0" + retry},
        {{"cast", "1000001", "--out-dir", "crowd"},
         "varnhold cast: the number of characters must be at most 1000000, not 1000001" + retry},
        {{"cast", "many", "--out-dir", "crowd"},
         "varnhold cast: the number of characters must be a whole number, not \"many\"" + retry},
        {{"cast", "--out-dir", "crowd"}, "varnhold cast: say how many characters to make, from 1 to 1000000" + retry},
        {{"cast", "3", "4", "--out-dir", "crowd"}, "varnhold cast: one number of characters, but 2 arguments were given" + retry},
        {{"cast", "3"}, "varnhold cast: give --out-dir DIR, the folder the characters go to" + retry},
        {{"cast", "3", "--out-dir", "crowd", "--seed", "-1"},
         "varnhold cast: --seed must be a whole number from 0 to 18446744073709551615, not \"-1\"" + retry},
        {{"cast", "3", "--out-dir", "crowd", "--seed", "18446744073709551616"},
         "varnhold cast: --seed must be a whole number from 0 to 18446744073709551615, not \"18446744073709551616\"" + retry},
        {{"cast", "3", "--library", "no library", "--out-dir", "crowd"},
         "varnhold cast: The library folder " + Work() + "no library does not exist\n"},
        {{"cast", "3", "--library", "lib", "--out-dir", "a file"},
         "varnhold cast: The output folder " + Work() + "a file is not a folder\n"},
        {{"cast", "3", "--library", "lib", "--out-dir", "missing"},
         "varnhold cast: The output folder " + Work() + "missing does not exist\n"},
        {{"cast", "3", "--out-dir", "crowd", "--keep", "Head"},
         "varnhold cast: --keep needs --from HERO.varnhold, the character whose parts are kept" + retry},
        {{"cast", "3", "--out-dir", "crowd", "--from", "hero.varnhold", "--keep", "Head,Hed"},
         "varnhold cast: --keep names no part: \"Hed\" (a part folder's name, such as \"Head\")" + retry},
    });
}

TEST_F(CastRun, ACastThatCannotBeWrittenSaysHowFarItGotAndLeavesNoHalfFile)
{
    // A character file that is a folder stops the cast at that batch; the others are whole.
    MakeFile("crowd/character-0003.varnhold/in the way", "mine");
    const auto cast = Run({"cast", "5", "--library", "lib", "--seed", "9", "--out-dir", "crowd"});
    ASSERT_TRUE(cast.Finished);
    EXPECT_EQ(cast.ExitCode, 1) << cast.Describe();
    EXPECT_EQ(cast.Err, "varnhold cast: Cannot create file crowd/character-0003.varnhold: Is a directory\n"
                        "varnhold cast: 4 of 5 characters written\n");
    EXPECT_EQ(Files("crowd"), Numbered(5));
    EXPECT_TRUE(QFileInfo(Work() + "crowd/character-0003.varnhold").isDir());
    for (const char* name : {"character-0001.varnhold", "character-0005.varnhold"})
        EXPECT_NO_THROW(ReadCompositionFile(Work() + "crowd/" + QLatin1String(name))) << name;
}

TEST_F(CastRun, ACastIsNeverWrittenOverWhatTheLibraryHolds)
{
    ASSERT_TRUE(QFile::link(Work() + "lib/Head/01 red.bmp", Work() + "crowd/character-0002.varnhold"));
    ExpectRefused({{{"cast", "3", "--library", "lib", "--seed", "1", "--out-dir", "crowd"},
                    "varnhold cast: The character is not written to crowd/character-0002.varnhold: that file is the "
                    "variant " + Work() + "lib/Head/01 red.bmp\n"}});
}

// A cast never replaces files of an earlier one without being told to: refused with status 2 and
// nothing written, unless --overwrite says so. Files of other names, and of a longer cast, stay.
TEST_F(CastRun, ACastReplacesEarlierFilesOnlyWithOverwrite)
{
    ASSERT_EQ(Run({"cast", "3", "--library", "lib", "--seed", "1", "--out-dir", "crowd"}).ExitCode, 0);
    MakeFile("crowd/character-0004.varnhold", "mine");
    MakeFile("crowd/character-00001.varnhold", "mine too");
    QMap<QString, QByteArray> first;
    for (const QString& name : Files("crowd"))
        first.insert(name, Bytes(Work() + "crowd/" + name));

    ExpectRefused({{{"cast", "3", "--library", "lib", "--seed", "2", "--out-dir", "crowd"},
                    "varnhold cast: the cast would replace 3 files already in crowd, the first character-0001.varnhold; "
                    "nothing is written: give --overwrite to replace them, or another --out-dir\n"},
                   {{"cast", "5", "--library", "lib", "--seed", "2", "--out-dir", "crowd"},
                    "varnhold cast: the cast would replace 4 files already in crowd, the first character-0001.varnhold; "
                    "nothing is written: give --overwrite to replace them, or another --out-dir\n"}});
    for (auto file = first.cbegin(); file != first.cend(); ++file)
        EXPECT_EQ(Bytes(Work() + "crowd/" + file.key()), file.value()) << file.key().toStdString();
    EXPECT_EQ(Files("crowd"), first.keys());
    // One file is one file.
    MakeFile("again/character-0001.varnhold", "mine");
    ExpectRefused({{{"cast", "1", "--library", "lib", "--seed", "2", "--out-dir", "again"},
                    "varnhold cast: the cast would replace 1 file already in again, the first character-0001.varnhold; "
                    "nothing is written: give --overwrite to replace them, or another --out-dir\n"}});

    // Two characters of the earlier three: the third is another cast's name and stays.
    const auto two = Run({"cast", "2", "--library", "lib", "--seed", "2", "--out-dir", "crowd", "--overwrite"});
    ASSERT_EQ(two.ExitCode, 0) << two.Describe();
    const auto fresh = Run({"cast", "2", "--library", "lib", "--seed", "2", "--out-dir", "other"});
    ASSERT_EQ(fresh.ExitCode, 0) << fresh.Describe();
    for (const QString& name : Numbered(2))
        EXPECT_EQ(Bytes(Work() + "crowd/" + name), Bytes(Work() + "other/" + name)) << name.toStdString();
    for (const char* kept : {"character-0003.varnhold", "character-0004.varnhold", "character-00001.varnhold"})
        EXPECT_EQ(Bytes(Work() + "crowd/" + kept), first.value(kept)) << kept;
}

// Variations of one character: what the hero keeps, in its file and by --keep, is in every one,
// pick, nudge and palette; the rest is drawn, and the library's rules hold.
TEST_F(CastRun, VariationsOfAHeroKeepItsPartsAndFollowTheLibrarysRules)
{
    Composition hero;
    hero.Parts[Part::Head] = {"02 blue.bmp", 1, 2};
    hero.Parts[Part::Torso] = {"01 green.bmp", 0, -1, {}, true};
    hero.Parts[Part::Legs] = {"01 brown.bmp", 3, 0};
    SaveCompositionFile(hero, Work() + "hero.varnhold");
    // Legs or an item, never both; "Cape" is no part.
    MakeFile("lib/library.json", R"({"random": {"apart": [["Legs", "Item left"]], "empty": {"Cape": 1}}})");

    const auto cast = Run({"cast", "4", "--library", "lib", "--seed", "6", "--out-dir", "crowd", "--from",
                           "hero.varnhold", "--keep", "Head"});
    ASSERT_TRUE(cast.Finished);
    // Head and torso kept: legs, the sword, the torch, or neither item (as likely as one) are four.
    EXPECT_EQ(cast.ExitCode, 0) << cast.Describe();
    EXPECT_EQ(cast.Err, "varnhold cast: library.json: the random rule \"empty\" of \"Cape\" names a part the "
                        "catalogue does not have; Random draws as if it were not there\n");
    EXPECT_EQ(Files("crowd"), Numbered(4));
    QSet<QString> looks;
    for (const QString& name : Numbered(4)) {
        const Composition character = ReadCompositionFile(Work() + "crowd/" + name);
        EXPECT_EQ(character.Parts[Part::Head], (PartChoice{"02 blue.bmp", 1, 2, {}, true})) << name.toStdString();
        EXPECT_EQ(character.Parts[Part::Torso], hero.Parts[Part::Torso]) << name.toStdString();
        EXPECT_TRUE(character.Parts[Part::Legs].Variant.isEmpty() || character.Parts[Part::ItemLeft].Variant.isEmpty())
            << name.toStdString();
        // Not kept, but where the hero had it.
        EXPECT_EQ(character.Parts[Part::Legs].OffsetX, 3);
        looks.insert(character.Parts[Part::Legs].Variant + "/" + character.Parts[Part::ItemLeft].Variant);
    }
    EXPECT_EQ(looks.size(), 4);

    // Everything the library offers besides the kept parts is four characters, not five.
    const auto five = Run({"cast", "5", "--library", "lib", "--seed", "6", "--out-dir", "other", "--from",
                           "hero.varnhold", "--keep", "Head"});
    EXPECT_EQ(five.ExitCode, 1) << five.Describe();
    EXPECT_TRUE(five.Err.contains("makes only 4 different characters, not 5")) << five.Describe();

    const auto missing = Run({"cast", "3", "--library", "lib", "--out-dir", "again", "--from", "nobody.varnhold"});
    EXPECT_EQ(missing.ExitCode, 2) << missing.Describe();
    EXPECT_TRUE(missing.Err.contains("nobody.varnhold")) << missing.Describe();
    EXPECT_TRUE(Files("again").isEmpty());
}

// A hero whose kept parts the library lacks would make a cast export refuses: refused first,
// naming what, and nothing written; so is a hero naming parts the catalogue does not have.
TEST_F(CastRun, AHeroTheLibraryCannotKeepIsRefusedNamingWhat)
{
    Composition hero;
    hero.Parts[Part::Head] = {"09 gone.bmp", 0, 0, {}, true};
    hero.Parts[Part::Torso] = {"01 green.bmp", 0, 0, QStringLiteral("Gold"), true};
    // Not kept: drawn anew, so what it names does not matter.
    hero.Parts[Part::Legs] = {"07 gone too.bmp", 0, 0};
    SaveCompositionFile(hero, Work() + "hero.varnhold");
    const auto lacking = Run({"cast", "3", "--library", "lib", "--seed", "6", "--out-dir", "crowd", "--from", "hero.varnhold"});
    ASSERT_TRUE(lacking.Finished);
    EXPECT_EQ(lacking.ExitCode, 2) << lacking.Describe();
    EXPECT_EQ(lacking.Err, "varnhold cast: --from hero.varnhold keeps what the library " + Work()
                               + "lib/ does not hold: \"Head/09 gone.bmp\", \"Torso: palette Gold\"; every character "
                                 "would keep it, and export would refuse them\n");
    EXPECT_TRUE(Files("crowd").isEmpty());

    QByteArray parts;
    for (int index = 0; index < 3000; ++index)
        parts += "\"Part " + QByteArray::number(index) + "\": {\"variant\": \"\", \"offset\": [0, 0]}, ";
    MakeFile("many.varnhold", testing::CompositionJson(parts + R"("Hed": {"variant": "02 blue.bmp", "offset": [0, 0]})"));
    const auto unknown = Run({"cast", "3", "--library", "lib", "--out-dir", "crowd", "--from", "many.varnhold"});
    EXPECT_EQ(unknown.ExitCode, 2) << unknown.Describe();
    EXPECT_TRUE(unknown.Err.startsWith("varnhold cast: --from many.varnhold names a part the catalogue does not have: "
                                       "\"Hed\", \"Part 0\", \"Part 1\""))
        << unknown.Describe();
    EXPECT_LE(unknown.Err.size(), 4200) << unknown.Describe();
    EXPECT_TRUE(Files("crowd").isEmpty());
}

// A part whose strip would be too large holds no variant: the cast says so, naming the folder and
// the size, rather than only that it came out smaller.
TEST_F(CastRun, APartTooLargeForItsStripIsNamed)
{
    // One wide and one tall variant make cells of 16002 × 16002 pixels: three of them are more
    // than a strip holds, and nothing of that size is ever made.
    testing::WriteBmp(Work() + "lib/Legs/wide.bmp", testing::MakeImage(16000, 1, 0x102030));
    testing::WriteBmp(Work() + "lib/Legs/tall.bmp", testing::MakeImage(1, 16000, 0x102030));
    QFile::remove(Work() + "lib/Legs/01 brown.bmp");
    const auto cast = Run({"cast", "2", "--library", "lib", "--seed", "3", "--out-dir", "crowd"});
    ASSERT_TRUE(cast.Finished);
    EXPECT_EQ(cast.ExitCode, 0) << cast.Describe();
    EXPECT_EQ(cast.Err, "varnhold cast: " + Work() + "lib/Legs/: The strip of this part would be too large (48006 × "
                        "16002 pixels); none of its variants were loaded\n");
    EXPECT_EQ(Files("crowd"), Numbered(2));
}

} // namespace
} // namespace varnhold
