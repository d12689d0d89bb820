#include "platform/widgets/Clipboard.h"

#include "platform/core/Image.h"

#include <QClipboard>
#include <QGuiApplication>

namespace varnhold {

void CopyTileToClipboard(const Image& tile)
{
    // Qt offers the picture to other programs in the formats they ask for, PNG among them.
    QGuiApplication::clipboard()->setImage(tile.ToKeyedQImage(), QClipboard::Clipboard);
}

} // namespace varnhold
