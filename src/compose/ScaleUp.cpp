/*
 * Enlarges a picture by a whole factor by repeating pixels, never blending them. ScaledUp checks
 * the resulting size, allocates the picture and hands it to ScaleUpInto, which checks nothing
 * itself and relies on target already measuring source's size times scale.
 */
#include "compose/ScaleUp.h"

#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace varnhold {

void ScaleUpInto(Image& target, const Image& source, int scale)
{
    const int width = source.Width();
    for (int y = 0; y < source.Height(); ++y) {
        const std::uint32_t* from = source.ScanLine(y);
        // At scale 3, source row 2 fills target row 6, which is then copied to rows 7 and 8.
        std::uint32_t* first = target.ScanLine(y * scale);
        for (int x = 0; x < width; ++x)
            std::fill_n(first + std::size_t(x) * std::size_t(scale), scale, from[x]);
        // The other rows of the block are the first one again.
        for (int repeat = 1; repeat < scale; ++repeat)
            std::memcpy(target.ScanLine(y * scale + repeat), first, std::size_t(width) * std::size_t(scale) * sizeof(std::uint32_t));
    }
}

Image ScaledUp(const Image& source, int scale)
{
    if (scale == 1)
        return source;
    // Widened before multiplying, so the limit is tested on the true size: 20000 × 20000 at scale
    // 16 is 102,400,000,000 pixels, far beyond a 32-bit int.
    const long long width = static_cast<long long>(source.Width()) * scale;
    const long long height = static_cast<long long>(source.Height()) * scale;
    if (width * height > MaxImagePixels)
        throw Error(QCoreApplication::translate(
                        "varnhold::Compose",
                        "a picture of %1 × %2 pixels at scale %3 would be %4 × %5, more than Varnhold holds "
                        "in one picture; choose a smaller scale")
                        .arg(source.Width())
                        .arg(source.Height())
                        .arg(scale)
                        .arg(width)
                        .arg(height));
    Image scaled(static_cast<int>(width), static_cast<int>(height));
    ScaleUpInto(scaled, source, scale);
    return scaled;
}

} // namespace varnhold
