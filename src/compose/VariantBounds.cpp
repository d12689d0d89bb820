#include "compose/VariantBounds.h"

#include "strips/Strip.h"

#include <algorithm>

namespace varnhold {

Rect VariantBounds(const Strip& part, int cell)
{
    const Image& strip = part.Pixels;
    const long long cellWidth = part.CellWidth;
    const long long cellLeft = cell * cellWidth;
    // A cell beyond the strip (or before it) has nothing to show.
    const int left = int(std::clamp<long long>(cellLeft, 0, strip.Width()));
    const int right = int(std::clamp<long long>(cellLeft + cellWidth, 0, strip.Width()));

    Rect box{right, strip.Height(), left, 0};
    if (strip.IsEmpty())
        return {};
    // Row addresses taken once rather than asked of Qt row by row, on every click.
    const uchar* bits = strip.ToQImage().constBits();
    const qsizetype stride = strip.ToQImage().bytesPerLine();
    for (int y = 0; y < strip.Height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(bits + y * stride);
        int first = left;
        while (first < right && IsKeyPixel(line[first]))
            ++first;
        if (first == right)
            continue;
        int last = right - 1;
        while (IsKeyPixel(line[last]))
            --last;
        box.Left = std::min(box.Left, first);
        box.Right = std::max(box.Right, last + 1);
        box.Top = std::min(box.Top, y);
        box.Bottom = y + 1;
    }
    if (box.IsEmpty())
        return {};
    return box;
}

} // namespace varnhold
