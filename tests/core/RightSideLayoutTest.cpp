/*
 * Runs one table of room sizes through ArrangeRightSide with fixed blocks and the preview limits
 * 256 and 1024, and compares both the side chosen and the preview's size.
 */
#include "window/core/RightSideLayout.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The default window's blocks: the controls 329 × 417, the scenes 226 below the preview, 24 apart.
constexpr RightSideBlocks Blocks{{329, 417}, 226, 24};

TEST(RightSideLayout, TheRoomAloneDecidesWhereTheBlocksStandAndHowLargeThePreviewIs)
{
    // Below, the first row's preview gets the height left over: 923 − 417 − 226 − 24 = 256.
    // Beside, it gets the smaller of the width and height left: 917 − 329 − 24 = 564 against 923 −
    // 226 = 697, so 564.
    const struct {
        const char* what;
        QSize room;
        RightSideArrangement arrangement;
    } rows[] = {
        {"the default window: below, 256", {517, 923}, {false, 256}},
        {"taller: below, as wide as the room", {517, 1223}, {false, 517}},
        {"a little wider: still below", {617, 923}, {false, 256}},
        {"wider: beside, 564", {917, 923}, {true, 564}},
        {"a maximised 1920×1080 window: beside, as high as the room", {1393, 971}, {true, 745}},
        {"1366×768: beside", {839, 651}, {true, 425}},
        {"1280×720: beside", {753, 603}, {true, 377}},
        {"a vast screen: never past 1024, the controls below", {4000, 3000}, {false, 1024}},
        {"too short for both: beside, at 256, scrolling", {433, 411}, {true, 256}},
        {"too narrow for both: below, at 256, scrolling", {200, 923}, {false, 256}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ArrangeRightSide(row.room, Blocks, 256, 1024), row.arrangement) << row.what;
}

} // namespace
} // namespace varnhold
