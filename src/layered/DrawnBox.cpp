/*
 * Scans a layer row by row for pixels that are not the key colour and returns the box around them.
 */
#include "layered/DrawnBox.h"

#include "platform/core/Image.h"

#include <algorithm>

namespace varnhold {

std::optional<Rect> DrawnBox(const Image& layer)
{
    // Starts inverted, so the first drawn pixel sets all four edges; a lone pixel at (3, 5) gives
    // {3, 5, 4, 6}.
    int left = layer.Width(), top = layer.Height(), right = 0, bottom = 0;
    for (int y = 0; y < layer.Height(); ++y) {
        const std::uint32_t* row = layer.ScanLine(y);
        for (int x = 0; x < layer.Width(); ++x)
            if (!IsKeyPixel(row[x])) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    }
    if (right <= left)
        return std::nullopt;
    return Rect{left, top, right, bottom};
}

} // namespace varnhold
