#include "sheets/Cast.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "palettes/Palettes.h"
#include "strips/PartStrips.h"

#include "support/Fixtures.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;

struct Variant {
    Part InPart;
    QString File;
    int Width, Height;
    Rgb Colour;
};

PartStrips WriteLibrary(const TempFolder& folder, const std::vector<Variant>& variants)
{
    for (Part part : AllParts)
        folder.MakeFolder(PartName(part));
    for (const Variant& variant : variants)
        WriteBmp(folder.File(PartName(variant.InPart) + "/" + variant.File),
                 MakeImage(variant.Width, variant.Height, variant.Colour));
    PartStrips strips;
    LoadPartStrips(strips, folder.Path());
    return strips;
}

std::vector<Composition> Cast(int count, std::uint64_t seed, const PartStrips& strips, int* made = nullptr,
                              const LibraryPalettes& palettes = LibraryPalettes())
{
    std::vector<Composition> characters;
    const int result = MakeCast(count, seed, strips, palettes, [&](const Composition& c) { characters.push_back(c); });
    if (made)
        *made = result;
    return characters;
}

// How a character looks, told from the library the test wrote rather than by composing it: each
// part's variant by its size and colour (two files of the same pixels look alike, and a new
// composition places a variant by its size alone), each part's palette and each ramp's. Two
// characters that look alike have the same look.
QString Look(const Composition& character, const std::vector<Variant>& library)
{
    QStringList parts;
    for (Part part : AllParts) {
        const PartChoice& choice = character.Parts[part];
        const auto variant = std::find_if(library.begin(), library.end(), [&](const Variant& v) {
            return v.InPart == part && v.File == choice.Variant;
        });
        parts << (variant == library.end() ? QStringLiteral("-")
                                           : QStringLiteral("%1x%2 %3 %4")
                                                 .arg(variant->Width)
                                                 .arg(variant->Height)
                                                 .arg(variant->Colour, 6, 16, QLatin1Char('0'))
                                                 .arg(choice.Palette));
    }
    for (const auto& [ramp, palette] : character.Ramps)
        parts << ramp + "=" + palette;
    return parts.join("; ");
}

std::vector<QString> Looks(const std::vector<Composition>& characters, const std::vector<Variant>& library)
{
    std::vector<QString> looks;
    for (const Composition& character : characters)
        looks.push_back(Look(character, library));
    return looks;
}

void ExpectAllDifferent(const std::vector<QString>& looks)
{
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j)
            ASSERT_NE(looks[i], looks[j]) << "characters " << i << " and " << j << " look alike";
}

// Two heads that look different and a third that is the first again under another name, two
// torsos, and a sword the character may or may not hold: 12 combinations, 8 different tiles.
std::vector<Variant> SmallLibrary()
{
    return {{Part::Head, "1 red.bmp", 6, 6, 0xC02020},      {Part::Head, "2 blue.bmp", 6, 6, 0x2040C0},
            {Part::Head, "3 red again.bmp", 6, 6, 0xC02020}, {Part::Torso, "1 green.bmp", 8, 8, 0x20A040},
            {Part::Torso, "2 grey.bmp", 8, 8, 0x808890},     {Part::ItemLeft, "1 sword.bmp", 3, 6, 0x404040}};
}

TEST(Cast, EveryCharacterIsADifferentTileAndALibraryThatRunsOutGivesAllItCan)
{
    TempFolder folder;
    const std::vector<Variant> library = SmallLibrary();
    const PartStrips strips = WriteLibrary(folder, library);
    for (const int asked : {1, 5, 8, 9, 100}) {
        int made = 0;
        const std::vector<Composition> characters = Cast(asked, 7, strips, &made);
        const int expected = std::min(asked, 8);
        EXPECT_EQ(made, expected) << asked;
        ASSERT_EQ(int(characters.size()), expected) << asked;
        ExpectAllDifferent(Looks(characters, library));
        for (const Composition& character : characters) {
            // Drawn as the window's random character draws: every part with variants has one, an
            // optional one may be left off; offsets and order stay as a new composition has them.
            EXPECT_FALSE(character.Parts[Part::Head].Variant.isEmpty());
            EXPECT_FALSE(character.Parts[Part::Torso].Variant.isEmpty());
            EXPECT_EQ(character.Order, DefaultDrawOrder());
            EXPECT_EQ(character.Parts[Part::Head].OffsetX, 0);
        }
    }
}

// One head and one torso, but the head in red, gold or green and the skin ramp as drawn or tan:
// six characters that look different.
TEST(Cast, PalettesAndRampsAreDrawnAsTheRandomCharacterDrawsThem)
{
    TempFolder folder;
    const std::vector<Variant> library{{Part::Head, "1 head.bmp", 6, 6, 0xC02020},
                                       {Part::Torso, "1 torso.bmp", 8, 8, 0x2040C0}};
    const PartStrips strips = WriteLibrary(folder, library);
    LibraryPalettes palettes;
    palettes.Parts[Part::Head] = {{0xC02020}, {{"Gold", {0xE0B040}}, {"Green", {0x20C020}}}};
    palettes.Ramps = {{"Skin", {{0x2040C0}, {{"Tan", {0xC09060}}}}}};
    int made = 0;
    const std::vector<Composition> characters = Cast(10, 3, strips, &made, palettes);
    EXPECT_EQ(made, 6);
    ExpectAllDifferent(Looks(characters, library));
    QStringList choices;
    for (const Composition& character : characters)
        choices << character.Parts[Part::Head].Palette + "/"
                       + (character.Ramps.count("Skin") ? character.Ramps.at("Skin") : QString());
    choices.sort();
    EXPECT_EQ(choices, (QStringList{"/", "/Tan", "Gold/", "Gold/Tan", "Green/", "Green/Tan"}));
}

TEST(Cast, TheSameSeedGivesTheSameCastAndAnotherSeedAnother)
{
    TempFolder folder;
    const PartStrips strips = WriteLibrary(folder, SmallLibrary());
    const std::vector<Composition> first = Cast(6, 1234, strips);
    EXPECT_EQ(Cast(6, 1234, strips), first);
    // Of the same eight, only the order and choice differ from seed to seed.
    EXPECT_NE(Cast(6, 1235, strips), first);
}

// Fifteen variants for each of the five parts every character has and a robe that may be there:
// 15⁵ × 16 combinations, far more than a cast goes through one by one, so it draws at random.
std::vector<Variant> LargeLibrary()
{
    std::vector<Variant> variants;
    const Part parts[] = {Part::Head, Part::Torso, Part::ArmLeft, Part::ArmRight, Part::Legs, Part::Robe};
    for (Part part : parts)
        for (int i = 0; i < 15; ++i)
            variants.push_back({part, QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0')), 3 + i % 3, 4,
                                Rgb(0x100000 * (int(part) + 1) + 0x000B05 * i)});
    return variants;
}

TEST(Cast, ALargeLibraryIsDrawnAtRandomAndStillGivesDifferentTilesTheSameForTheSameSeed)
{
    TempFolder folder;
    const std::vector<Variant> library = LargeLibrary();
    const PartStrips strips = WriteLibrary(folder, library);
    int made = 0;
    const std::vector<Composition> characters = Cast(300, 99, strips, &made);
    EXPECT_EQ(made, 300);
    ExpectAllDifferent(Looks(characters, library));
    EXPECT_EQ(Cast(300, 99, strips), characters);
    EXPECT_NE(Cast(300, 100, strips), characters);
}

TEST(Cast, ALargeLibraryWhoseVariantsLookAlikeEndsInsteadOfDrawingForEver)
{
    TempFolder folder;
    std::vector<Variant> variants;
    for (Part part : {Part::Head, Part::Torso, Part::ArmLeft, Part::ArmRight, Part::Legs})
        for (int i = 0; i < 25; ++i)
            variants.push_back({part, QStringLiteral("%1.bmp").arg(i), 4, 4, Rgb(0x203040 * (int(part) + 1))});
    for (int i = 0; i < 3; ++i)
        variants.push_back({Part::ItemLeft, QStringLiteral("%1.bmp").arg(i), 3, 3 + i, 0x404040});
    const PartStrips strips = WriteLibrary(folder, variants);
    int made = 0;
    const std::vector<Composition> characters = Cast(10, 5, strips, &made);
    // One look for the body, with no item or one of three.
    EXPECT_EQ(made, 4);
    ExpectAllDifferent(Looks(characters, variants));
}

TEST(Cast, ABlankTileIsNoCharacter)
{
    TempFolder folder;
    int made = -1;
    EXPECT_TRUE(Cast(3, 1, WriteLibrary(folder, {}), &made).empty());
    EXPECT_EQ(made, 0);
    TempFolder onlyAnItem;
    const std::vector<Composition> characters =
        Cast(3, 1, WriteLibrary(onlyAnItem, {{Part::ItemLeft, "1 sword.bmp", 3, 6, 0x404040}}), &made);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].Parts[Part::ItemLeft].Variant, "1 sword.bmp");
}

// What make gives with the cores limited to cores, the limit then put back.
template <typename Make>
auto OnCores(int cores, Make make)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int before = pool->maxThreadCount();
    pool->setMaxThreadCount(cores);
    auto made = make();
    pool->setMaxThreadCount(before);
    return made;
}

// The large library's variants as sheets of 8 × 8 frames, three of a walk facing down and up,
// each frame's figure a 2 × 2 square where the variant and the frame put it.
struct AnimatedLargeLibrary {
    TempFolder Folder;
    LibraryLayout Layout = DecodeLibraryLayout(
        R"({"tile": [8, 8], "animations": [{"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100}]})",
        QStringLiteral("library.json"));
    PartStrips Strips;

    AnimatedLargeLibrary()
    {
        for (Part part : AllParts)
            Folder.MakeFolder(PartName(part));
        for (const Variant& variant : LargeLibrary()) {
            Image sheet(24, 16);
            const int i = variant.File.left(2).toInt();
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 3; ++column)
                    sheet.FillRect({column * 8 + (i + column) % 6, row * 8 + (i + row) % 5,
                                    column * 8 + (i + column) % 6 + 2, row * 8 + (i + row) % 5 + 2},
                                   variant.Colour);
            WriteBmp(Folder.File(PartName(variant.InPart) + "/" + variant.File), sheet);
        }
        LoadPartStrips(Strips, Folder.Path(), &Layout);
    }
};

TEST(Cast, OneCoreAndManyMakeTheSameCharactersInTheSameOrder)
{
    TempFolder small;
    const PartStrips few = WriteLibrary(small, SmallLibrary());
    // Asked for more than the library makes: every combination is tried.
    EXPECT_EQ(OnCores(1, [&] { return Cast(10, 1234, few); }), OnCores(6, [&] { return Cast(10, 1234, few); }));

    TempFolder large;
    const PartStrips many = WriteLibrary(large, LargeLibrary());
    // Several batches of candidates drawn at random.
    const std::vector<Composition> oneCore = OnCores(1, [&] { return Cast(700, 99, many); });
    EXPECT_EQ(oneCore.size(), 700u);
    EXPECT_EQ(OnCores(6, [&] { return Cast(700, 99, many); }), oneCore);

    const AnimatedLargeLibrary animated;
    const auto animatedCast = [&] {
        std::vector<Composition> characters;
        MakeCast(400, 7, animated.Strips, LibraryPalettes(), [&](const Composition& c) { characters.push_back(c); },
                 &animated.Layout);
        return characters;
    };
    const std::vector<Composition> animatedOnOne = OnCores(1, animatedCast);
    EXPECT_EQ(animatedOnOne.size(), 400u);
    EXPECT_EQ(OnCores(6, animatedCast), animatedOnOne);
}

TEST(Cast, RandomNumbersAreTheSameOnEveryMachine)
{
    // xoshiro256** seeded through splitmix64, and unbiased bounds: values worked out apart from
    // this code.
    CastRandom fortyTwo(42);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(fortyTwo.Below(100));
    EXPECT_EQ(drawn, (std::vector<int>{42, 2, 9, 93, 76, 84, 54, 7}));
    CastRandom zero(0);
    drawn.clear();
    for (int i = 0; i < 8; ++i)
        drawn.push_back(zero.Below(6));
    EXPECT_EQ(drawn, (std::vector<int>{2, 2, 4, 4, 3, 2, 2, 1}));
    CastRandom largest(~std::uint64_t(0));
    drawn.clear();
    for (int i = 0; i < 4; ++i)
        drawn.push_back(largest.Below(1000000));
    EXPECT_EQ(drawn, (std::vector<int>{168392, 973869, 476126, 312367}));
}

TEST(Cast, FileNamesSortInTheOrderTheCharactersWereMade)
{
    const struct {
        int Number, Count;
        const char* Expected;
    } rows[] = {{1, 1, "character-0001.varnhold"},       {12, 20, "character-0012.varnhold"},
                {9999, 9999, "character-9999.varnhold"}, {7, 10000, "character-00007.varnhold"},
                {1, 1000000, "character-0000001.varnhold"}, {1000000, 1000000, "character-1000000.varnhold"}};
    for (const auto& row : rows)
        EXPECT_EQ(CastFileName(row.Number, row.Count), QString::fromLatin1(row.Expected));
}

} // namespace
} // namespace varnhold
