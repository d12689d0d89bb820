/*
 * Turns a finished tile into the bytes of a BMP or PNG and puts them at a path. Only the bitmap
 * route alters pixels, and it counts them so that the caller can word a notice from the number.
 * Format names are matched against the same extensions that Extension gives out, so the two
 * directions agree.
 */
#include "compose/TileFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "platform/core/PngFile.h"
#include "platform/core/SaveFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace varnhold {
namespace {

constexpr Rgb NearWhite = 0xFEFEFE;

// The tile as a bitmap shows it: opaque white made near-white. A tile without opaque white, the
// usual case, is not copied.
QByteArray EncodeBmpTile(const Image& tile, int& nearWhitePixels)
{
    nearWhitePixels = 0;
    Image shown;
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x) {
            if (tile.ScanLine(y)[x] != VisibleWhite)
                continue;
            // The copy is made at the first hit only; copying again later would undo the pixels
            // already changed.
            if (shown.IsEmpty())
                shown = tile;
            shown.SetPixel(x, y, NearWhite);
            ++nearWhitePixels;
        }
    return EncodeBmp(shown.IsEmpty() ? tile : shown);
}

} // namespace

QString Extension(TileFormat format)
{
    return format == TileFormat::Png ? QStringLiteral("png") : QStringLiteral("bmp");
}

std::optional<TileFormat> FormatOfName(const QString& name)
{
    for (const TileFormat format : {TileFormat::Bmp, TileFormat::Png})
        if (name.compare(Extension(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

std::optional<TileFormat> FormatOfPath(const QString& path)
{
    // Only what follows the last dot counts: "hero.v2.PNG" gives Png, while a name without a dot
    // gives nothing.
    return FormatOfName(QFileInfo(path).suffix());
}

int WriteTile(const Image& tile, const QString& path, TileFormat format)
{
    if (format == TileFormat::Png) {
        WriteFileReplacing(path, EncodePng(tile), LinkAtPath::Replaced);
        return 0;
    }
    int nearWhitePixels = 0;
    const QByteArray bytes = EncodeBmpTile(tile, nearWhitePixels);
    // Written before the count is returned, so a failed write throws and reports no pixels.
    WriteFileReplacing(path, bytes, LinkAtPath::Replaced);
    return nearWhitePixels;
}

QString NearWhiteNotice(const QString& file, int pixels)
{
    const bool one = pixels == 1;
    // All four values go into one arg call, which fills them in a single pass, so a "%2" within
    // the file name is left as it is.
    return QCoreApplication::translate(
               "varnhold::Compose",
               "%1: %2 opaque white %3 written as (254, 254, 254), because white is transparent in a "
               "bitmap; export as PNG to keep %4 exact")
        .arg(file, QString::number(pixels),
             one ? QCoreApplication::translate("varnhold::Compose", "pixel was")
                 : QCoreApplication::translate("varnhold::Compose", "pixels were"),
             one ? QCoreApplication::translate("varnhold::Compose", "it")
                 : QCoreApplication::translate("varnhold::Compose", "them"));
}

} // namespace varnhold
