#pragma once

#include "platform/core/Rect.h"

#include <array>

namespace varnhold {

// The pickers stand one below the other down the left side of the window, "Head" at the top.
constexpr int PickerLeft = 12;
constexpr int FirstPickerTop = 16;
constexpr int PickerWidth = 640;
constexpr int PickerGap = 16;
// Each strip pixel is shown as a 2×2 block.
constexpr int PickerZoom = 2;
// Below the magnified strip: room for the panel's border and its horizontal scroll bar.
constexpr int PickerMargin = 24;

// The panel is as high as the magnified strip plus the margin; an empty strip leaves the margin.
int PickerPanelHeight(int stripHeight);
// Where the next part's panel goes.
int NextPickerTop(int top, int panelHeight);
// The cell under x in surface coordinates (0 at the strip's left edge, whatever the scroll).
int CellUnder(int x, int cellWidth);
// The red frame around the selected magnified cell: two one-pixel rectangles, one inside the other.
std::array<Rect, 2> PickerFrame(int selectedVariant, int cellWidth, int surfaceHeight);
// One arrow click of the scroll bar moves one magnified cell, within what a scroll bar can take.
int PickerLineStep(int cellWidth);

} // namespace varnhold
