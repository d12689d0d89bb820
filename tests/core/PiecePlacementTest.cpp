#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "compose/PiecePlacement.h"
#include "support/Fixtures.h"
#include "support/Strips.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnhold {

inline void PrintTo(const TileRect& r, std::ostream* out)
{
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

using testing::InkBox;
using testing::MakeImage;
using testing::StripOf;

constexpr Rgb Ink = 0x336699;

// One part with one variant of that size, every pixel ink, picked and offset.
struct OnePiece {
    PartStrips strips;
    Composition composition;

    OnePiece(Part part, int width, int height, int offsetX = 0, int offsetY = 0)
    {
        strips[part] = StripOf({MakeImage(width, height, Ink)});
        composition.Parts[part] = {QStringLiteral("1.bmp"), offsetX, offsetY};
    }
};

struct PlacementCase {
    Part part;
    int width, height, offsetX, offsetY;
    TileRect expected;
};

void PrintTo(const PlacementCase& row, std::ostream* out)
{
    *out << PartName(row.part).toStdString() << " " << row.width << "×" << row.height << " offset " << row.offsetX
         << ", " << row.offsetY;
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, CataloguePlacePlusOffset)
{
    const PlacementCase& row = GetParam();
    const OnePiece scene(row.part, row.width, row.height, row.offsetX, row.offsetY);
    const std::optional<PlacedPiece> placed = PlacePiece(scene.strips, scene.composition, row.part);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->OnTile, row.expected);
    // The source is the variant's box in its cell: one pixel in from the cell's corner.
    EXPECT_EQ(placed->Source, (Rect{row.width + 2 + 1, 1, row.width + 2 + 1 + row.width, 1 + row.height}));
}

constexpr int Max = std::numeric_limits<std::int32_t>::max();
constexpr int Min = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Catalogue, Placement,
    ::testing::Values(
        // Centred parts: half the room left over, truncated towards 0.
        PlacementCase{Part::Head, 10, 6, 0, 0, {11, 0, 21, 6}},
        PlacementCase{Part::Head, 33, 4, 0, 0, {0, 0, 33, 4}},
        PlacementCase{Part::Head, 35, 4, 0, 0, {-1, 0, 34, 4}},
        PlacementCase{Part::Legs, 24, 40, 0, 0, {4, 17, 28, 57}},
        PlacementCase{Part::Torso, 12, 10, 1, -2, {11, 6, 23, 16}},
        // Placed parts: their corner, then the offset.
        PlacementCase{Part::ArmLeft, 5, 7, 0, 0, {6, 9, 11, 16}},
        PlacementCase{Part::ArmLeft, 5, 7, -2, 3, {4, 12, 9, 19}},
        PlacementCase{Part::ArmRight, 4, 4, 0, 0, {22, 9, 26, 13}},
        PlacementCase{Part::ItemLeft, 64, 64, 0, 0, {1, 0, 65, 64}},
        PlacementCase{Part::ItemRight, 3, 3, 0, 0, {20, 0, 23, 3}},
        PlacementCase{Part::CloakFrontRight, 2, 2, 0, 0, {18, 8, 20, 10}},
        // Offsets at the ends of their range do not wrap.
        PlacementCase{Part::ItemRight, 3, 3, Max, Min,
                      {20LL + Max, 0LL + Min, 23LL + Max, 3LL + Min}}));

TEST(Placement, NothingForNoPickOrAnAllWhiteVariant)
{
    OnePiece scene(Part::Head, 4, 4);
    scene.composition.Parts[Part::Head].Variant.clear();
    EXPECT_FALSE(PlacePiece(scene.strips, scene.composition, Part::Head).has_value());

    OnePiece blank(Part::Head, 4, 4);
    blank.strips[Part::Head] = StripOf({MakeImage(4, 4, KeyColour)});
    EXPECT_FALSE(PlacePiece(blank.strips, blank.composition, Part::Head).has_value());
    // A part without a strip at all.
    EXPECT_FALSE(PlacePiece(blank.strips, blank.composition, Part::Legs).has_value());
}

// The tile shows the piece exactly where its placement says, cut at the tile's edges.
TEST(Placement, TheComposerDrawsThePieceThere)
{
    const struct {
        Part part;
        int width, height, offsetX, offsetY;
        Rect inked;
    } rows[] = {
        {Part::ItemLeft, 64, 64, 0, 0, {1, 0, 32, 32}},
        {Part::Legs, 24, 40, 0, 0, {4, 17, 28, 32}},
        {Part::ArmLeft, 5, 7, -8, -10, {0, 0, 3, 6}},
        {Part::Head, 35, 4, 0, 0, {0, 0, 32, 4}},
        {Part::ItemRight, 3, 3, 12, 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(PartName(row.part).toStdString());
        const OnePiece scene(row.part, row.width, row.height, row.offsetX, row.offsetY);
        Image tile(TileSize, TileSize);
        ComposeTile(tile, scene.strips, scene.composition);
        EXPECT_EQ(InkBox(tile), row.inked);
    }
}

TEST(Overhang, PixelsPastEachEdge)
{
    const struct {
        TileRect onTile;
        TileOverhang expected;
    } rows[] = {
        {{0, 0, 32, 32}, {}},
        {{1, 0, 65, 64}, {0, 0, 33, 32}},
        {{4, 17, 28, 57}, {0, 0, 0, 25}},
        {{-3, -2, 5, 6}, {3, 2, 0, 0}},
        {{-1, 0, 34, 4}, {1, 0, 2, 0}},
        // Wholly off a side: that side counts the piece's own extent, no more.
        {{40, 0, 50, 10}, {0, 0, 10, 0}},
        {{0, -100, 4, -90}, {0, 10, 0, 0}},
    };
    for (const auto& row : rows) {
        const TileOverhang got = OverhangOf(row.onTile);
        EXPECT_EQ(got, row.expected) << row.onTile.Left << ", " << row.onTile.Top << " → " << got.Left << " "
                                     << got.Top << " " << got.Right << " " << got.Bottom;
    }
}

TEST(Overhang, WhatTheArtistReads)
{
    const struct {
        Part part;
        TileRect onTile;
        const char* expected;
    } rows[] = {
        {Part::ItemLeft, {1, 0, 65, 64}, "Item left is cut off: 33 pixels on the right, 32 at the bottom"},
        {Part::Legs, {4, 17, 28, 57}, "Legs is cut off: 25 pixels at the bottom"},
        {Part::Head, {-1, 0, 34, 4}, "Head is cut off: 1 pixel on the left, 2 on the right"},
        {Part::ArmLeft, {-3, -2, 5, 6}, "Arm left is cut off: 3 pixels on the left, 2 at the top"},
        {Part::Cloak, {40, 0, 50, 10}, "Cloak is off the tile: none of it shows"},
        {Part::Cloak, {-10, 0, 0, 10}, "Cloak is off the tile: none of it shows"},
        {Part::Robe, {0, 0, 32, 32}, ""},
        {Part::Robe, {31, 31, 32, 32}, ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CutOffMessage(row.part, row.onTile), QString::fromUtf8(row.expected));
}

// Told once: a part is named again only when its cut changes.
TEST(Overhang, OnlyNewCutsAreTold)
{
    OnePiece scene(Part::ItemLeft, 64, 64);
    scene.strips[Part::Legs] = StripOf({MakeImage(24, 40, Ink)});
    scene.strips[Part::Head] = StripOf({MakeImage(8, 8, Ink)});
    scene.composition.Parts[Part::Head].Variant = QStringLiteral("1.bmp");
    const PerPart<QString> none;
    const PerPart<QString> sword = CutOffMessages(scene.strips, nullptr, scene.composition);
    EXPECT_EQ(sword[Part::ItemLeft], "Item left is cut off: 33 pixels on the right, 32 at the bottom");
    EXPECT_EQ(sword[Part::Head], "");
    EXPECT_EQ(sword[Part::Legs], "");

    EXPECT_EQ(NewCutOffs(none, sword), "Item left is cut off: 33 pixels on the right, 32 at the bottom");
    EXPECT_EQ(NewCutOffs(sword, sword), "");

    scene.composition.Parts[Part::Legs].Variant = QStringLiteral("1.bmp");
    const PerPart<QString> legsToo = CutOffMessages(scene.strips, nullptr, scene.composition);
    EXPECT_EQ(NewCutOffs(sword, legsToo), "Legs is cut off: 25 pixels at the bottom");

    scene.composition.Parts[Part::ItemLeft].OffsetY = -1;
    const PerPart<QString> nudged = CutOffMessages(scene.strips, nullptr, scene.composition);
    EXPECT_EQ(NewCutOffs(legsToo, nudged), "Item left is cut off: 1 pixel at the top, 33 on the right, 31 at the bottom");

    // Both newly cut at once: one line, in catalogue order.
    EXPECT_EQ(NewCutOffs(none, nudged), "Legs is cut off: 25 pixels at the bottom; Item left is cut off: 1 pixel at "
                                        "the top, 33 on the right, 31 at the bottom");
    // A part put right again is nothing to tell.
    EXPECT_EQ(NewCutOffs(nudged, none), "");

    // An animated library's frames stand where their sheets put them: nothing is cut.
    const LibraryLayout animated;
    EXPECT_EQ(CutOffMessages(scene.strips, &animated, scene.composition), none);
}

// A torso of ink over tile rows 8-23 and a head over rows 0-11, drawn after it, transparent on
// the left of its rows 8-11 and nudged as given.
struct HeadOverTorso {
    PartStrips strips;
    Composition composition;

    explicit HeadOverTorso(int headOffsetX = 0)
    {
        strips[Part::Torso] = StripOf({MakeImage(32, 16, Ink)});
        strips[Part::Head] = StripOf({MakeImage(32, 12, 0x884422, [](int x, int y) {
            return y >= 8 && x < 16 ? KeyColour : Rgb(0x884422);
        })});
        composition.Parts[Part::Torso].Variant = QStringLiteral("1.bmp");
        composition.Parts[Part::Head] = {QStringLiteral("1.bmp"), headOffsetX, 0};
    }
};

TEST(PartAtTilePixel, TheLastDrawnPartWhosePixelIsNotTransparent)
{
    const struct {
        int headOffsetX, x, y;
        std::optional<Part> expected;
    } cases[] = {
        {0, 20, 2, Part::Head},     // only the head there
        {0, 20, 10, Part::Head},    // both, the head drawn later
        {0, 4, 10, Part::Torso},    // in the head's box, where it is transparent
        {0, 4, 20, Part::Torso},
        {0, 4, 28, std::nullopt},   // nothing drawn
        {0, -1, 2, std::nullopt},   // off the tile
        {0, 32, 10, std::nullopt},
        {0, 2, 32, std::nullopt},
        {10, 2, 2, std::nullopt},   // the head nudged away from there
        {10, 12, 2, Part::Head},
        {10, 20, 10, Part::Torso},  // its transparent corner moved under the mouse
        {40, 20, 2, std::nullopt},  // off the tile: drawn nowhere
    };
    for (const auto& c : cases) {
        const HeadOverTorso scene(c.headOffsetX);
        EXPECT_EQ(PartAtTilePixel(scene.strips, scene.composition, c.x, c.y), c.expected)
            << "head at " << c.headOffsetX << ", pixel " << c.x << ", " << c.y;
    }
    // The drawing order decides, not the catalogue: the torso drawn last covers the head.
    HeadOverTorso torsoLast;
    std::swap(torsoLast.composition.Order[2], torsoLast.composition.Order[10]);
    ASSERT_EQ(torsoLast.composition.Order[10], Part::Torso);
    EXPECT_EQ(PartAtTilePixel(torsoLast.strips, torsoLast.composition, 20, 10), Part::Torso);
}

} // namespace
} // namespace varnhold
