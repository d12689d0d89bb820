#include "platform/core/BmpFile.h"

#include "platform/core/Error.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

namespace varnhold {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// The sizes of the info headers Windows and OS/2 have defined, from BITMAPINFOHEADER onwards.
bool IsKnownInfoHeaderSize(quint32 size)
{
    for (quint32 known : {40u, 52u, 56u, 64u, 108u, 124u})
        if (size == known)
            return true;
    return false;
}

// Width and height as the headers declare them, checked before the decoder allocates anything.
void CheckDeclaredSize(const QByteArray& bytes, const QString& path)
{
    if (bytes.size() < FileHeaderSize + 4)
        throw Error(BmpMessages::NotValid, path);
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(data + FileHeaderSize);
    long long width = 0;
    long long height = 0;
    if (headerSize == 12 && bytes.size() >= FileHeaderSize + 12) {
        width = qFromLittleEndian<quint16>(data + FileHeaderSize + 4);
        height = qFromLittleEndian<quint16>(data + FileHeaderSize + 6);
    } else if (IsKnownInfoHeaderSize(headerSize) && bytes.size() >= FileHeaderSize + 12) {
        width = qFromLittleEndian<qint32>(data + FileHeaderSize + 4);
        height = qFromLittleEndian<qint32>(data + FileHeaderSize + 8);
        if (height < 0)
            height = -height; // top-down rows
    } else {
        throw Error(BmpMessages::NotValid, path);
    }
    if (width <= 0 || height <= 0)
        throw Error(BmpMessages::NotValid, path);
    if (width * height > MaxImagePixels)
        throw Error(QStringLiteral("Bitmap image is too large (%1 × %2 pixels)").arg(width).arg(height), path);
}

} // namespace

Image DecodeBmp(const QByteArray& bytes, const QString& path)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() < FileHeaderSize)
        throw Error(BmpMessages::StreamRead, path);
    if (bytes[0] != 'B' || bytes[1] != 'M')
        throw Error(BmpMessages::NotValid, path);
    CheckDeclaredSize(bytes, path);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull())
        throw Error(BmpMessages::NotValid, path);
    return Image::FromQImage(decoded);
}

Image LoadBmp(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot open file %1. %2").arg(path, file.errorString()), path);
    // Enough for the largest picture we accept at 32 bits a pixel, plus headers and a palette;
    // the decoder refuses anything longer that claims to fit.
    const qint64 limit = MaxImagePixels * 4 + 64 * 1024;
    const QByteArray bytes = file.read(limit);
    return DecodeBmp(bytes, path);
}

QByteArray EncodeBmp(const Image& image)
{
    const int width = image.Width();
    const int height = image.Height();
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
    const quint32 offset = FileHeaderSize + InfoHeaderSize;

    QByteArray bytes(int(offset + pixelBytes), '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(offset + pixelBytes, data + 2);
    qToLittleEndian<quint32>(offset, data + 10);
    uchar* info = data + FileHeaderSize;
    qToLittleEndian<quint32>(InfoHeaderSize, info);
    qToLittleEndian<qint32>(width, info + 4);
    qToLittleEndian<qint32>(height, info + 8); // positive: bottom row first
    qToLittleEndian<quint16>(1, info + 12);
    qToLittleEndian<quint16>(24, info + 14);
    qToLittleEndian<quint32>(pixelBytes, info + 20);

    for (int y = 0; y < height; ++y) {
        uchar* row = data + offset + quint32(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = image.Pixel(x, y);
            row[3 * x] = uchar(pixel & 0xFF);
            row[3 * x + 1] = uchar((pixel >> 8) & 0xFF);
            row[3 * x + 2] = uchar((pixel >> 16) & 0xFF);
        }
    }
    return bytes;
}

void SaveBmp(const Image& image, const QString& path)
{
    const QByteArray bytes = EncodeBmp(image);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(BmpMessages::CannotCreate(path), path);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        throw Error(BmpMessages::StreamWrite, path);
    }
}

} // namespace varnhold
