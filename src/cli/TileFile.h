#pragma once

#include "cli/CommandLine.h"

namespace varnhold {

class Image;

// Writes the tile as a 24-bit BMP, byte for byte what the window's export writes, or as a PNG in
// which the tile's white (where no part is drawn) is transparent. Either way the file is written
// beside its target and moved over it only when complete. Throws Error naming the path.
void WriteTile(const Image& tile, const QString& path, TileFormat format);

} // namespace varnhold
