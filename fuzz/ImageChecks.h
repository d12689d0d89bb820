#pragma once

// What both fuzz targets require of what the core gives back; a broken requirement aborts, which
// libFuzzer reports as a crash with the input that caused it.

#include "Require.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"

#include <cstdint>
#include <cstdlib>

namespace varnhold::fuzz {

// Which white an image may hold besides opaque colours and the transparent key.
enum class Whites { KeyOnly, KeyAndDrawn };

// What every image the core holds must be: within the bound, every pixel opaque, but for white
// that a PNG draws where whites allows it. Left without coverage counters or address checks: it
// reads only the image's own rows, and counting and checking every pixel would cost more than
// decoding it. Width, height and each row are taken once, as the image's accessors are counted.
__attribute__((no_sanitize("address", "coverage"))) inline void CheckImage(const Image& image, Whites whites)
{
    const int width = image.Width();
    const int height = image.Height();
    Require(static_cast<long long>(width) * height <= MaxImagePixels);
    const bool drawnWhite = whites == Whites::KeyAndDrawn;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = image.ScanLine(y);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xFF && !(drawnWhite && row[x] == VisibleWhite))
                std::abort();
    }
}

} // namespace varnhold::fuzz
