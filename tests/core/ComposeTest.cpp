/*
 * Builds small strips in memory, composes them onto a tile and checks where the ink lands.
 * VariantBounds gives the rectangle of a cell that is not white; ComposeTile places that ink, not
 * the whole file, at the part's position plus its nudge, or centred across the tile for centred
 * parts. Parts are drawn in the composition's order, later over earlier, and KeyColour leaves what
 * is below in place.
 */
#include "catalogue/Catalogue.h"
#include "compose/Composition.h"
#include "compose/ComposeTile.h"
#include "compose/VariantBounds.h"
#include "support/Fixtures.h"
#include "support/Strips.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::InkBox;
using testing::MakeImage;

// The strips and the artist's choices that a tile is composed from.
struct Scene {
    PartStrips strips;
    Composition composition;
};

// Gives part a strip holding the variants, laid out as the loader lays them, and picks variant 1.
void GiveStrip(Scene& state, Part part, const std::vector<Image>& variants)
{
    // Cell 0 of the strip is the empty one, so the first of variants sits in cell 1 and goes by
    // the name 1.bmp.
    state.strips[part] = testing::StripOf(variants);
    state.composition.Parts[part].Variant = QStringLiteral("1.bmp");
}

Image Compose(const Scene& state)
{
    Image tile(TileSize, TileSize, 0x123456); // anything left over from before must go
    ComposeTile(tile, state.strips, state.composition);
    return tile;
}

// The scene comes by value, so the new order stays in this copy and one scene can be composed in
// several orders.
Image Compose(Scene state, const DrawOrder& order)
{
    state.composition.Order = order;
    return Compose(state);
}

// The default order with a and b swapped.
DrawOrder Swapped(Part a, Part b)
{
    DrawOrder order = DefaultDrawOrder();
    std::iter_swap(std::find(order.begin(), order.end(), a), std::find(order.begin(), order.end(), b));
    return order;
}

TEST(ComposeTile, NothingPickedGivesAWhiteTile)
{
    Scene state;
    GiveStrip(state, Part::Head, {MakeImage(4, 4, 0)});
    state.composition.Parts[Part::Head].Variant.clear();
    EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize));
}

TEST(ComposeTile, CentredPiecesTruncateTowardZero)
{
    struct Case { int width; Rect ink; };
    // 33 wide: (32 - 33) / 2 is 0, the last column is cut off; 35 wide: -3 / 2 is -1, not -2.
    const std::vector<Case> cases = {{20, {6, 0, 26, 3}}, {33, {0, 0, 32, 3}}, {35, {0, 0, 32, 3}}, {1, {15, 0, 16, 3}}};
    for (const Case& c : cases) {
        Scene state;
        // Each column is painted with its own number, so a tile pixel tells which source column
        // landed there: with 35 columns starting at -1, tile column 0 shows 1 and column 31 shows
        // 32.
        GiveStrip(state, Part::Head, {MakeImage(c.width, 3, 0x00AA00, [&](int x, int) { return Rgb(x); })});
        const Image tile = Compose(state);
        EXPECT_EQ(InkBox(tile), c.ink) << c.width;
        if (c.width == 35) {
            EXPECT_EQ(tile.Pixel(0, 0), 1u); // column 0 lost
            EXPECT_EQ(tile.Pixel(31, 0), 32u); // columns 33 and 34 lost
        }
        if (c.width == 33) {
            EXPECT_EQ(tile.Pixel(31, 0), 31u);
        }
    }
}

TEST(ComposeTile, ArmRightSitsAtItsPlacePlusTheNudge)
{
    struct Case { int nudgeX, nudgeY, x, y; };
    for (const Case& c : std::vector<Case>{{0, 0, 22, 9}, {-3, 2, 19, 11}}) {
        Scene state;
        GiveStrip(state, Part::ArmRight, {MakeImage(5, 12, 0x880000)});
        state.composition.Parts[Part::ArmRight].OffsetX = c.nudgeX;
        state.composition.Parts[Part::ArmRight].OffsetY = c.nudgeY;
        EXPECT_EQ(InkBox(Compose(state)), (Rect{c.x, c.y, c.x + 5, c.y + 12}));
    }
}

TEST(ComposeTile, WhiteMarginsInsideTheFileAreTrimmedAway)
{
    Scene state;
    const Image framed = MakeImage(14, 14, KeyColour, [](int x, int y) {
        return x >= 4 && x < 10 && y >= 4 && y < 10 ? Rgb(0x0000CC) : KeyColour;
    });
    GiveStrip(state, Part::Torso, {framed});
    // A 14 wide file lies in a 16 wide cell with a margin of one pixel, and bounds are in strip
    // coordinates: cell 1 starts at 16, and 16 + 1 + 4 is 21.
    EXPECT_EQ(VariantBounds(state.strips[Part::Torso], 1), (Rect{16 + 5, 5, 16 + 11, 11}));
    // Only y tells the trimming apart here: the margins are even, so x would be 13 either way, but
    // the untrimmed file would put the ink at y = 12.
    EXPECT_EQ(InkBox(Compose(state)), (Rect{13, 8, 19, 14})); // Torso: centred, y = 8
}

TEST(ComposeTile, LaterPartsCoverEarlierOnesButNotWithWhite)
{
    // Torso (centred, y 8) and Robe (centred, y 8) overlap; the robe is red with a white hole.
    Scene state;
    GiveStrip(state, Part::Torso, {MakeImage(4, 4, 0x0000FF)});
    GiveStrip(state, Part::Robe, {MakeImage(4, 4, 0xFF0000, [](int x, int y) { return x == 1 && y == 1 ? KeyColour : 0xFF0000; })});

    // A 4 wide piece starts at x = 14, so tile pixel (15, 9) is the hole at (1, 1). The default
    // order has the torso in front, hence the swap.
    const Image robeInFront = Compose(state, Swapped(Part::Robe, Part::Torso));
    EXPECT_EQ(robeInFront.Pixel(14, 8), 0xFF0000u);
    EXPECT_EQ(robeInFront.Pixel(15, 9), 0x0000FFu); // the torso shows through the white hole

    const Image torsoInFront = Compose(state);
    EXPECT_EQ(torsoInFront.Pixel(14, 8), 0x0000FFu);
    EXPECT_EQ(torsoInFront.Pixel(15, 9), 0x0000FFu);
}

TEST(ComposeTile, PiecesOffTheTileLeaveNoTrace)
{
    // INT32_MAX is there because the piece's far edge, nudge plus size, no longer fits 32 bits; a
    // wrapped sum could fall back onto the tile.
    for (auto [nudgeX, nudgeY] : std::vector<std::pair<int, int>>{
             {-100, 0}, {40, 0}, {0, -20}, {0, 40}, {INT32_MIN, 0}, {0, INT32_MAX}}) {
        Scene state;
        GiveStrip(state, Part::ItemLeft, {MakeImage(3, 3, 0x333333)});
        state.composition.Parts[Part::ItemLeft].OffsetX = nudgeX;
        state.composition.Parts[Part::ItemLeft].OffsetY = nudgeY;
        EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize)) << nudgeX << "," << nudgeY;
    }
    // Partly off: only what is on the tile is drawn.
    Scene state;
    GiveStrip(state, Part::ItemLeft, {MakeImage(3, 3, 0x333333)});
    state.composition.Parts[Part::ItemLeft].OffsetX = -3;
    state.composition.Parts[Part::ItemLeft].OffsetY = -1;
    // The item's own place is (1, 0), so it starts at (-2, -1) and one column and two rows of it
    // remain.
    EXPECT_EQ(InkBox(Compose(state)), (Rect{0, 0, 1, 2}));
}

TEST(ComposeTile, CellsWithoutInkAreSkipped)
{
    Scene state;
    GiveStrip(state, Part::Head, {MakeImage(2, 2, 0x00FF00), MakeImage(2, 2, KeyColour)});
    const struct {
        const char* what;
        int cell;
    } cases[] = {{"an all-white variant", 2}, {"a white cell past the last variant", 3}, {"beyond the strip", 1000}};
    for (const auto& c : cases) {
        state.composition.Parts[Part::Head].Variant = state.strips[Part::Head].FileOfCell(c.cell);
        EXPECT_EQ(VariantBounds(state.strips[Part::Head], c.cell), Rect{}) << c.what;
        EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize)) << c.what;
    }
}

TEST(VariantBounds, NeverReachesIntoTheNextCell)
{
    Scene state;
    GiveStrip(state, Part::Head, {MakeImage(2, 2, 0x010101), MakeImage(4, 4, 0x020202)});
    // The widest file sets the cell: 4 plus 2 makes 6. The 2 wide one is centred in cell 1 at 6 +
    // 2, and cell 2 starts at 12, its ink at 13.
    EXPECT_EQ(VariantBounds(state.strips[Part::Head], 1), (Rect{8, 2, 10, 4}));
    EXPECT_EQ(VariantBounds(state.strips[Part::Head], 2), (Rect{13, 1, 17, 5}));
}

} // namespace
} // namespace varnhold
