#include "platform/core/PngFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace varnhold {
namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);

[[noreturn]] void NotValid(const QString& path, const QString& fault)
{
    throw Error(QStringLiteral("PNG image is not valid: %1").arg(fault), path);
}

quint32 BigEndian32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Walks the chunks up to IEND without decoding them: a file cut short anywhere is told as such,
// where a decoder would give what it had read and a warning.
void CheckChunks(const QByteArray& bytes, const QString& path)
{
    qsizetype at = Signature.size();
    bool first = true;
    while (true) {
        if (bytes.size() - at < 12)
            NotValid(path, QStringLiteral("the file is cut short"));
        const quint32 length = BigEndian32(bytes, at);
        const QByteArray type = bytes.mid(at + 4, 4);
        if (first && type != "IHDR")
            NotValid(path, QStringLiteral("it does not begin with its header"));
        first = false;
        if (length > quint32(bytes.size() - at - 12))
            NotValid(path, QStringLiteral("the file is cut short"));
        if (type == "IEND")
            return;
        at += 12 + qsizetype(length);
    }
}

} // namespace

Image DecodePng(const QByteArray& bytes, const QString& path)
{
    if (bytes.isEmpty())
        return {};
    if (!bytes.startsWith(Signature))
        NotValid(path, QStringLiteral("the file is not a PNG image"));
    CheckChunks(bytes, path);
    const long long width = BigEndian32(bytes, 16);
    const long long height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        NotValid(path, QStringLiteral("its size is %1 × %2 pixels").arg(width).arg(height));
    if (width * height > MaxImagePixels)
        throw Error(QStringLiteral("PNG image is too large (%1 × %2 pixels)").arg(width).arg(height), path);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAllocationLimit(int((MaxImagePixels * 4 >> 20) + 1));
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        NotValid(path, reader.errorString());
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);

    Image image(decoded.width(), decoded.height());
    for (int y = 0; y < decoded.height(); ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(decoded.constScanLine(y));
        std::uint32_t* to = image.ScanLine(y);
        for (int x = 0; x < decoded.width(); ++x) {
            const std::uint32_t pixel = from[x];
            if (qAlpha(pixel) == 0)
                to[x] = KeyPixel;
            else if ((pixel & 0xFFFFFF) == KeyColour)
                to[x] = VisibleWhite;
            else
                to[x] = 0xFF000000u | pixel;
        }
    }
    return image;
}

QByteArray EncodePng(const Image& image)
{
    QImage argb(image.Width(), image.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* from = image.ScanLine(y);
        auto* to = reinterpret_cast<std::uint32_t*>(argb.scanLine(y));
        for (int x = 0; x < image.Width(); ++x)
            to[x] = IsKeyPixel(from[x]) ? 0x00FFFFFFu : (0xFF000000u | from[x]);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(argb))
        throw Error(QStringLiteral("Cannot encode PNG image: %1").arg(writer.errorString()));
    return bytes;
}

} // namespace varnhold
