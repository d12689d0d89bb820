/*
 * Follows the rules for random characters from the text of library.json to the characters drawn.
 * The text is decoded into RandomRules, with a problem told for each rule that is wrong;
 * RulesTheLibraryCanMeet then drops rules that the variants on disk cannot satisfy; and a
 * RandomDraw made from rules, strips and palettes draws characters, alone or as a cast. Libraries
 * are written to temporary folders and read back as strips. Draws take their numbers from seeded
 * generators, so the expected shares and sets hold on every run or on none.
 */
#include "compose/RandomDraw.h"
#include "libraryfile/LibraryFile.h"
#include "libraryfile/RandomRules.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "palettes/Palettes.h"
#include "sheets/Cast.h"
#include "strips/PartStrips.h"

#include "support/Fixtures.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// Wraps the text as the "random" member of an object and hands over that member alone, as it would
// be found in library.json. Problems go into the caller's list, under the path given here.
RandomRules Decode(const QByteArray& random, std::vector<StartupProblem>& problems)
{
    return DecodeRandomRules(QJsonDocument::fromJson("{\"random\": " + random + "}").object().value("random"),
                             QStringLiteral("/lib/library.json"), problems);
}

TEST(RandomRules, AGoodObjectIsReadRuleByRule)
{
    std::vector<StartupProblem> problems;
    const RandomRules rules = Decode(R"({
        "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
        "apart": [["Robe", "Legs"]],
        "empty": {"Item left": 0.5, "Item right": 0.7, "Cloak": 0.6},
        "weights": {"Head/*helmet*": 0.2}})",
                                     problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.Together, (std::vector<std::vector<Part>>{{Part::ArmLeft, Part::ArmRight},
                                                              {Part::Cloak, Part::CloakFrontLeft, Part::CloakFrontRight}}));
    EXPECT_EQ(rules.Apart, (std::vector<std::vector<Part>>{{Part::Robe, Part::Legs}}));
    EXPECT_EQ(rules.Empty[Part::ItemLeft], 0.5);
    EXPECT_EQ(rules.Empty[Part::ItemRight], 0.7);
    EXPECT_EQ(rules.Empty[Part::Cloak], 0.6);
    // A part that no rule names holds nullopt, so a draw can tell it from a part given a chance.
    EXPECT_EQ(rules.Empty[Part::Head], std::nullopt);
    EXPECT_EQ(rules.Weights, (std::vector<std::pair<QString, double>>{{"Head/*helmet*", 0.2}}));
    EXPECT_FALSE(rules.IsEmpty());
}

// Each broken rule is one problem naming the file and the rule; the good rule beside it holds.
TEST(RandomRules, EachBrokenRuleIsOneProblemAndTheOthersStillHold)
{
    // Each pair is a member of the "random" object and a piece of the message it must cause. In
    // the last pair both groups are well formed; they clash because parts drawn together cannot
    // also be kept apart, and it is the "apart" rule that gives way.
    const std::vector<std::pair<QByteArray, QString>> broken{
        {R"("together": [["Arm left", "Arms"]])", R"("together" ["Arm left","Arms"] names "Arms", which is not a part)"},
        {R"("together": [["Head", "Head"]])", R"(names "Head" twice)"},
        {R"("together": [["Arm left", "Arm right"], ["Arm right", "Torso"]])",
         R"(names "Arm right", which an earlier group of "together" names)"},
        {R"("together": "Arm left")", R"("together" is not a list of groups of parts)"},
        {R"("apart": [["Robe"]])", R"("apart" ["Robe"] needs two parts or more)"},
        {R"("apart": [["Robe", 3]])", R"(names 3, which is not a part)"},
        {R"("empty": {"Cloak": 1.5})", R"("empty" of "Cloak" is 1.5, not a chance from 0 to 1)"},
        {R"("empty": {"Cloak": -0.25})", R"("empty" of "Cloak" is -0.25, not a chance from 0 to 1)"},
        {R"("empty": {"Cloak": "half"})", R"("empty" of "Cloak" is "half", not a chance from 0 to 1)"},
        {R"("empty": {"Cape": 0.5})", R"("empty" of "Cape" names a part the catalogue does not have)"},
        {R"("weights": {"Head/*helmet*": -1})", R"("weights" of "Head/*helmet*" is -1, not a weight of 0 or more)"},
        {R"("weights": {"Hed/*helmet*": 2})", R"("weights" of "Hed/*helmet*" names "Hed", which is not a part)"},
        {R"("weights": {"helmet": 2})", R"(is not a pattern of a part and a file)"},
        {R"("togther": [])", R"("togther" is not one Varnhold knows)"},
        {R"("weights": {"Head/[": 2})", R"("weights" of "Head/[" is not a wildcard pattern: its "[" is not closed by "]")"},
        {R"("weights": {"Head/[z-a]": 2})",
         R"("weights" of "Head/[z-a]" is not a wildcard pattern: its range "z-a" runs backwards)"},
        {R"("together": [["Arm left", "Arm right"]], "apart": [["Arm right", "Arm left", "Robe"]])",
         R"("apart" ["Arm right","Arm left","Robe"] names "Arm right" and "Arm left", which "together" )"
         R"(["Arm left","Arm right"] draws together)"},
    };
    for (const auto& [rule, fault] : broken) {
        const bool emptyRule = rule.contains("\"empty\"");
        // The good rule must sit under another key than the broken one, since a JSON object keeps
        // one value for a key and one of the two would be lost. So "weights" goes beside a broken
        // "empty", and "empty" beside the rest.
        const QByteArray good = emptyRule ? R"("weights": {"Torso/*": 2})" : R"("empty": {"Item left": 0.25})";
        std::vector<StartupProblem> problems;
        const RandomRules rules = Decode("{" + rule + ", " + good + "}", problems);
        // Stops the test on any other count, because the lines below read problems[0].
        ASSERT_EQ(problems.size(), 1u) << rule.toStdString();
        EXPECT_EQ(problems[0].Path, "/lib/library.json");
        EXPECT_TRUE(problems[0].Message.startsWith("library.json: the random rule ")) << problems[0].Message.toStdString();
        EXPECT_TRUE(problems[0].Message.contains(fault)) << problems[0].Message.toStdString();
        EXPECT_TRUE(problems[0].Message.endsWith("; Random draws as if it were not there"));
        // Two cases may keep a "together" group: the one with Torso, whose earlier group is sound,
        // and the last one, where "together" wins over "apart".
        EXPECT_TRUE(rules.Together.empty() || rule.contains("Torso") || rule.contains("apart")) << rule.toStdString();
        if (emptyRule)
            EXPECT_EQ(rules.Weights, (std::vector<std::pair<QString, double>>{{"Torso/*", 2}}));
        else
            EXPECT_EQ(rules.Empty[Part::ItemLeft], 0.25) << rule.toStdString();
        // None of the good rules is an "apart", and a broken one is dropped whole: the last case
        // does not live on as a shorter group without the clashing parts.
        EXPECT_TRUE(rules.Apart.empty());
    }
    // Of two "together" groups naming one part, the first holds.
    std::vector<StartupProblem> problems;
    EXPECT_EQ(Decode(R"({"together": [["Arm left", "Arm right"], ["Arm right", "Torso"]]})", problems).Together,
              (std::vector<std::vector<Part>>{{Part::ArmLeft, Part::ArmRight}}));
}

TEST(RandomRules, NamesMatchWithoutExtensionAndPartWords)
{
    // The extension goes, case is lowered, and "_", "-" and "." within the name count as spaces.
    // Then words that name a part or a side are taken out: "left_arm-02.bmp" is read as "left arm
    // 02" and becomes "02". "flap" is no such word and stays, and a name made of such words alone
    // becomes empty.
    const std::vector<std::pair<QString, QString>> names{
        {"03 chainmail.bmp", "03 chainmail"},
        {"03 Chainmail Left.png", "03 chainmail"},
        {"left_arm-02.bmp", "02"},
        {"01 red cloak.bmp", "01 red"},
        {"01 red flap.bmp", "01 red flap"},
        {"Cloak front right.bmp", ""},
        {"no extension", "no extension"},
        {"v1.2 glove.bmp", "v1 2 glove"},
    };
    for (const auto& [file, name] : names)
        EXPECT_EQ(MatchingName(file), name) << file.toStdString();

    // Names match when one begins the other word for word, whichever is given first. "01 red"
    // begins "01 red flap" but not "01 reddish", where the word goes on, and "red" does not begin
    // "dark red". An empty name matches just another empty one; as a plain beginning it would
    // match everything.
    const std::vector<std::tuple<QString, QString, bool>> pairs{
        {"03 chainmail", "03 chainmail", true}, {"01 red", "01 red flap", true}, {"01 red flap", "01 red", true},
        {"01 red", "01 reddish", false},        {"red", "dark red", false},     {"01 red", "02 red", false},
        {"", "", true},                         {"", "01", false},
    };
    for (const auto& [one, other, match] : pairs)
        EXPECT_EQ(NamesMatch(one, other), match) << one.toStdString() << " / " << other.toStdString();
}

TEST(RandomRules, AFileOfRulesAloneLeavesTheLibraryClassic)
{
    TempFolder library;
    WriteBytes(library.File("library.json"), R"({"format": "varnhold-library", "version": 1,
        "random": {"apart": [["Robe", "Legs"]]}})");
    LibraryFile file = ReadLibraryFile(library.Path());
    // The file holds rules and no tile size, so no layout comes of it, and that is not a problem
    // to tell.
    EXPECT_EQ(file.Layout, std::nullopt);
    EXPECT_EQ(file.Rules.Apart, (std::vector<std::vector<Part>>{{Part::Robe, Part::Legs}}));
    EXPECT_TRUE(file.LayoutProblems.empty() && file.RuleProblems.empty());

    // An animated library's file holds rules too.
    WriteBytes(library.File("library.json"), R"({"tile": [16, 16], "random": {"empty": {"Cloak": 0}}})");
    file = ReadLibraryFile(library.Path());
    EXPECT_TRUE(file.Layout.has_value());
    // A chance of 0 is kept as a value; it must not be taken for a missing one.
    EXPECT_EQ(file.Rules.Empty[Part::Cloak], 0.0);
    EXPECT_TRUE(file.LayoutProblems.empty() && file.RuleProblems.empty());

    // A broken file is told by each half: the library is classic and Random draws without rules.
    WriteBytes(library.File("library.json"), R"({"random": )");
    // The text stops after the key, so it cannot be parsed at all. Layout and rules each keep
    // their own list of problems, and each message says what its half gives up.
    file = ReadLibraryFile(library.Path());
    EXPECT_TRUE(file.Rules.IsEmpty());
    ASSERT_EQ(file.RuleProblems.size(), 1u);
    EXPECT_EQ(file.RuleProblems[0].Message, "library.json is not a JSON object; Random draws without its rules");
    ASSERT_EQ(file.LayoutProblems.size(), 1u);
    EXPECT_TRUE(file.LayoutProblems[0].Message.startsWith("library.json is not a library file Varnhold can use: it is not JSON"))
        << file.LayoutProblems[0].Message.toStdString();

    TempFolder without;
    // A folder without library.json is an ordinary library: no layout, no rules and nothing to
    // tell.
    file = ReadLibraryFile(without.Path());
    EXPECT_TRUE(file.Rules.IsEmpty() && !file.Layout);
    EXPECT_TRUE(file.LayoutProblems.empty() && file.RuleProblems.empty());
}

// A picture for WriteLibrary to write: File is the file name within the folder named after InPart.
struct Variant {
    Part InPart;
    QString File;
};

// Writes each variant as a bar of its own colour and height, so that no two variants of a part
// look alike, and reads the strips.
PartStrips WriteLibrary(const TempFolder& folder, const std::vector<Variant>& variants)
{
    // Every part gets its folder, even one without variants, so a part left out of the list is
    // empty rather than missing.
    for (Part part : AllParts)
        folder.MakeFolder(PartName(part));
    std::map<Part, int> counted;
    for (const Variant& variant : variants) {
        // Counts from 1 within each part. The part sets the red, and the count sets green, blue
        // and both sizes: the second variant of a part has green 70 and blue 170 and is made with
        // the sizes 4 and 3.
        const int index = ++counted[variant.InPart];
        const Rgb colour = qRgb(20 + 20 * int(variant.InPart), 10 + 30 * index, 200 - 15 * index);
        WriteBmp(folder.File(PartName(variant.InPart) + "/" + variant.File), MakeImage(2 + index % 3, 1 + index, colour));
    }
    PartStrips strips;
    LoadPartStrips(strips, folder.Path());
    return strips;
}

// Many stars against many long names: each name is matched in one pass, so a cast of a library
// whose rules a hand could write in a minute is drawn at once.
TEST(RandomRules, PatternsOfManyStarsAreMatchedWithoutTryingEverySplit)
{
    TempFolder folder;
    std::vector<Variant> variants;
    // Gives "000 aaa...a.bmp" up to "199 aaa...a.bmp", each with 120 a's. The helmet added below
    // has no "a" at all, which keeps it clear of the patterns made of stars, and the shirts give
    // the cast something to vary once a single head is left.
    for (int index = 0; index < 200; ++index)
        variants.push_back({Part::Head, QString("%1 %2.bmp").arg(index, 3, 10, QChar('0')).arg(QString(120, 'a'))});
    variants.push_back({Part::Head, "zz helmet.bmp"});
    for (int index = 0; index < 8; ++index)
        variants.push_back({Part::Torso, QString("%1 shirt.bmp").arg(index)});
    const PartStrips strips = WriteLibrary(folder, variants);
    QByteArray stars;
    // Fifteen times "*a". Against 120 a's, a matcher that tried each way to share them out among
    // the stars would face far too many to finish, above all when the pattern goes on to ask for a
    // "b" that the name lacks.
    for (int index = 0; index < 15; ++index)
        stars += "*a";
    std::vector<StartupProblem> problems;
    // Four patterns: the one ending in "*b" and the one ending in "*c*" match no head and are
    // told. The one of weight 0 matches every name of a's but not the helmet, which keeps a weight
    // of 1. left(24) cuts the stars to twelve pairs.
    const RandomRules rules = Decode(R"({"weights": {"Head/)" + stars + R"(*b": 5, "Head/)" + stars + R"(*": 0,
        "Head/)" + stars.left(24) + R"(*c*": 3, "Head/*helmet*": 1}})",
                                     problems);
    ASSERT_TRUE(problems.empty());
    const RandomRules met = RulesTheLibraryCanMeet(rules, strips, "/lib/library.json", problems);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(problems[0].Message.contains("*b\" matches no variant")) << problems[0].Message.toStdString();
    EXPECT_TRUE(problems[1].Message.contains("*c*\" matches no variant")) << problems[1].Message.toStdString();
    // Every name of a hundred and twenty a's weighs 0: only the helmet is ever drawn.
    const LibraryPalettes palettes;
    const RandomDraw draw(met, strips, palettes);
    std::vector<Composition> cast;
    // MakeCast hands each character to the callback and returns how many it made, here all five
    // asked for.
    EXPECT_EQ(MakeCast(5, 7, draw, Composition{}, [&](const Composition& character) { cast.push_back(character); }), 5);
    for (const Composition& character : cast)
        EXPECT_TRUE(QStringList({"", "zz helmet.bmp"}).contains(character.Parts[Part::Head].Variant));
}

TEST(RandomRules, RulesNoCharacterCanMeetAreToldAndLeftOut)
{
    TempFolder folder;
    // The arms are compared as "1 blue sleeve" and "1 green glove", and neither begins the other,
    // so no pair of arms can be drawn together. The cloak's "1 red" begins the flap's "1 red
    // flap", so that group can be met.
    const PartStrips strips = WriteLibrary(folder, {{Part::Head, "1 iron helmet.bmp"},
                                                    {Part::Head, "2 steel helmet.bmp"},
                                                    {Part::ArmLeft, "1 blue sleeve.bmp"},
                                                    {Part::ArmRight, "1 green glove.bmp"},
                                                    {Part::Cloak, "1 red cloak.bmp"},
                                                    {Part::CloakFrontLeft, "1 red flap.bmp"}});
    RandomRules rules;
    rules.Together = {{Part::ArmLeft, Part::ArmRight}, {Part::Cloak, Part::CloakFrontLeft}};
    rules.Weights = {{"Head/*helmet*", 0}, {"Torso/*", 3}, {"*/*red*", 2}};
    std::vector<StartupProblem> problems;
    const RandomRules met = RulesTheLibraryCanMeet(rules, strips, "/lib/library.json", problems);
    EXPECT_EQ(met.Together, (std::vector<std::vector<Part>>{{Part::Cloak, Part::CloakFrontLeft}}));
    EXPECT_EQ(met.Weights, (std::vector<std::pair<QString, double>>{{"Torso/*", 3}, {"*/*red*", 2}}));
    // Problems come with "together" first and then "weights", in the order the rules were listed.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].Message, "library.json: the random rule \"together\" [\"Arm left\", \"Arm right\"] cannot be "
                                   "met: no variant of \"Arm right\" is named like one of \"Arm left\"; Random draws "
                                   "as if it were not there");
    EXPECT_EQ(problems[1].Message, "library.json: the random rule \"weights\" of \"Head/*helmet*\" cannot be met: it "
                                   "leaves \"Head\" no variant to draw; Random draws as if it were not there");
    EXPECT_EQ(problems[2].Message,
              "library.json: the random rule \"weights\" of \"Torso/*\" matches no variant of the library; it changes nothing");

    // Weights of 0 on a part that may be left empty every time can be met.
    rules.Together.clear();
    // The strips are the same as above, where this very weight was turned down.
    rules.Weights = {{"Head/*helmet*", 0}};
    // With a chance of 1 the head is left empty each time, so no draw has to choose among weights
    // that add up to 0.
    rules.Empty[Part::Head] = 1.0;
    problems.clear();
    // Compared with the rules as a whole, so nothing may be dropped or altered on the way.
    EXPECT_EQ(RulesTheLibraryCanMeet(rules, strips, "/lib/library.json", problems), rules);
    EXPECT_TRUE(problems.empty());
}

// A library fixture with every kind of rule. Arm left has a cuff no right arm matches, and Arm
// right a glove no left arm leads to.
const std::vector<Variant> RuledLibrary{
    {Part::Head, "01 bald.bmp"},
    {Part::Head, "02 red hair.bmp"},
    {Part::Head, "03 iron helmet.bmp"},
    {Part::Head, "04 steel Helmet.bmp"},
    {Part::Head, "05 hood.bmp"},
    {Part::Head, "06 cap.bmp"},
    {Part::Torso, "01 shirt.bmp"},
    {Part::Torso, "02 tunic.bmp"},
    {Part::Torso, "03 vest.bmp"},
    {Part::Torso, "04 mail.bmp"},
    {Part::Torso, "05 coat.bmp"},
    {Part::ArmLeft, "01 blue sleeve left.bmp"},
    {Part::ArmLeft, "02 green sleeve left.bmp"},
    {Part::ArmLeft, "03 chainmail.bmp"},
    {Part::ArmLeft, "04 rolled sleeve.bmp"},
    {Part::ArmLeft, "05 lone cuff.bmp"},
    {Part::ArmRight, "01 blue sleeve right.bmp"},
    {Part::ArmRight, "02 green sleeve right.bmp"},
    {Part::ArmRight, "03 chainmail.bmp"},
    {Part::ArmRight, "04 rolled sleeve.bmp"},
    {Part::ArmRight, "06 odd glove.bmp"},
    {Part::Legs, "01 brown trousers.bmp"},
    {Part::Legs, "02 blue trousers.bmp"},
    {Part::Legs, "03 greaves.bmp"},
    {Part::Robe, "01 wizard robe.bmp"},
    {Part::Robe, "02 monk robe.bmp"},
    {Part::Robe, "03 priest robe.bmp"},
    {Part::Cloak, "01 red cloak.bmp"},
    {Part::Cloak, "02 green cloak.bmp"},
    {Part::Cloak, "03 blue cloak.bmp"},
    {Part::CloakFrontLeft, "01 red flap.bmp"},
    {Part::CloakFrontLeft, "02 green flap.bmp"},
    {Part::CloakFrontLeft, "03 blue flap.bmp"},
    {Part::CloakFrontRight, "01 red flap.bmp"},
    {Part::CloakFrontRight, "02 green flap.bmp"},
    {Part::CloakFrontRight, "03 blue flap.bmp"},
    {Part::ItemLeft, "01 sword.bmp"},
    {Part::ItemLeft, "02 staff.bmp"},
    {Part::ItemLeft, "03 spear.bmp"},
    {Part::ItemLeft, "04 torch.bmp"},
    {Part::ItemRight, "01 shield.bmp"},
    {Part::ItemRight, "02 axe.bmp"},
    {Part::ItemRight, "03 wand.bmp"},
    {Part::ItemRight, "04 lantern.bmp"},
};

// Shared by the cast of a thousand and the test of kept parts. The numbers come back below as
// expected shares, so a chance or weight changed here has to be changed there too.
const QByteArray RuledLibraryRules = R"({
    "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
    "apart": [["Robe", "Legs"]],
    "empty": {"Item left": 0.5, "Item right": 0.7, "Cloak": 0.6},
    "weights": {"Head/*helmet*": 0.2}})";

// For rules a test takes to be sound: a problem fails the calling test, but the rules are still
// returned and the test goes on.
RandomRules RulesOf(const QByteArray& random)
{
    std::vector<StartupProblem> problems;
    RandomRules rules = Decode(random, problems);
    EXPECT_TRUE(problems.empty());
    return rules;
}

TEST(RandomRules, ACastOfAThousandKeepsEveryRuleOnEveryCharacterAndTheChances)
{
    TempFolder folder;
    const PartStrips strips = WriteLibrary(folder, RuledLibrary);
    const LibraryPalettes palettes;
    const RandomRules rules = RulesOf(RuledLibraryRules);
    const RandomDraw draw(rules, strips, palettes);

    std::vector<Composition> cast;
    const auto take = [&](const Composition& character) { cast.push_back(character); };
    ASSERT_EQ(MakeCast(1000, 77, draw, Composition{}, take), 1000);
    ASSERT_EQ(cast.size(), 1000u);

    // The right arm each left arm leads to, and the cloak's flaps, as the test names them.
    const std::map<QString, QString> rightArmOf{
        {"01 blue sleeve left.bmp", "01 blue sleeve right.bmp"}, {"02 green sleeve left.bmp", "02 green sleeve right.bmp"},
        {"03 chainmail.bmp", "03 chainmail.bmp"},               {"04 rolled sleeve.bmp", "04 rolled sleeve.bmp"},
        {"05 lone cuff.bmp", ""},
    };
    // An empty cloak leads to empty flaps, which is why "" is a key. at() throws for a name
    // outside either table, so a variant nobody expected fails the test as well.
    const std::map<QString, QString> flapOf{
        {"", ""}, {"01 red cloak.bmp", "01 red flap.bmp"}, {"02 green cloak.bmp", "02 green flap.bmp"},
        {"03 blue cloak.bmp", "03 blue flap.bmp"}};
    std::map<QString, int> emptyCount;
    int helmets = 0;
    int legs = 0;
    int robes = 0;
    QSet<QByteArray> tiles;
    Image tile(TileSize, TileSize);
    for (const Composition& character : cast) {
        const auto& parts = character.Parts;
        ASSERT_FALSE(parts[Part::ArmLeft].Variant.isEmpty());
        // The lone cuff has no match, so the right arm is left empty beside it. The odd glove must
        // not turn up at all, since no left arm leads to it.
        EXPECT_EQ(parts[Part::ArmRight].Variant, rightArmOf.at(parts[Part::ArmLeft].Variant));
        EXPECT_EQ(parts[Part::CloakFrontLeft].Variant, flapOf.at(parts[Part::Cloak].Variant));
        EXPECT_EQ(parts[Part::CloakFrontRight].Variant, flapOf.at(parts[Part::Cloak].Variant));
        // Both may be empty at once: a character for whom the robe is chosen can still go without
        // one.
        EXPECT_TRUE(parts[Part::Robe].Variant.isEmpty() || parts[Part::Legs].Variant.isEmpty());
        EXPECT_FALSE(parts[Part::Head].Variant.isEmpty());
        EXPECT_FALSE(parts[Part::Torso].Variant.isEmpty());
        for (Part part : {Part::Cloak, Part::ItemLeft, Part::ItemRight})
            emptyCount[PartName(part)] += parts[part].Variant.isEmpty() ? 1 : 0;
        // One of the files spells it "Helmet". The rule's "*helmet*" is expected to weigh that one
        // too, so it is counted without regard to case.
        helmets += parts[Part::Head].Variant.contains("helmet", Qt::CaseInsensitive) ? 1 : 0;
        legs += parts[Part::Legs].Variant.isEmpty() ? 0 : 1;
        robes += parts[Part::Robe].Variant.isEmpty() ? 0 : 1;
        ComposeTile(tile, strips, character, palettes);
        // Copies the whole tile, read from row 0 on as one block of four bytes a pixel, before the
        // next character is composed into the same image. Equal pictures collapse into one entry,
        // so 1000 entries mean 1000 different looks.
        tiles.insert(QByteArray(reinterpret_cast<const char*>(tile.ScanLine(0)), TileSize * TileSize * 4));
    }
    EXPECT_EQ(tiles.size(), 1000) << "two characters of the cast look alike";

    // Written out by hand: two helmets of weight 0.2 among six heads are 0.4 / 4.4 of them; of
    // Robe and Legs each is chosen half the time, and a chosen robe is left empty one time in
    // four, as an optional part without a chance of its own is. A thousand draws are within 2.5
    // points of a half three times in four hundred; the seed is fixed, so these bounds hold or
    // fail for good.
    EXPECT_NEAR(emptyCount["Cloak"] / 1000.0, 0.6, 0.04);
    EXPECT_NEAR(emptyCount["Item left"] / 1000.0, 0.5, 0.04);
    EXPECT_NEAR(emptyCount["Item right"] / 1000.0, 0.7, 0.04);
    // 0.4 / 4.4 is about 0.091. Without the weight, two heads of six would be 0.333, far outside
    // the 0.03 allowed.
    EXPECT_NEAR(helmets / 1000.0, 0.4 / 4.4, 0.03);
    EXPECT_NEAR(legs / 1000.0, 0.5, 0.04);
    // That is 0.375, so about 375 robes beside 500 pairs of legs, and about 125 characters with
    // neither.
    EXPECT_NEAR(robes / 1000.0, 0.5 * 0.75, 0.04);

    // The same seed, the same cast.
    std::vector<Composition> again;
    // The same RandomDraw is used again, so the cast must depend on the seed and not on anything
    // left from the first run.
    MakeCast(1000, 77, draw, Composition{}, [&](const Composition& character) { again.push_back(character); });
    EXPECT_EQ(again, cast);
}

TEST(RandomRules, WithoutRulesADrawIsTheRandomCharacterOfTheSameNumbers)
{
    TempFolder folder;
    const PartStrips strips = WriteLibrary(folder, RuledLibrary);
    const LibraryPalettes palettes;
    const RandomDraw draw(RandomRules{}, strips, palettes);
    // Two generators of one seed deal the same numbers to both sides. One number more or less
    // taken by either would shift all that follow, so for fifty characters in a row to be equal,
    // both have to ask for the same counts in the same order.
    CastRandom first(5);
    CastRandom second(5);
    Composition start;
    // An offset on a part that is to be drawn, so the comparison also covers what is carried over
    // from the starting character.
    start.Parts[Part::Legs].OffsetX = 3;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(draw.Draw(start, [&](int count) { return first.Below(count); }),
                  RandomCharacter(start, strips, palettes, [&](int count) { return second.Below(count); }));

    // Every part of a no-rules cast: with 3 robes and 3 legs, some have both.
    CastRandom random(9);
    int both = 0;
    for (int i = 0; i < 100; ++i) {
        const Composition drawn = draw.Draw(Composition{}, [&](int count) { return random.Below(count); });
        // The conditional takes in both tests, so a character adds 1 when it has robe and legs
        // together. With an "apart" rule for the two the sum would be 0.
        both += !drawn.Parts[Part::Robe].Variant.isEmpty() && !drawn.Parts[Part::Legs].Variant.isEmpty() ? 1 : 0;
    }
    EXPECT_GT(both, 20);
}

// These palettes are names without colours, enough to see which name is drawn. The arms have one
// in common, spelled "rust" on the left and "Rust" on the right; "dusk" and "snow" belong to one
// arm each.
LibraryPalettes ArmPalettes()
{
    LibraryPalettes palettes;
    palettes.Parts[Part::ArmLeft].Palettes = {{"dusk", {}}, {"rust", {}}};
    palettes.Parts[Part::ArmRight].Palettes = {{"Rust", {}}, {"snow", {}}};
    return palettes;
}

TEST(RandomRules, TogetherPartsShareAPaletteWhereBothOfferIt)
{
    TempFolder folder;
    const PartStrips strips = WriteLibrary(folder, RuledLibrary);
    const LibraryPalettes palettes = ArmPalettes();
    const RandomDraw draw(RulesOf(R"({"together": [["Arm left", "Arm right"]]})"), strips, palettes);
    CastRandom random(11);
    std::map<QString, std::set<QString>> rightPalettesOf;
    // The left arm can come as drawn, which is the empty name, in "dusk" or in "rust". Three
    // hundred draws give each of these enough turns to fill the sets below. Comparing whole sets
    // checks both that no other palette appears and that each allowed one does.
    for (int i = 0; i < 300; ++i) {
        const Composition drawn = draw.Draw(Composition{}, [&](int count) { return random.Below(count); });
        rightPalettesOf[drawn.Parts[Part::ArmLeft].Palette].insert(drawn.Parts[Part::ArmRight].Palette);
    }
    // As drawn and "rust" are offered by both; "dusk" only by the left arm, so the right draws its own.
    EXPECT_EQ(rightPalettesOf[""], (std::set<QString>{""}));
    // The match ignores case, and the right arm gets the name as its own list spells it.
    EXPECT_EQ(rightPalettesOf["rust"], (std::set<QString>{"Rust"}));
    EXPECT_EQ(rightPalettesOf["dusk"], (std::set<QString>{"", "Rust", "snow"}));
}

TEST(RandomRules, KeptPartsStayAndLeadTheirGroups)
{
    TempFolder folder;
    const PartStrips strips = WriteLibrary(folder, RuledLibrary);
    const LibraryPalettes palettes = ArmPalettes();
    // Keeping parts has to work without rules as well as with them; leading a group needs the
    // rules.
    for (const QByteArray& random : {QByteArray("{}"), RuledLibraryRules}) {
        const RandomDraw draw(RulesOf(random), strips, palettes);
        Composition hero;
        // The values are the variant, two offsets, the palette and whether the part is kept.
        hero.Parts[Part::Head] = {"03 iron helmet.bmp", 2, -1, {}, true};
        // The right arm comes second in its group, yet being kept it has to lead, and the left arm
        // is drawn to match it.
        hero.Parts[Part::ArmRight] = {"02 green sleeve right.bmp", 0, 1, "snow", true};
        // Keeping the robe settles the "apart" pair as well: under the rules the legs must stay
        // empty.
        hero.Parts[Part::Robe] = {"02 monk robe.bmp", 0, 0, {}, true};
        // Not kept, so its variant is open while its offsets are to stay.
        hero.Parts[Part::Torso] = {"01 shirt.bmp", 4, 4, {}, false};
        CastRandom numbers(3);
        std::set<QString> torsos;
        for (int i = 0; i < 100; ++i) {
            const Composition drawn = draw.Draw(hero, [&](int count) { return numbers.Below(count); });
            EXPECT_EQ(drawn.Parts[Part::Head], hero.Parts[Part::Head]);
            EXPECT_EQ(drawn.Parts[Part::ArmRight], hero.Parts[Part::ArmRight]);
            EXPECT_EQ(drawn.Parts[Part::Robe], hero.Parts[Part::Robe]);
            // What is not kept is drawn again, where it stood.
            EXPECT_EQ(drawn.Parts[Part::Torso].OffsetX, 4);
            torsos.insert(drawn.Parts[Part::Torso].Variant);
            // Without rules the left arm and the legs are drawn freely, so nothing is asked of
            // them.
            if (random != "{}") {
                EXPECT_EQ(drawn.Parts[Part::ArmLeft].Variant, "02 green sleeve left.bmp");
                EXPECT_TRUE(drawn.Parts[Part::Legs].Variant.isEmpty());
            }
        }
        // The library has five torsos. Seeing all of them within a hundred draws shows that a part
        // not kept is drawn afresh and not held at "01 shirt.bmp".
        EXPECT_EQ(torsos.size(), 5u);
    }
}

} // namespace
} // namespace varnhold
