#pragma once

#include "platform/core/Image.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// The size a PNG file declares, once its signature, its chunks up to the end and that size are
// found sound; 0 × 0 for a 0-byte file. Costs no decoding: what DecodePng checks first.
struct PngShape {
    int Width = 0;
    int Height = 0;
};
PngShape ReadPngShape(const QByteArray& bytes, const QString& path);

// Decodes a PNG file's bytes; path only names the file in an error. Transparency is the alpha
// channel: a pixel with alpha 0 is transparent, any other is drawn in its colour, white
// included. A 0-byte file is an empty image, as a 0-byte bitmap is. The declared size is checked
// before anything is allocated; anything unreadable throws Error saying what is wrong.
Image DecodePng(const QByteArray& bytes, const QString& path);
// The image as a PNG with an alpha channel: its transparent pixels stay transparent.
QByteArray EncodePng(const Image& image);

// How a pixel as Image holds it goes into a PNG, as 0xAARRGGBB: fully transparent where it is
// the key, opaque in its colour everywhere else, drawn white included.
constexpr std::uint32_t PngPixel(std::uint32_t pixel)
{
    return IsKeyPixel(pixel) ? 0x00FFFFFFu : (0xFF000000u | pixel);
}

} // namespace varnhold
