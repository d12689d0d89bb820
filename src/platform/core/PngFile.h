#pragma once

#include "platform/core/Image.h"
#include "platform/core/PictureBytes.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// The size a PNG file declares, once its signature, its chunks up to the end, that size and the
// amount of image data behind it are found sound; 0 × 0 for an empty file. Reads the chunks'
// headers alone, decoding nothing: what DecodePng checks first.
struct PngShape {
    int Width = 0;
    int Height = 0;
};
PngShape ReadPngShape(const PictureFile& file);

// Decodes a PNG file, reading only the chunks its picture needs: its header, palette,
// transparency and image data, never the text, profiles or other data an editor may add.
// Transparency is the alpha channel: a pixel with alpha 0 is transparent, any other is drawn in
// its colour, white included. An empty file is an empty image, as an empty bitmap is. The declared
// size is checked before anything is allocated: more than any picture may hold, or more than the
// file's image data could fill even at deflate's greatest compression, is refused. The picture
// is allocated as its rows come, so a file whose data ends early costs no more than the rows it
// held. Anything unreadable throws Error saying what is wrong.
Image DecodePng(const PictureFile& file);
// The same for a file's bytes in memory; path only names the file in an error.
Image DecodePng(const QByteArray& bytes, const QString& path);
// Decodes the file as DecodePng does, a row at a time, keeping none: whether its picture can be
// had, at the cost of one row. Throws what DecodePng would.
void CheckPngDecodes(const PictureFile& file);
// The image as a PNG with an alpha channel: its transparent pixels stay transparent.
QByteArray EncodePng(const Image& image);

// How a pixel as Image holds it goes into a PNG, as 0xAARRGGBB: fully transparent where it is
// the key, opaque in its colour everywhere else, drawn white included.
constexpr std::uint32_t PngPixel(std::uint32_t pixel)
{
    return IsKeyPixel(pixel) ? 0x00FFFFFFu : (0xFF000000u | pixel);
}

} // namespace varnhold
