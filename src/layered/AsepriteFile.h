#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

struct LayeredPicture;

// picture as an Aseprite sprite (.aseprite), RGBA: its layers, bottom first, as normal visible
// layers named as in picture; each frame with its duration; in each frame one cel a layer that
// draws anything, zlib-compressed and trimmed to the pixels it draws; one tag for each of picture's
// tags, playing forward, once when it does not loop; the picture's origin as a slice "origin"
// over the whole frame with its pivot there. Every pixel is written as a scale × scale block. path names the file in errors. Throws Error when the sprite is larger than the format
// holds.
QByteArray EncodeAseprite(const LayeredPicture& picture, int scale, const QString& path);

} // namespace varnhold
