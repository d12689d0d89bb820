#pragma once

#include "platform/core/Image.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// Decodes the bytes of a Windows BMP file; path only names the file in an error. No bytes are an
// empty image; anything unreadable throws Error.
Image DecodeBmp(const QByteArray& bytes, const QString& path);
// What the headers of a bitmap's bytes say of its picture; bytes DecodeBmp would refuse on their
// headers are refused here for the same reason. Direct: a plain 24- or 32-bit picture, which
// DecodeBmp cannot refuse any more and CopyBmpPixels copies straight into a larger image, so
// that loading thousands of variants costs no picture of its own for each. An empty file is an
// empty picture, not direct.
struct BmpShape {
    int Width = 0;
    int Height = 0;
    bool Direct = false;
};
BmpShape ReadBmpShape(const QByteArray& bytes, const QString& path);
// Copies the pixels of bytes whose shape is Direct into target, its top-left corner at
// (left, top); the picture must lie inside target.
void CopyBmpPixels(const QByteArray& bytes, Image& target, int left, int top);

// The image as a 24-bit bottom-up Windows BMP, each pixel in its 24-bit colour.
QByteArray EncodeBmp(const Image& image);

} // namespace varnhold
