#pragma once

#include "platform/core/Rect.h"

#include <array>

namespace varnhold {

// The pickers stand one below the other down the left side of the window, "Head" at the top.
constexpr int PickerLeft = 12;
constexpr int FirstPickerTop = 16;
constexpr int PickerWidth = 640;
constexpr int PickerGap = 16;
// Each strip pixel is shown as a 2×2 block at first; the artist may ask for 3×3 or 4×4.
constexpr int SmallestPickerZoom = 2;
constexpr int LargestPickerZoom = 4;
constexpr int DefaultPickerZoom = SmallestPickerZoom;
// A panel with an empty strip stays this high, so that files can still be dropped on it.
constexpr int EmptyPickerHeight = 24;

// The panel is as high as the magnified strip (surfaceHeight) and its frame (frame counts both
// edges), and the scroll bar below when the strip scrolls: no empty band under the cells.
int PickerPanelHeight(int surfaceHeight, int frame, int scrollBar);
// A picker zoom brought within what the pickers show.
int BoundedPickerZoom(int zoom);
// Where the next part's panel goes.
int NextPickerTop(int top, int panelHeight);
// The cell under x in surface coordinates (0 at the strip's left edge, whatever the scroll).
int CellUnder(int x, int cellWidth, int zoom = DefaultPickerZoom);
// The red frame around the selected magnified cell: two one-pixel rectangles, one inside the other.
std::array<Rect, 2> PickerFrame(int selectedVariant, int cellWidth, int surfaceHeight, int zoom = DefaultPickerZoom);
// One arrow click of the scroll bar moves one magnified cell, within what a scroll bar can take.
int PickerLineStep(int cellWidth, int zoom = DefaultPickerZoom);

} // namespace varnhold
