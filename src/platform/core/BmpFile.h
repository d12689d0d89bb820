#pragma once

#include "platform/core/Image.h"
#include "platform/core/PictureBytes.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// Decodes a Windows BMP file, reading no more of it than its picture needs; an empty file is an
// empty image, anything unreadable throws Error naming the file.
Image DecodeBmp(const PictureFile& file);
// The same for a file's bytes in memory; path only names the file in an error.
Image DecodeBmp(const QByteArray& bytes, const QString& path);
// What the headers of a bitmap say of its picture; a file DecodeBmp would refuse on its headers
// is refused here for the same reason. Direct: a plain 24- or 32-bit picture, which DecodeBmp
// cannot refuse any more and CopyBmpPixels copies straight into a larger image, so that loading
// thousands of variants costs no picture of its own for each. An empty file is an empty picture,
// not direct.
struct BmpShape {
    int Width = 0;
    int Height = 0;
    bool Direct = false;
};
BmpShape ReadBmpShape(const PictureFile& file);
// What of a Direct bitmap CopyBmpPixels needs: its headers and rows, without whatever the file
// holds between or after them. Throws Error when the file no longer holds them.
QByteArray ReadDirectBmp(const PictureFile& file);
// Copies the pixels of what ReadDirectBmp read into target, its top-left corner at (left, top);
// the picture must lie inside target.
void CopyBmpPixels(const QByteArray& bytes, Image& target, int left, int top);

// The image as a 24-bit bottom-up Windows BMP, each pixel in its 24-bit colour.
QByteArray EncodeBmp(const Image& image);

} // namespace varnhold
