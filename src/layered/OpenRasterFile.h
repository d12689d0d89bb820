#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

class Image;
struct LayeredPicture;

// The largest side of the preview an OpenRaster file carries.
constexpr int LargestThumbnailSide = 256;

// The first frame of picture as an OpenRaster file: a zip holding first "mimetype", stored,
// exactly "image/openraster"; then "stack.xml", the layers' stack with the topmost layer first;
// each layer as data/NAME.png (its name in lower case, words joined by "-"), transparent where it
// draws nothing; "mergedimage.png", merged as EncodePng writes it; and
// "Thumbnails/thumbnail.png", merged at most LargestThumbnailSide on a side. Every picture is
// written scale times as large, every pixel a block. path names the file in errors. Throws Error.
QByteArray EncodeOpenRaster(const LayeredPicture& picture, const Image& merged, int scale, const QString& path);
// The same with "mergedimage.png" as given: an animated character's sheet, encoded as its
// export writes it.
QByteArray EncodeOpenRaster(const LayeredPicture& picture, const Image& merged, const QByteArray& mergedPng, int scale,
                            const QString& path);

} // namespace varnhold
