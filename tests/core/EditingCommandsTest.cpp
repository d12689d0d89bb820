/*
 * Tests the small functions behind the editing commands and the variant picker, which work on
 * plain numbers and need no document or event loop. Most cases sit at the edges: unknown tags, the
 * ends of the integer range, the first and last row, and very wide strips.
 */
#include "catalogue/PartState.h"
#include "window/core/EditingCommands.h"
#include "window/core/PickerGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnhold {
namespace {

TEST(NudgePart, EachTagMovesOnePixelOrResets)
{
    // From (5, 7), tags 1 to 4 go up, right, down and left, with y growing downwards; 0 resets
    // both offsets, and other tags leave them alone.
    const struct {
        int tag;
        int x, y;
    } cases[] = {{1, 5, 6}, {2, 6, 7}, {3, 5, 8}, {4, 4, 7}, {0, 0, 0}, {5, 5, 7}, {-1, 5, 7}, {42, 5, 7}};
    for (const auto& c : cases) {
        PartState state;
        state.NudgeX[6] = 5;
        state.NudgeY[6] = 7;
        NudgePart(state, 6, c.tag);
        EXPECT_EQ(state.NudgeX[6], c.x) << "tag " << c.tag;
        EXPECT_EQ(state.NudgeY[6], c.y) << "tag " << c.tag;
        EXPECT_EQ(state.NudgeX[5], 0);
    }
}

TEST(NudgePart, NeverWrapsAround)
{
    PartState state;
    // One more pixel would overflow a signed integer, which C++ leaves undefined, so the nudge has
    // to stop at the limit.
    state.NudgeX[1] = std::numeric_limits<std::int32_t>::max();
    state.NudgeY[1] = std::numeric_limits<std::int32_t>::min();
    NudgePart(state, 1, int(NudgeTag::Right));
    NudgePart(state, 1, int(NudgeTag::Up));
    EXPECT_EQ(state.NudgeX[1], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(state.NudgeY[1], std::numeric_limits<std::int32_t>::min());
}

TEST(NudgePart, APartNumberOutsideTheTablesIsAnError)
{
    PartState state;
    // Part numbers index the tables directly and run from 1 to 11, so 0 and 12 are the nearest bad
    // values.
    EXPECT_THROW(NudgePart(state, 0, int(NudgeTag::Up)), std::out_of_range);
    EXPECT_THROW(NudgePart(state, 12, int(NudgeTag::Up)), std::out_of_range);
}

TEST(OrderSwapRow, UpTakesTheRowAboveAnyOtherTagTheRowBelow)
{
    // The list has 11 rows, and -1 means no row to swap with. Row -1 needs its own check: adding 1
    // would give row 0, a real row.
    const struct {
        int row, tag, expected;
    } cases[] = {{5, 1, 4}, {0, 1, -1}, {5, 2, 6}, {10, 2, -1}, {5, 0, 6}, {10, 7, -1}, {-1, 1, -1}, {-1, 2, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderSwapRow(c.row, 11, c.tag), c.expected) << "row " << c.row << " tag " << c.tag;
}

TEST(PickerGeometry, CellsAndFramesForLargeStrips)
{
    // Far along a strip of thousands of variants the arithmetic still holds.
    EXPECT_EQ(CellUnder(2 * 34 * 5000 - 1, 34), 4999);
    EXPECT_EQ(CellUnder(2 * 34 * 5000, 34), 5000);
    const auto frame = PickerFrame(5000, 34, 70);
    // Cells are drawn at twice their width, 68 pixels here, so cell 5000 starts at 340000. The
    // second frame lies one pixel inside the first.
    EXPECT_EQ(frame[0].Left, 340000);
    EXPECT_EQ(frame[0].Right, 340068);
    EXPECT_EQ(frame[1].Left, 340001);
    EXPECT_EQ(frame[1].Bottom, 69);
    // The step is one doubled cell, capped at 32767: 16383 gives 32766, while 16384 would give
    // 32768 and is cut.
    const struct {
        int cellWidth, step;
    } steps[] = {{3, 6}, {16, 32}, {16383, 32766}, {16384, 32767}, {1000000, 32767}};
    for (const auto& s : steps)
        EXPECT_EQ(PickerLineStep(s.cellWidth), s.step) << s.cellWidth;
}

} // namespace
} // namespace varnhold
