#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"
#include "compose/ComposeTile.h"
#include "compose/VariantBounds.h"
#include "strips/DrawCentred.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;

// Gives part a strip holding the variants, laid out as the loader lays them, and picks variant 1.
void GiveStrip(PartState& state, int part, const std::vector<Image>& variants)
{
    int widest = 0;
    int tallest = 0;
    for (const Image& v : variants) {
        widest = std::max(widest, v.Width());
        tallest = std::max(tallest, v.Height());
    }
    const int cw = widest + 2;
    const int ch = tallest + 2;
    Image strip(cw * int(variants.size() + 1), ch);
    for (std::size_t i = 0; i < variants.size(); ++i)
        DrawCentred(variants[i], strip, cw * int(i + 1), cw, ch);
    state.Strips[part] = strip;
    state.CellWidth[part] = cw;
    state.SelectedVariant[part] = 1;
}

// The box of the tile's non-white pixels.
Rect InkBox(const Image& tile)
{
    Rect box{tile.Width(), tile.Height(), 0, 0};
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x)
            if (tile.Pixel(x, y) != KeyColour)
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? Rect{} : box;
}

Image Compose(const PartState& state, const QStringList& order = DefaultDrawOrder())
{
    Image tile(TileSize, TileSize, 0x123456); // anything left over from before must go
    ComposeTile(tile, state, order);
    return tile;
}

TEST(ComposeTile, NothingPickedGivesAWhiteTile)
{
    PartState state;
    GiveStrip(state, 1, {MakeImage(4, 4, 0)});
    state.SelectedVariant[1] = 0;
    EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize));
}

TEST(ComposeTile, CentredPiecesTruncateTowardZero)
{
    struct Case { int width; Rect ink; };
    // 33 wide: (32 - 33) / 2 is 0, the last column is cut off; 35 wide: -3 / 2 is -1, not -2.
    const std::vector<Case> cases = {{20, {6, 0, 26, 3}}, {33, {0, 0, 32, 3}}, {35, {0, 0, 32, 3}}, {1, {15, 0, 16, 3}}};
    for (const Case& c : cases) {
        PartState state;
        GiveStrip(state, 1, {MakeImage(c.width, 3, 0x00AA00, [&](int x, int) { return Rgb(x); })});
        const Image tile = Compose(state);
        EXPECT_EQ(InkBox(tile), c.ink) << c.width;
        if (c.width == 35) {
            EXPECT_EQ(tile.Pixel(0, 0), 1u); // column 0 lost
            EXPECT_EQ(tile.Pixel(31, 0), 32u); // columns 33 and 34 lost
        }
        if (c.width == 33)
            EXPECT_EQ(tile.Pixel(31, 0), 31u);
    }
}

TEST(ComposeTile, ArmRightSitsAtItsPlacePlusTheNudge)
{
    struct Case { int nudgeX, nudgeY, x, y; };
    for (const Case& c : std::vector<Case>{{0, 0, 22, 9}, {-3, 2, 19, 11}}) {
        PartState state;
        GiveStrip(state, 4, {MakeImage(5, 12, 0x880000)});
        state.NudgeX[4] = c.nudgeX;
        state.NudgeY[4] = c.nudgeY;
        EXPECT_EQ(InkBox(Compose(state)), (Rect{c.x, c.y, c.x + 5, c.y + 12}));
    }
}

TEST(ComposeTile, WhiteMarginsInsideTheFileAreTrimmedAway)
{
    PartState state;
    const Image framed = MakeImage(14, 14, KeyColour, [](int x, int y) {
        return x >= 4 && x < 10 && y >= 4 && y < 10 ? Rgb(0x0000CC) : KeyColour;
    });
    GiveStrip(state, 2, {framed});
    EXPECT_EQ(VariantBounds(state, 2), (Rect{16 + 5, 5, 16 + 11, 11}));
    EXPECT_EQ(InkBox(Compose(state)), (Rect{13, 8, 19, 14})); // Torso: centred, y = 8
}

TEST(ComposeTile, LaterRowsCoverEarlierOnesButNotWithWhite)
{
    // Torso (centred, y 8) and Robe (centred, y 8) overlap; the robe is red with a white hole.
    PartState state;
    GiveStrip(state, 2, {MakeImage(4, 4, 0x0000FF)});
    GiveStrip(state, 6, {MakeImage(4, 4, 0xFF0000, [](int x, int y) { return x == 1 && y == 1 ? KeyColour : 0xFF0000; })});

    const Image robeInFront = Compose(state, {"Torso", "Robe"});
    EXPECT_EQ(robeInFront.Pixel(14, 8), 0xFF0000u);
    EXPECT_EQ(robeInFront.Pixel(15, 9), 0x0000FFu); // the torso shows through the white hole

    const Image torsoInFront = Compose(state, {"Robe", "Torso"});
    EXPECT_EQ(torsoInFront.Pixel(14, 8), 0x0000FFu);
    EXPECT_EQ(torsoInFront.Pixel(15, 9), 0x0000FFu);
}

TEST(ComposeTile, PiecesOffTheTileLeaveNoTrace)
{
    for (auto [nudgeX, nudgeY] : std::vector<std::pair<int, int>>{
             {-100, 0}, {40, 0}, {0, -20}, {0, 40}, {INT32_MIN, 0}, {0, INT32_MAX}}) {
        PartState state;
        GiveStrip(state, 10, {MakeImage(3, 3, 0x333333)});
        state.NudgeX[10] = nudgeX;
        state.NudgeY[10] = nudgeY;
        EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize)) << nudgeX << "," << nudgeY;
    }
    // Partly off: only what is on the tile is drawn.
    PartState state;
    GiveStrip(state, 10, {MakeImage(3, 3, 0x333333)});
    state.NudgeX[10] = -3;
    state.NudgeY[10] = -1;
    EXPECT_EQ(InkBox(Compose(state)), (Rect{0, 0, 1, 2}));
}

TEST(ComposeTile, RowsNamingNoPartAndCellsWithoutInkAreSkipped)
{
    PartState state;
    GiveStrip(state, 1, {MakeImage(2, 2, 0x00FF00), MakeImage(2, 2, KeyColour)});
    EXPECT_EQ(InkBox(Compose(state, {"head", "Nobody", ""})), Rect{});

    state.SelectedVariant[1] = 2; // an all-white variant
    EXPECT_EQ(VariantBounds(state, 1), Rect{});
    EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize));

    state.SelectedVariant[1] = 3; // a trailing empty cell past the strip's last variant
    EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize));
    state.SelectedVariant[1] = 1000; // beyond the strip altogether
    EXPECT_TRUE(Compose(state) == Image(TileSize, TileSize));
}

TEST(VariantBounds, NeverReachesIntoTheNextCell)
{
    PartState state;
    GiveStrip(state, 1, {MakeImage(2, 2, 0x010101), MakeImage(4, 4, 0x020202)});
    EXPECT_EQ(VariantBounds(state, 1), (Rect{8, 2, 10, 4}));
    state.SelectedVariant[1] = 2;
    EXPECT_EQ(VariantBounds(state, 1), (Rect{13, 1, 17, 5}));
}

} // namespace
} // namespace varnhold
