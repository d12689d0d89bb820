#pragma once

namespace varnhold {

struct PartState;

// What the nudge pad's buttons carry as their tags.
enum class NudgeTag { Reset = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
// What the two draw-order buttons carry as their tags.
enum class OrderTag { Up = 1, Down = 2 };

// Moves part one pixel in the direction tag names, or back to its catalogue position; any other
// tag changes nothing.
void NudgePart(PartState& state, int part, int tag);

// The row that the selected row changes places with: the one above for OrderTag::Up, the one
// below for any other tag; -1 when there is none (no row selected, or already at that end).
int OrderSwapRow(int selectedRow, int rowCount, int tag);

} // namespace varnhold
