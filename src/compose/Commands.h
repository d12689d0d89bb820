#pragma once

#include "compose/Composition.h"

#include <functional>
#include <vector>

namespace varnhold {

struct LibraryPalettes;
struct PaletteSet;
struct Strip;
template <typename T> class PerPart;
using PartStrips = PerPart<Strip>;

enum class Nudge { Up, Right, Down, Left };
// Back: drawn earlier, so further behind; one row up in the drawing-order list.
enum class Step { Back, Forward };

// The cell of strip that shows part's pick: 0 when nothing is picked or the picked file is not in
// the strip.
int PickedCell(const Composition& composition, Part part, const Strip& strip);
// Picks the variant in the strip's cell for part. A cell that holds no file (the empty first
// cell, or a blank one at the end) takes the part off. Nothing changes for a part without
// variants.
Composition PickCell(Composition composition, Part part, int cell, const Strip& strip);
// Moves part one pixel. Offsets are unbounded but stop at the ends of their range instead of
// wrapping a part to the far side.
Composition NudgePart(Composition composition, Part part, Nudge direction);
// Moves part by (dx, dy) pixels at once; an offset that would pass the end of its range stops there.
Composition NudgePartBy(Composition composition, Part part, long long dx, long long dy);
// Puts part back at its catalogue position.
Composition PutBack(Composition composition, Part part);
// Swaps part with its neighbour in the drawing order; nothing changes at either end.
Composition MovePart(Composition composition, Part part, Step step);
// Puts part at row of the drawing order, the parts between shifting by one; nothing changes for
// a row outside the order.
Composition MovePartTo(Composition composition, Part part, int row);
// Picks the previous or next cell that holds a variant, from no pick onwards: the step after no
// pick is the first variant, the step before the first variant is no pick. Stops at both ends.
Composition StepPick(Composition composition, Part part, int by, const Strip& strip);
// Draws the part's variant flipped left to right, or as drawn again; nothing changes for a part
// without a pick.
Composition MirrorPart(Composition composition, Part part);
// Whether a character can go without the part: the robe, the cloak and its fronts, the items.
bool IsOptional(Part part);
// A random character: every part that has variants gets one of them at random; an optional part
// may come out empty. Every part that has palettes, and every ramp, then gets one of them or none
// (as drawn) at random. Offsets and the order stay. random gives numbers from 0 to its argument
// - 1, and is asked in catalogue order of the parts, then for the palettes in the same order,
// then for the ramps in theirs, so that the same numbers give the same character.
Composition RandomCharacter(Composition composition, const PartStrips& strips, const LibraryPalettes& palettes,
                            const std::function<int(int count)>& random);
// The same for a library without palettes.
Composition RandomCharacter(Composition composition, const PartStrips& strips,
                            const std::function<int(int count)>& random);

// Chooses the part's palette by name; empty for as drawn.
Composition ChoosePalette(Composition composition, Part part, const QString& palette);
// Chooses the ramp's palette by name; empty for as drawn. The ramp is named in any letter case:
// whatever the composition held for it before, under any case, gives way.
Composition ChooseRampPalette(Composition composition, const QString& ramp, const QString& palette);
// The palette chosen for the ramp (its name in any letter case); empty for as drawn.
QString ChosenRampPalette(const Composition& composition, const QString& ramp);
// The same for every ramp of the library at once, in its order: one lookup a choice, where asking
// ramp by ramp would go through every choice for every ramp.
std::vector<QString> ChosenRampPalettes(const Composition& composition, const LibraryPalettes& palettes);
// Chooses the palette by places from the part's current one in the order offered, "as drawn"
// first; stops at both ends. A palette the part's set does not offer counts as as drawn.
Composition StepPalette(Composition composition, Part part, int by, const PaletteSet& palettes);

// Where part stands in the drawing order, first drawn 0.
int DrawOrderRow(const DrawOrder& order, Part part);

// The commands that act on one part, as the menus and buttons name them.
enum class PartCommand {
    NudgeUp,
    NudgeRight,
    NudgeDown,
    NudgeLeft,
    PutBack,
    MoveBack,
    MoveForward,
    PreviousVariant,
    NextVariant,
    PreviousPalette,
    NextPalette,
    MirrorPart,
};
// What the command makes of the composition for part, whose strip is given for the variant steps
// and whose palettes for the palette steps.
Composition ApplyPartCommand(Composition composition, Part part, PartCommand command, const Strip& strip,
                             const PaletteSet& palettes);

} // namespace varnhold
