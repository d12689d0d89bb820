#include "cli/TileFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "platform/core/PngFile.h"
#include "platform/core/SaveFile.h"

namespace varnhold {

void WriteTile(const Image& tile, const QString& path, TileFormat format)
{
    // The same bytes the window's export writes, through the same careful write.
    WriteFileReplacing(path, format == TileFormat::Bmp ? EncodeBmp(tile) : EncodePng(tile));
}

} // namespace varnhold
