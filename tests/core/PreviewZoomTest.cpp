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
    EXPECT_EQ(StepZoom(8, +1, view), 9);
    EXPECT_EQ(StepZoom(8, -1, view), 7);
    EXPECT_EQ(StepZoom(12, +1, view), 12);
    EXPECT_EQ(StepZoom(4, -1, view), 4);
    // A view smaller than 8× allows shows what fits, and never less than 4×.
    EXPECT_EQ(ShownZoom(DefaultZoom, QSize(200, 200)), 6);
    EXPECT_EQ(ShownZoom(DefaultZoom, QSize(20, 20)), 4);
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

} // namespace
} // namespace varnhold
