/*
 * Mirrors one rectangle of an image onto another, pixel by pixel, skipping key pixels and whatever
 * falls outside either image.
 */
#include "strips/FlipFrames.h"

#include "platform/core/Image.h"

#include <algorithm>

namespace varnhold {

void DrawFlippedKeyed(Image& to, int x, int y, const Image& source, const Rect& sourceRect)
{
    const Rect from{std::max(sourceRect.Left, 0), std::max(sourceRect.Top, 0),
                    std::min(sourceRect.Right, source.Width()), std::min(sourceRect.Bottom, source.Height())};
    const int width = sourceRect.Width();
    for (int sourceY = from.Top; sourceY < from.Bottom; ++sourceY) {
        const int toY = y + sourceY - sourceRect.Top;
        if (toY < 0 || toY >= to.Height())
            continue;
        const std::uint32_t* line = source.ScanLine(sourceY);
        std::uint32_t* toLine = to.ScanLine(toY);
        for (int sourceX = from.Left; sourceX < from.Right; ++sourceX) {
            // Mirrored within the full, unclipped width, so a rectangle cut off by the source edge
            // keeps its place: with x 10, Left 0 and width 4, column 0 goes to 13.
            const int toX = x + width - 1 - (sourceX - sourceRect.Left);
            if (toX >= 0 && toX < to.Width() && !IsKeyPixel(line[sourceX]))
                toLine[toX] = line[sourceX];
        }
    }
}

} // namespace varnhold
