#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

class Image;
struct LayeredPicture;

// The longest side of a picture a Photoshop file holds.
constexpr int LargestPsdSide = 30000;

// The first frame of picture as a Photoshop file (.psd), RGB with transparency, 8 bits a channel:
// one normal, opaque, visible layer for each of picture's layers, bottom first as the format
// stores them, named as in picture (in full in Unicode, and in ASCII with "?" for any other
// character for readers that know only the older name); each layer's bounds the smallest
// rectangle holding what it draws, empty when it draws nothing; then merged as the flattened
// picture, its transparency in its fourth channel. Every pixel is written as a scale × scale block,
// every channel compressed with PackBits. path names the file in errors. Throws Error when the
// picture is larger than the format holds.
QByteArray EncodePsd(const LayeredPicture& picture, const Image& merged, int scale, const QString& path);

} // namespace varnhold
