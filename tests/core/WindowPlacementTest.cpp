/*
 * Checks in a table where PlaceWindow puts a window's inner area so that, with the window
 * manager's frame around it, the window stays within the given screen area.
 */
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
