#include "window/core/PickerGeometry.h"

#include <algorithm>

namespace varnhold {

int PickerPanelHeight(int stripHeight)
{
    return PickerZoom * stripHeight + PickerMargin;
}

int NextPickerTop(int top, int panelHeight)
{
    return top + panelHeight + PickerGap;
}

int CellUnder(int x, int cellWidth)
{
    return x / (PickerZoom * cellWidth);
}

std::array<Rect, 2> PickerFrame(int selectedVariant, int cellWidth, int surfaceHeight)
{
    const int left = selectedVariant * cellWidth * PickerZoom;
    const int right = left + PickerZoom * cellWidth;
    return {Rect{left, 0, right, surfaceHeight}, Rect{left + 1, 1, right - 1, surfaceHeight - 1}};
}

int PickerLineStep(int cellWidth)
{
    return int(std::clamp(static_cast<long long>(PickerZoom) * cellWidth, 1LL, 32767LL));
}

} // namespace varnhold
