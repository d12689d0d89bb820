#include "window/core/PickerCells.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// A strip of cells 42 wide: none, a 40-wide banner, a 9-wide sword, a 5-wide dagger, a white cell.
TEST(PickerCells, EachCellAsWideAsItsVariantWithAWhiteColumnEitherSide)
{
    const PickerCells cells(42, 5, {0, 40, 9, 5, 0});
    const ShownCell expected[] = {
        {16, 0, 10},     // none: the middle ten columns of the first cell
        {42, 10, 42},    // the banner fills its cell
        {84 + 15, 52, 11}, // the sword centred at column 16 of its cell: from 15, one white column each side
        {126 + 16, 63, 10}, // the dagger at 18: ten wide, from 16
        {168 + 16, 73, 10},
    };
    ASSERT_EQ(cells.Count(), 5);
    for (int cell = 0; cell < 5; ++cell)
        EXPECT_EQ(cells.Cell(cell), expected[cell]) << cell;
    EXPECT_EQ(cells.Width(), 83);
    const struct {
        long long x;
        int cell;
    } under[] = {{-5, 0}, {0, 0}, {9, 0}, {10, 1}, {51, 1}, {52, 2}, {62, 2}, {63, 3}, {82, 4}, {500, 4}};
    for (const auto& row : under)
        EXPECT_EQ(cells.CellAt(row.x), row.cell) << row.x;
    EXPECT_EQ(cells.FirstCellReaching(52), 2);
}

TEST(PickerCells, SheetsAndSmallStripsShowTheirCellsWhole)
{
    // An animated library's sheets fill their cells: no widths given, every cell whole.
    const PickerCells sheets(96, 3, {});
    EXPECT_EQ(sheets.Cell(2), (ShownCell{192, 192, 96}));
    EXPECT_EQ(sheets.Width(), 288);
    // Cells narrower than ten pixels stay whole.
    const PickerCells tiny(3, 2, {0, 1});
    EXPECT_EQ(tiny.Cell(0), (ShownCell{0, 0, 3}));
    EXPECT_EQ(tiny.Cell(1), (ShownCell{3, 3, 3}));
    EXPECT_EQ(PickerCells().CellAt(4), -1);
}

} // namespace
} // namespace varnhold
