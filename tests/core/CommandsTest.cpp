#include "compose/Commands.h"
#include "strips/PartStrips.h"
#include "window/core/PickerGeometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnhold {
namespace {

// A strip of three cells of width 4: the empty cell, "a.bmp" and "b.bmp", and a white cell that a
// folder named like a bitmap left.
Strip ThreeCellStrip()
{
    Strip strip;
    strip.Pixels = Image(16, 4);
    strip.CellWidth = 4;
    strip.CellFiles = {QString(), "a.bmp", "b.bmp", QString()};
    return strip;
}

TEST(Commands, PickTakesTheCellAndTheFileItWasDrawnFrom)
{
    const Strip strip = ThreeCellStrip();
    const struct {
        int cell;
        int expectedCell;
        const char* expectedVariant;
    } cases[] = {{2, 2, "b.bmp"}, {1, 1, "a.bmp"}, {0, 0, ""}, {3, 3, ""}, {-1, 0, ""}};
    for (const auto& c : cases) {
        const Composition picked = PickCell(Composition{}, Part::Legs, c.cell, strip);
        EXPECT_EQ(picked.Parts[Part::Legs].Cell, c.expectedCell) << c.cell;
        EXPECT_EQ(picked.Parts[Part::Legs].Variant, QString::fromLatin1(c.expectedVariant)) << c.cell;
        EXPECT_EQ(picked.Parts[Part::Head], PartChoice{});
    }
    // A part without variants cannot be picked.
    EXPECT_EQ(PickCell(Composition{}, Part::Legs, 1, Strip{}), Composition{});
}

TEST(Commands, NudgesMoveOnePixelAndPutBackReturns)
{
    const struct {
        Nudge direction;
        int x, y;
    } cases[] = {{Nudge::Up, 5, 6}, {Nudge::Right, 6, 7}, {Nudge::Down, 5, 8}, {Nudge::Left, 4, 7}};
    Composition start;
    start.Parts[Part::Robe].OffsetX = 5;
    start.Parts[Part::Robe].OffsetY = 7;
    for (const auto& c : cases) {
        const Composition moved = NudgePart(start, Part::Robe, c.direction);
        EXPECT_EQ(moved.Parts[Part::Robe].OffsetX, c.x);
        EXPECT_EQ(moved.Parts[Part::Robe].OffsetY, c.y);
        EXPECT_EQ(moved.Parts[Part::Legs], PartChoice{});
        EXPECT_EQ(moved.Order, start.Order);
    }
    EXPECT_EQ(PutBack(start, Part::Robe), Composition{});
}

TEST(Commands, OffsetsNeverWrapAround)
{
    Composition edge;
    edge.Parts[Part::Head].OffsetX = std::numeric_limits<std::int32_t>::max();
    edge.Parts[Part::Head].OffsetY = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(NudgePart(NudgePart(edge, Part::Head, Nudge::Right), Part::Head, Nudge::Up), edge);
}

TEST(Commands, MovingSwapsWithTheNeighbourAndStopsAtTheEnds)
{
    const Composition start;
    const DrawOrder defaults = DefaultDrawOrder();
    const struct {
        Part part;
        Step step;
        int fromRow, toRow;
    } cases[] = {{Part::Torso, Step::Back, 2, 1},    {Part::Torso, Step::Forward, 2, 3},
                 {Part::Cloak, Step::Back, 0, 0},    {Part::Head, Step::Forward, 10, 10},
                 {Part::Head, Step::Back, 10, 9},    {Part::Cloak, Step::Forward, 0, 1}};
    for (const auto& c : cases) {
        const Composition moved = MovePart(start, c.part, c.step);
        EXPECT_EQ(DrawOrderRow(moved.Order, c.part), c.toRow) << PartName(c.part).toStdString();
        // Whatever stood there takes the part's old row; the rest keep theirs.
        DrawOrder expected = defaults;
        std::swap(expected[std::size_t(c.fromRow)], expected[std::size_t(c.toRow)]);
        EXPECT_EQ(moved.Order, expected);
    }

    // Walking the head to the back one step at a time puts it first, behind everything.
    Composition walked = start;
    for (int i = 0; i < 12; ++i)
        walked = MovePart(walked, Part::Head, Step::Back);
    EXPECT_EQ(walked.Order[0], Part::Head);
    EXPECT_EQ(walked.Order[1], Part::Cloak);
}

TEST(Commands, PicksFollowTheirFilesIntoNewStrips)
{
    Composition composition;
    composition.Parts[Part::Head] = {2, "b.bmp", 3, -1};
    composition.Parts[Part::Torso] = {1, "a.bmp", 0, 0};
    composition.Parts[Part::Legs] = {3, QString(), 0, 0};
    composition.Parts[Part::Robe] = {1, "gone.bmp", 1, 1};

    PartStrips strips;
    strips[Part::Head] = ThreeCellStrip();
    strips[Part::Head].CellFiles = {QString(), "0 new.bmp", "a.bmp", "b.bmp"};
    strips[Part::Torso] = ThreeCellStrip();
    strips[Part::Legs] = ThreeCellStrip();
    strips[Part::Legs].CellFiles.pop_back();
    strips[Part::Robe] = ThreeCellStrip();

    const Composition matched = MatchPicksToStrips(composition, strips);
    EXPECT_EQ(matched.Parts[Part::Head], (PartChoice{3, "b.bmp", 3, -1}));
    EXPECT_EQ(matched.Parts[Part::Torso], (PartChoice{1, "a.bmp", 0, 0}));
    EXPECT_EQ(matched.Parts[Part::Legs], (PartChoice{0, QString(), 0, 0}));
    // The file is gone: the part is left empty and keeps its offset.
    EXPECT_EQ(matched.Parts[Part::Robe], (PartChoice{0, QString(), 1, 1}));
    EXPECT_EQ(matched.Order, composition.Order);
}

TEST(PickerGeometry, CellsAndFramesForLargeStrips)
{
    // Far along a strip of thousands of variants the arithmetic still holds.
    EXPECT_EQ(CellUnder(2 * 34 * 5000 - 1, 34), 4999);
    EXPECT_EQ(CellUnder(2 * 34 * 5000, 34), 5000);
    const auto frame = PickerFrame(5000, 34, 70);
    EXPECT_EQ(frame[0].Left, 340000);
    EXPECT_EQ(frame[0].Right, 340068);
    EXPECT_EQ(frame[1].Left, 340001);
    EXPECT_EQ(frame[1].Bottom, 69);
    const struct {
        int cellWidth, step;
    } steps[] = {{3, 6}, {16, 32}, {16383, 32766}, {16384, 32767}, {1000000, 32767}};
    for (const auto& s : steps)
        EXPECT_EQ(PickerLineStep(s.cellWidth), s.step) << s.cellWidth;
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

TEST(Commands, PagingStepsThroughTheVariantsAndStopsAtTheEnds)
{
    const Strip strip = ThreeCellStrip(); // cells: none, a.bmp, b.bmp, a white cell without a file
    const struct {
        int from, by, to;
    } cases[] = {{0, +1, 1}, {1, +1, 2}, {2, +1, 2}, {2, -1, 1}, {1, -1, 0}, {0, -1, 0}, {3, -1, 2}, {3, +1, 2}};
    for (const auto& c : cases) {
        Composition start;
        start.Parts[Part::Robe].Cell = c.from;
        EXPECT_EQ(StepPick(start, Part::Robe, c.by, strip).Parts[Part::Robe].Cell, c.to) << c.from << " by " << c.by;
    }
    EXPECT_EQ(StepPick(Composition{}, Part::Robe, +1, Strip{}), Composition{});
}

TEST(Commands, MovingToARowShiftsThePartsBetween)
{
    const Composition start;
    const Composition toFront = MovePartTo(start, Part::Cloak, 10);
    EXPECT_EQ(toFront.Order.back(), Part::Cloak);
    EXPECT_EQ(toFront.Order[0], Part::Robe);
    EXPECT_EQ(toFront.Order[9], Part::Head);
    const Composition toBack = MovePartTo(start, Part::Head, 0);
    EXPECT_EQ(toBack.Order[0], Part::Head);
    EXPECT_EQ(toBack.Order[1], Part::Cloak);
    EXPECT_EQ(MovePartTo(start, Part::Head, 11), start);
    EXPECT_EQ(MovePartTo(start, Part::Head, -1), start);
}

TEST(Commands, ARandomCharacterPicksOnlyVariantsAndLeavesOnlyOptionalPartsEmpty)
{
    PartStrips strips;
    for (Part part : AllParts)
        if (part != Part::Legs)
            strips[part] = ThreeCellStrip();
    Composition start;
    start.Parts[Part::Head].OffsetX = 4;
    start = MovePart(start, Part::Head, Step::Back);

    for (const int choice : {0, 1, 2, 99}) {
        const Composition random = RandomCharacter(start, strips, [&](int count) { return std::min(choice, count - 1); });
        SCOPED_TRACE(choice);
        EXPECT_EQ(random.Order, start.Order);
        EXPECT_EQ(random.Parts[Part::Head].OffsetX, 4);
        EXPECT_EQ(random.Parts[Part::Legs], PartChoice{}); // no variants to pick from
        for (Part part : AllParts) {
            const PartChoice& picked = random.Parts[part];
            if (part == Part::Legs)
                continue;
            // Never the white cell without a file; empty only where a character can do without.
            EXPECT_NE(picked.Cell, 3);
            EXPECT_EQ(picked.Variant, strips[part].FileOfCell(picked.Cell));
            if (!IsOptional(part)) {
                EXPECT_GT(picked.Cell, 0) << PartNames[part];
            } else if (choice == 0) {
                EXPECT_EQ(picked.Cell, 0) << PartNames[part];
            }
        }
    }
}

} // namespace
} // namespace varnhold
