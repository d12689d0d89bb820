#include "sheets/SheetFiles.h"

#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"

#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

namespace varnhold {
namespace {

// Whatever ends the writing, the other thread is done with the bands and the encoder first.
struct WaitOnLeaving {
    QFuture<QString>& Encoding;
    ~WaitOnLeaving()
    {
        if (Encoding.isValid())
            Encoding.waitForFinished();
    }
};

// Composes the row of tiles from first into band: the key everywhere, each tile at its place.
void DrawBand(Image& band, Image& tile, const SheetLayout& layout, int first, const DrawTile& drawTile)
{
    band.FillRect(band.Bounds(), KeyColour);
    for (int index = first; index < std::min(first + layout.Columns, layout.Count); ++index) {
        drawTile(index, tile);
        band.CopyRect(layout.Frame(index).Left, 0, tile, tile.Bounds());
    }
}

} // namespace

SheetFiles SheetFilesFor(const QString& picturePath)
{
    const QFileInfo picture(picturePath);
    QString stem = picturePath;
    if (!picture.suffix().isEmpty())
        stem.chop(picture.suffix().size() + 1);
    return {picturePath, stem + QStringLiteral(".json"), stem + QStringLiteral(".credits.csv")};
}

void WriteSheet(const SheetFiles& files, const SheetLayout& layout, const DrawTile& drawTile,
                const QByteArray& metadata, const QByteArray& credits)
{
    // Each lands where it is named and nowhere else: a link of that name is replaced, never
    // written through.
    ReplacingFile picture(files.Picture, LinkAtPath::Replaced);
    ReplacingFile metadataFile(files.Metadata, LinkAtPath::Replaced);
    ReplacingFile creditsFile(files.Credits, LinkAtPath::Replaced);

    const int width = int(layout.Width);
    // The encoder is C and cannot carry an exception through: a failed write comes back as words.
    const auto intoPicture = [&](const char* bytes, std::size_t size) {
        try {
            picture.Write(bytes, qint64(size));
            return QString();
        } catch (const Error& error) {
            return error.Message();
        }
    };
    PngWriter png(width, int(layout.Height), intoPicture, files.Picture);
    // One row of tiles at a time, padding included: the ground is the key, which the PNG makes
    // transparent, as the ground of every tile. While one row is encoded on another thread the
    // next is composed here, into the other of two bands.
    const Image gap(width, 1);
    const auto writeGap = [&] {
        for (int row = 0; row < layout.Padding; ++row)
            png.WriteRows(gap, 0, 1);
    };
    std::array<Image, 2> bands{Image(width, layout.TileHeight), Image(width, layout.TileHeight)};
    Image tile(layout.TileWidth, layout.TileHeight);
    QFuture<QString> encoding;
    const WaitOnLeaving waitOnLeaving{encoding};
    const auto waitForEncoding = [&] {
        if (!encoding.isValid())
            return;
        if (const QString failure = encoding.result(); !failure.isEmpty())
            throw Error(failure, files.Picture);
    };
    writeGap();
    for (int first = 0, next = 0; first < layout.Count; first += layout.Columns, next = 1 - next) {
        Image& band = bands[std::size_t(next)];
        DrawBand(band, tile, layout, first, drawTile);
        waitForEncoding();
        encoding = QtConcurrent::run([&png, &band, &writeGap]() -> QString {
            try {
                png.WriteRows(band, 0, band.Height());
                writeGap();
                return {};
            } catch (const Error& error) {
                return error.Message();
            }
        });
    }
    waitForEncoding();
    png.Finish();
    metadataFile.Write(metadata);
    creditsFile.Write(credits);
    picture.Commit();
    metadataFile.Commit();
    creditsFile.Commit();
}

} // namespace varnhold
