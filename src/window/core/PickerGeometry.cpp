/*
 * Works out the pickers' sizes and positions from plain integers, with no widget involved. Surface
 * sizes are in magnified pixels, so a cell is zoom * cellWidth wide for hit testing, framing and
 * scrolling alike.
 */
#include "window/core/PickerGeometry.h"

#include <algorithm>

namespace varnhold {
namespace {

// The tallest a widget can be.
constexpr long long TallestWidget = (1 << 24) - 1;

} // namespace

int PickerPanelHeight(int surfaceHeight, int frame, int scrollBar)
{
    if (surfaceHeight <= 0)
        return std::max(EmptyPickerHeight, frame);
    return int(std::min<long long>(static_cast<long long>(surfaceHeight) + frame + scrollBar, TallestWidget));
}

int BoundedPickerZoom(int zoom)
{
    return std::clamp(zoom, SmallestPickerZoom, LargestPickerZoom);
}

int NextPickerTop(int top, int panelHeight)
{
    return top + panelHeight + PickerGap;
}

int CellUnder(int x, int cellWidth, int zoom)
{
    return x / (zoom * cellWidth);
}

std::array<Rect, 2> PickerFrame(int selectedVariant, int cellWidth, int surfaceHeight, int zoom)
{
    const int left = selectedVariant * cellWidth * zoom;
    const int right = left + zoom * cellWidth;
    // With 32-pixel cells at zoom 2, variant 1 spans 64 to 128, and the inner rectangle 65 to 127.
    return {Rect{left, 0, right, surfaceHeight}, Rect{left + 1, 1, right - 1, surfaceHeight - 1}};
}

int PickerLineStep(int cellWidth, int zoom)
{
    // The lower bound of 1 keeps an arrow click moving even when cellWidth is 0.
    return int(std::clamp(static_cast<long long>(zoom) * cellWidth, 1LL, 32767LL));
}

} // namespace varnhold
