#pragma once

#include <QString>

#include <optional>

namespace varnhold {

class Image;

// The two kinds of file a tile is written as.
enum class TileFormat {
    Bmp,
    Png,
};

// The file name extension of a format, without the dot.
QString Extension(TileFormat format);
// The format "bmp" or "png" names, in any case.
std::optional<TileFormat> FormatOfName(const QString& name);
// The format the extension of a file name names, if it is one of the two.
std::optional<TileFormat> FormatOfPath(const QString& path);

// Writes the tile as a 24-bit BMP, or as a PNG in which the tile's ground (white where no part is
// drawn) is transparent. Either way the file is written beside its target and moved over it only
// when complete; a link of that name is replaced by the tile, never written through. Throws Error
// naming the path.
//
// Every reader of these bitmaps, Varnhold included, takes white for transparent, so the opaque
// white a PNG variant draws is written to a bitmap as (254, 254, 254), the nearest colour that
// stays visible. Returns how many pixels were; a PNG keeps them white and 0 is returned.
int WriteTile(const Image& tile, const QString& path, TileFormat format);

// What an export tells the artist when WriteTile wrote opaque white pixels to file as
// (254, 254, 254).
QString NearWhiteNotice(const QString& file, int pixels);

} // namespace varnhold
