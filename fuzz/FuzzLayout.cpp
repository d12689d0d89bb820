// Feeds arbitrary bytes to the reader of a library's library.json, which artists write by hand:
// it gives a layout within every bound the program relies on, or an error naming the file, never
// anything else.

#include "animation/LibraryLayout.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include "Require.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>
#include <cstdlib>

using varnhold::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnhold;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const LibraryLayout layout = DecodeLibraryLayout(bytes, QStringLiteral("fuzz/library.json"));
        Require(layout.TileWidth >= MinTileSide && layout.TileWidth <= MaxTileSide);
        Require(layout.TileHeight >= MinTileSide && layout.TileHeight <= MaxTileSide);
        Require(layout.Animations.size() <= std::size_t(MaxAnimations));
        Require(static_cast<long long>(layout.SheetWidth()) * layout.SheetHeight() <= MaxImagePixels);
        for (const Animation& animation : layout.Animations) {
            Require(animation.Frames >= 1 && animation.Frames <= MaxFrames);
            Require(animation.Ms.size() == std::size_t(animation.Frames));
            for (int ms : animation.Ms)
                Require(ms >= 1 && ms <= MaxFrameMs);
            Require(animation.Directions.size() <= std::size_t(MaxDirections));
        }
        QSet<QString> names;
        for (const SheetRow& row : layout.Rows())
            names.insert(row.Name);
        Require(names.size() == layout.RowCount());
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz/library.json"));
    }
    return 0;
}
