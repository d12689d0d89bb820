#include "views/core/PreviewZoom.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

TEST(PreviewZoom, LargestWholeZoomThatFits)
{
    const struct {
        QSize view;
        int largest;
    } rows[] = {
        {{256, 256}, 8}, {{287, 300}, 8}, {{288, 288}, 9}, {{1200, 300}, 9},
        {{960, 1000}, 30}, {{128, 128}, 4}, {{100, 50}, 4}, {{0, 0}, 4},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LargestZoom(row.view), row.largest) << row.view.width() << "×" << row.view.height();
}

TEST(PreviewZoom, StepsStayWithinFourAndTheLargest)
{
    const QSize view(640, 400); // room for 12×
    EXPECT_EQ(ShownZoom(DefaultZoom, view), 8);
    EXPECT_EQ(ShownZoom(30, view), 12);
    EXPECT_EQ(ShownZoom(1, view), 4);
    EXPECT_EQ(StepZoom(12, +1, view), 12);
    EXPECT_EQ(StepZoom(4, -1, view), 4);
    // A view smaller than 8× allows shows what fits, and never less than 4×.
    EXPECT_EQ(ShownZoom(DefaultZoom, QSize(200, 200)), 6);
    EXPECT_EQ(ShownZoom(DefaultZoom, QSize(20, 20)), 4);
}

// Each step makes the tile about half again as large, or a third smaller: 4, 6, 8, 12, 16, 24, 32,
// so that 4× to 32× takes six steps; a zoom Fit chose between two goes to the next on each side.
TEST(PreviewZoom, EvenStepsUpAndDown)
{
    const QSize room(1024, 1024);
    const struct {
        int shown, by, zoom;
    } rows[] = {
        {4, +1, 6},   {6, +1, 8},   {8, +1, 12},  {12, +1, 16}, {16, +1, 24}, {24, +1, 32}, {32, +1, 32},
        {32, -1, 24}, {24, -1, 16}, {12, -1, 8},  {8, -1, 6},   {6, -1, 4},   {4, -1, 4},   {4, +6, 32},
        {32, -6, 4},  {22, +1, 24}, {22, -1, 16}, {13, +1, 16}, {13, -1, 12}, {11, -2, 6},  {9, +1, 12},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StepZoom(row.shown, row.by, room), row.zoom) << row.shown << " by " << row.by;
    // Within what a smaller view holds: up to 12× in 400 pixels, not past it to 16×.
    EXPECT_EQ(StepZoom(8, +1, QSize(400, 400)), 12);
    EXPECT_EQ(StepZoom(12, +1, QSize(400, 400)), 12);
    EXPECT_EQ(StepZoom(8, +1, QSize(352, 352)), 11);
    // A tile whose smallest zoom is 1× steps from there.
    EXPECT_EQ(StepZoom(1, +1, QSize(1024, 1024), QSize(256, 256)), 2);
    EXPECT_EQ(StepZoom(2, +1, QSize(1024, 1024), QSize(256, 256)), 3);
}

TEST(PreviewZoom, TileCentredOrFromTheCorner)
{
    EXPECT_EQ(TileArea(8, QSize(256, 256)), QRect(0, 0, 256, 256));
    EXPECT_EQ(TileArea(4, QSize(256, 256)), QRect(64, 64, 128, 128));
    EXPECT_EQ(TileArea(5, QSize(300, 200)), QRect(70, 20, 160, 160));
    EXPECT_EQ(TileArea(5, QSize(161, 161)), QRect(0, 0, 160, 160));
    // Too small for the tile along one side: that side starts at 0.
    EXPECT_EQ(TileArea(4, QSize(100, 200)), QRect(0, 36, 128, 128));
}

// A library's own tile size shows as large as the classic tile: from 256 pixels along its longer
// side, out to 128, in to what the view has room for.
TEST(PreviewZoom, OtherTileSizesStartAndStopWhereTheClassicTileDoes)
{
    const struct {
        QSize tile;
        int start, smallest, largestIn1024;
        QRect areaAtStartIn256;
    } rows[] = {
        {{32, 32}, 8, 4, 32, {0, 0, 256, 256}},
        {{48, 48}, 5, 2, 21, {8, 8, 240, 240}},
        {{16, 16}, 16, 8, 64, {0, 0, 256, 256}},
        {{64, 64}, 4, 2, 16, {0, 0, 256, 256}},
        {{100, 100}, 2, 1, 10, {28, 28, 200, 200}},
        {{256, 256}, 1, 1, 4, {0, 0, 256, 256}},
        {{24, 48}, 5, 2, 21, {68, 8, 120, 240}},
    };
    for (const auto& row : rows) {
        const std::string tile = std::to_string(row.tile.width()) + "×" + std::to_string(row.tile.height());
        EXPECT_EQ(DefaultZoomFor(row.tile), row.start) << tile;
        EXPECT_EQ(SmallestZoomFor(row.tile), row.smallest) << tile;
        EXPECT_EQ(LargestZoom(QSize(1024, 1024), row.tile), row.largestIn1024) << tile;
        EXPECT_EQ(ShownZoom(0, QSize(1024, 1024), row.tile), row.smallest) << tile;
        EXPECT_EQ(StepZoom(row.largestIn1024, +1, QSize(1024, 1024), row.tile), row.largestIn1024) << tile;
        EXPECT_EQ(TileArea(row.start, QSize(256, 256), row.tile), row.areaAtStartIn256) << tile;
    }
}

} // namespace
} // namespace varnhold
