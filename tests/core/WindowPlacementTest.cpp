#include "window/core/WindowPlacement.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The frame a window manager draws: 8 pixels on three sides and a 40-pixel title bar.
constexpr QMargins Frame{8, 40, 8, 8};

TEST(WindowPlacement, WhereItWasLeftOrInTheMiddleAlwaysWithinTheScreen)
{
    // Rectangles are without the frame. First run: 1028 + 16 by 980 + 48 is 1044 by 1028, centred
    // at (438, 26), and the frame's 8 on the left and 40 on top give (446, 66). Beyond the right
    // edge, x is held at 1920 - 8 - 1200 = 712.
    const struct {
        const char* what;
        std::optional<QRect> saved;
        QRect area;
        QRect placed;
    } cases[] = {
        {"first run: the default size in the middle", std::nullopt, {0, 0, 1920, 1080}, {446, 66, 1028, 980}},
        {"first run on a small screen: as large as fits", std::nullopt, {0, 0, 1366, 740}, {169, 40, 1028, 692}},
        {"where it was left", QRect(50, 60, 1200, 900), {0, 0, 1920, 1080}, {50, 60, 1200, 900}},
        {"left partly beyond the right and bottom edges", QRect(1500, 700, 1200, 900), {0, 0, 1920, 1080},
         {712, 172, 1200, 900}},
        {"left above and left of the screen", QRect(-300, -20, 800, 600), {0, 0, 1920, 1080}, {8, 40, 800, 600}},
        {"left larger than this screen", QRect(0, 0, 2400, 1500), {0, 0, 1366, 740}, {8, 40, 1350, 692}},
        {"on a second screen to the right", QRect(2000, 100, 800, 600), {1920, 0, 1280, 1024}, {2000, 100, 800, 600}},
        {"left on a screen that is gone", QRect(2000, 100, 800, 600), {0, 0, 1920, 1080}, {1112, 100, 800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceWindow(c.saved, QSize(1028, 980), c.area, Frame), c.placed);
    }
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

// The views of a main window at (446, 66) 1028 wide: from x = 1126, 340 wide.
TEST(WindowPlacement, BesideTheMainWindowElseClearOfItsViews)
{
    const QMargins frame{8, 40, 8, 8};
    const struct {
        const char* what;
        QRect main;
        QSize size;
        QRect area;
        QRect placed;
    } cases[] = {
        {"right of the main window", {438, 26, 1044, 1028}, {400, 200}, {0, 0, 1920, 1080}, {1490, 66, 400, 200}},
        {"left of it, where the right has no room", {900, 26, 1000, 600}, {400, 200}, {0, 0, 1920, 1080},
         {492, 66, 400, 200}},
        {"over a window that fills the screen, right of its views", {0, 0, 1920, 1080}, {400, 200},
         {0, 0, 1920, 1080}, {1512, 40, 400, 200}},
    };
    const QRect views(1126, 90, 340, 700);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = PlaceBeside(c.size, c.main, views, c.area, frame);
        EXPECT_EQ(placed, c.placed);
        EXPECT_FALSE(placed.marginsAdded(frame).intersects(views));
    }
    // Views that reach the screen's right edge: over the pickers, as near the views as steps of eight
    // pixels from the right edge come.
    EXPECT_EQ(PlaceBeside({400, 1000}, {0, 0, 1920, 1080}, QRect(700, 60, 1220, 900), {0, 0, 1920, 1080}, frame),
              QRect(288, 40, 400, 1000));
    // Wider than what the views leave: the least of them covered, never off the screen.
    const QRect wide = PlaceBeside({1800, 200}, {0, 0, 1920, 1080}, views, {0, 0, 1920, 1080}, frame);
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).marginsRemoved(frame).contains(wide));
}

} // namespace
} // namespace varnhold
