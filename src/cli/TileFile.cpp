#include "cli/TileFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <QImageWriter>
#include <QSaveFile>

namespace varnhold {

void WriteTile(const Image& tile, const QString& path, TileFormat format)
{
    if (format == TileFormat::Bmp) {
        SaveBmp(tile, path);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString()), path);
    QImageWriter writer(&file, "png");
    if (!writer.write(tile.ToKeyedQImage()))
        throw Error(QStringLiteral("Cannot write %1: %2").arg(path, writer.errorString()), path);
    if (!file.commit())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()), path);
}

} // namespace varnhold
