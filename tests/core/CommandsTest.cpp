/*
 * Checks the commands that edit a Composition and the arithmetic that lays out the picker. The
 * commands return the changed composition, so one start value serves many cases and can be
 * compared with the result to show what stayed the same. A pick is stored as a file name and
 * turned into a cell number only against a strip, which is why several tests go through
 * PickedCell. Most tests are tables whose rows cover an ordinary case and the ends of the range.
 */
#include "compose/Commands.h"
#include "palettes/Palettes.h"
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
    // 16 pixels at 4 per cell make four cells, and the list names the file of each in order. Cells
    // 0 and 3 have an empty name, so neither gives a variant.
    Strip strip;
    strip.Pixels = Image(16, 4);
    strip.CellWidth = 4;
    strip.SetCellFiles({QString(), "a.bmp", "b.bmp", QString()});
    return strip;
}

TEST(Commands, APickIsTheFileOfItsCellAndACellWithoutAFileTakesThePartOff)
{
    const Strip strip = ThreeCellStrip();
    Composition start;
    start.Parts[Part::Legs].Variant = "a.bmp";
    // Cells 3 and 99 take the part off just as cell 0 does, and read back as cell 0 because no
    // name is left to find. A negative cell is no pick at all: -1 keeps the "a.bmp" that start
    // already had.
    const struct {
        int cell;
        const char* expectedVariant;
        int expectedCell;
    } cases[] = {{2, "b.bmp", 2}, {1, "a.bmp", 1}, {0, "", 0}, {3, "", 0}, {99, "", 0}, {-1, "a.bmp", 1}};
    for (const auto& c : cases) {
        const Composition picked = PickCell(start, Part::Legs, c.cell, strip);
        EXPECT_EQ(picked.Parts[Part::Legs].Variant, QString::fromLatin1(c.expectedVariant)) << c.cell;
        EXPECT_EQ(PickedCell(picked, Part::Legs, strip), c.expectedCell) << c.cell;
        EXPECT_EQ(picked.Parts[Part::Head], PartChoice{});
    }
    // A part without variants cannot be picked.
    EXPECT_EQ(PickCell(start, Part::Legs, 1, Strip{}), start);
}

TEST(Commands, NudgesMoveOnePixelAndPutBackReturns)
{
    // Each row starts again from (5, 7), so the moves don't add up. Y grows downwards: Up takes 7
    // to 6.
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
    // start differs from a new composition only in the robe's offsets, so clearing both must make
    // the two equal.
    EXPECT_EQ(PutBack(start, Part::Robe), Composition{});
}

TEST(Commands, OffsetsNeverWrapAround)
{
    Composition edge;
    edge.Parts[Part::Head].OffsetX = std::numeric_limits<std::int32_t>::max();
    edge.Parts[Part::Head].OffsetY = std::numeric_limits<std::int32_t>::min();
    // X is already at its largest and Y at its smallest, so both nudges must change nothing. A
    // wrapped sum would throw the head to the opposite end of the range.
    EXPECT_EQ(NudgePart(NudgePart(edge, Part::Head, Nudge::Right), Part::Head, Nudge::Up), edge);
}

TEST(Commands, ADragMovesByWholePixelsAtOnceAndStopsAtTheEndsOfTheRange)
{
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min();
    // Each axis stops by itself at the end of the 32-bit range. Largest - 2 moved by 5 would pass
    // the end by 3 and stays at Largest, while Smallest + 1 moved by -5 stays at Smallest.
    const struct {
        std::int32_t fromX, fromY;
        long long dx, dy;
        std::int32_t x, y;
    } cases[] = {
        {5, 7, 3, -2, 8, 5},
        {5, 7, 0, 0, 5, 7},
        {-4, 0, -21, 40, -25, 40},
        {Largest - 2, Smallest + 1, 5, -5, Largest, Smallest},
        {Smallest, Largest, -1, 1, Smallest, Largest},
    };
    for (const auto& c : cases) {
        Composition start;
        start.Parts[Part::Torso].OffsetX = c.fromX;
        start.Parts[Part::Torso].OffsetY = c.fromY;
        const Composition moved = NudgePartBy(start, Part::Torso, c.dx, c.dy);
        EXPECT_EQ(moved.Parts[Part::Torso].OffsetX, c.x) << c.fromX << " by " << c.dx;
        EXPECT_EQ(moved.Parts[Part::Torso].OffsetY, c.y) << c.fromY << " by " << c.dy;
        EXPECT_EQ(moved.Parts[Part::Head], PartChoice{});
        EXPECT_EQ(moved.Order, start.Order);
    }
}

TEST(Commands, MirrorPartFlipsThePickedVariantAndBackAndLeavesAnEmptyPartAlone)
{
    Composition composition;
    composition.Parts[Part::ArmRight].Variant = "01 arm.bmp";
    // The strip and palette set are empty because mirroring must work without either; it depends
    // only on the part having a variant.
    const Composition mirrored = ApplyPartCommand(composition, Part::ArmRight, PartCommand::MirrorPart, Strip(), PaletteSet());
    EXPECT_TRUE(mirrored.Parts[Part::ArmRight].Mirror);
    EXPECT_FALSE(MirrorPart(mirrored, Part::ArmRight).Parts[Part::ArmRight].Mirror);
    // ArmLeft has no variant, so the composition must come back without a mirror flag set on it.
    EXPECT_EQ(MirrorPart(composition, Part::ArmLeft), composition);
}

TEST(Commands, MovingSwapsWithTheNeighbourAndStopsAtTheEnds)
{
    const Composition start;
    const DrawOrder defaults = DefaultDrawOrder();
    // Row 0 is the back and row 10 the front. Equal rows mark a part already at its end, where the
    // step must do nothing.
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
        // At an end both rows are the same, so this swaps an entry with itself and the default
        // order is expected.
        std::swap(expected[std::size_t(c.fromRow)], expected[std::size_t(c.toRow)]);
        EXPECT_EQ(moved.Order, expected);
    }

    // Walking the head to the back one step at a time puts it first, behind everything.
    Composition walked = start;
    // The head starts in row 10, so ten steps bring it to row 0 and the last two must have no
    // effect.
    for (int i = 0; i < 12; ++i)
        walked = MovePart(walked, Part::Head, Step::Back);
    EXPECT_EQ(walked.Order[0], Part::Head);
    EXPECT_EQ(walked.Order[1], Part::Cloak);
}

TEST(Commands, PicksFollowTheirFilesIntoNewStrips)
{
    Composition composition;
    composition.Parts[Part::Head] = {"b.bmp", 3, -1};
    composition.Parts[Part::Torso] = {"a.bmp", 0, 0};
    composition.Parts[Part::Legs] = {QString(), 0, 0};
    composition.Parts[Part::Robe] = {"gone.bmp", 1, 1};

    PartStrips strips;
    strips[Part::Head] = ThreeCellStrip();
    // The new file ahead of the others moves "b.bmp" from cell 2 to cell 3, so a pick remembered
    // by number would now show "a.bmp".
    strips[Part::Head].SetCellFiles({QString(), "0 new.bmp", "a.bmp", "b.bmp"});
    strips[Part::Torso] = ThreeCellStrip();
    strips[Part::Legs] = ThreeCellStrip();
    strips[Part::Robe] = ThreeCellStrip();

    // A pick is its file's name, found wherever the file now stands; a file that is gone is no
    // cell, so the part is not drawn, and the pick stays for when the file comes back.
    EXPECT_EQ(PickedCell(composition, Part::Head, strips[Part::Head]), 3);
    EXPECT_EQ(PickedCell(composition, Part::Torso, strips[Part::Torso]), 1);
    EXPECT_EQ(PickedCell(composition, Part::Legs, strips[Part::Legs]), 0);
    EXPECT_EQ(PickedCell(composition, Part::Robe, strips[Part::Robe]), 0);
}

TEST(PickerGeometry, CellsAndFramesForLargeStrips)
{
    // Far along a strip of thousands of variants the arithmetic still holds.
    EXPECT_EQ(CellUnder(2 * 34 * 5000 - 1, 34), 4999);
    // Without a zoom the cells are shown at 2×, here 68 pixels wide, so pixel 340000 is the first
    // of cell 5000 and the one before it the last of cell 4999.
    EXPECT_EQ(CellUnder(2 * 34 * 5000, 34), 5000);
    // The frame is two nested rectangles. The outer one runs from 5000 × 68 = 340000 to 340068,
    // and the inner one lies a pixel further in, so its bottom is 69 in a height of 70.
    const auto frame = PickerFrame(5000, 34, 70);
    EXPECT_EQ(frame[0].Left, 340000);
    EXPECT_EQ(frame[0].Right, 340068);
    EXPECT_EQ(frame[1].Left, 340001);
    EXPECT_EQ(frame[1].Bottom, 69);
    // A step is one cell at 2×, held to 32767: 16383 gives 32766, but 16384 would give 32768 and
    // is cut.
    const struct {
        int cellWidth, step;
    } steps[] = {{3, 6}, {16, 32}, {16383, 32766}, {16384, 32767}, {1000000, 32767}};
    for (const auto& s : steps)
        EXPECT_EQ(PickerLineStep(s.cellWidth), s.step) << s.cellWidth;
}

TEST(PickerGeometry, CellsFramesAndPanelsAtEachPickerSize)
{
    // Cells 10 wide: at 3× the third cell (index 2) spans 60–89, at 4× 80–119.
    EXPECT_EQ(CellUnder(59, 10, 3), 1);
    EXPECT_EQ(CellUnder(60, 10, 3), 2);
    EXPECT_EQ(CellUnder(119, 10, 4), 2);
    EXPECT_EQ(CellUnder(120, 10, 4), 3);
    const auto frame = PickerFrame(2, 10, 48, 4);
    EXPECT_EQ(frame[0].Left, 80);
    EXPECT_EQ(frame[0].Right, 120);
    EXPECT_EQ(frame[1].Right, 119);
    EXPECT_EQ(PickerLineStep(10, 3), 30);
    // Only 2, 3 and 4 are sizes.
    const struct {
        int asked, shown;
    } zooms[] = {{-5, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {100, 4}};
    for (const auto& z : zooms)
        EXPECT_EQ(BoundedPickerZoom(z.asked), z.shown) << z.asked;
    // The panel: the cells, the frame and the scroll bar when there is one, nothing more; an
    // empty strip keeps a panel to drop files on.
    EXPECT_EQ(PickerPanelHeight(48, 4, 0), 52);
    EXPECT_EQ(PickerPanelHeight(48, 4, 15), 67);
    // With no cells the height is 24, not the 4 pixels that the frame alone would take.
    EXPECT_EQ(PickerPanelHeight(0, 4, 0), 24);
    // A huge strip is cut to a fixed largest height instead of overflowing when the frame and
    // scroll bar are added.
    EXPECT_EQ(PickerPanelHeight(1 << 30, 4, 15), (1 << 24) - 1);
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

TEST(Commands, PagingStepsThroughTheVariantsAndStopsAtTheEnds)
{
    const Strip strip = ThreeCellStrip(); // cells: none, a.bmp, b.bmp, a white cell without a file
    // Steps count cells and stop at the last one with a file, so +5 from "b.bmp" never reaches the
    // white cell 3. Going back ends at cell 0, which takes the part off. A pick whose file is gone
    // counts as cell 0, so +1 from it gives "a.bmp".
    const struct {
        const char* from;
        int by;
        const char* to;
    } cases[] = {{"", +1, "a.bmp"},      {"a.bmp", +1, "b.bmp"}, {"b.bmp", +1, "b.bmp"}, {"b.bmp", -1, "a.bmp"},
                 {"a.bmp", -1, ""},      {"", -1, ""},           {"b.bmp", +5, "b.bmp"}, {"b.bmp", -5, ""},
                 {"gone.bmp", +1, "a.bmp"}};
    for (const auto& c : cases) {
        Composition start;
        start.Parts[Part::Robe].Variant = QString::fromLatin1(c.from);
        EXPECT_EQ(StepPick(start, Part::Robe, c.by, strip).Parts[Part::Robe].Variant, QString::fromLatin1(c.to))
            << c.from << " by " << c.by;
    }
    // A strip without cells leaves the composition as it was.
    EXPECT_EQ(StepPick(Composition{}, Part::Robe, +1, Strip{}), Composition{});
}

TEST(Commands, MovingToARowShiftsThePartsBetween)
{
    const Composition start;
    // The cloak leaves row 0 and the parts of rows 1 to 10 each move one row back, so the robe
    // comes to row 0 and the head to row 9. A plain swap would have put the head in row 0.
    const Composition toFront = MovePartTo(start, Part::Cloak, 10);
    EXPECT_EQ(toFront.Order.back(), Part::Cloak);
    EXPECT_EQ(toFront.Order[0], Part::Robe);
    EXPECT_EQ(toFront.Order[9], Part::Head);
    const Composition toBack = MovePartTo(start, Part::Head, 0);
    EXPECT_EQ(toBack.Order[0], Part::Head);
    EXPECT_EQ(toBack.Order[1], Part::Cloak);
    // A row outside 0 to 10 is refused, not moved to the nearest end: for the cloak's row, -1
    // would otherwise put the head at the back.
    EXPECT_EQ(MovePartTo(start, Part::Head, 11), start);
    EXPECT_EQ(MovePartTo(start, Part::Head, -1), start);
}

TEST(Commands, ARandomCharacterPicksOnlyVariantsAndLeavesOnlyOptionalPartsEmpty)
{
    PartStrips strips;
    for (Part part : AllParts)
        if (part != Part::Legs)
            strips[part] = ThreeCellStrip();
    // An offset and an order that differ from the defaults show that the random character keeps
    // the ones it was given instead of starting afresh.
    Composition start;
    start.Parts[Part::Head].OffsetX = 4;
    start = MovePart(start, Part::Head, Step::Back);

    for (const int choice : {0, 1, 2, 99}) {
        // The function answers each draw with a number below count. Choice 0 takes the first
        // possibility each time, and 99 is cut to count - 1, the last one.
        const Composition random = RandomCharacter(start, strips, [&](int count) { return std::min(choice, count - 1); });
        SCOPED_TRACE(choice);
        EXPECT_EQ(random.Order, start.Order);
        EXPECT_EQ(random.Parts[Part::Head].OffsetX, 4);
        EXPECT_EQ(random.Parts[Part::Legs], PartChoice{}); // no variants to pick from
        for (Part part : AllParts) {
            const PartChoice& picked = random.Parts[part];
            if (part == Part::Legs)
                continue;
            // Only files; empty only where a character can do without.
            EXPECT_TRUE(QStringList({"", "a.bmp", "b.bmp"}).contains(picked.Variant)) << picked.Variant.toStdString();
            // A required part must get a file even when the draw is 0; for an optional part, 0
            // means leaving it off.
            if (!IsOptional(part)) {
                EXPECT_FALSE(picked.Variant.isEmpty()) << PartNames[part];
            } else if (choice == 0) {
                EXPECT_TRUE(picked.Variant.isEmpty()) << PartNames[part];
            }
        }
    }
}

} // namespace
} // namespace varnhold
