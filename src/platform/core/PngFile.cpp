#include "platform/core/PngFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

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

// The file's bytes as libpng reads them.
struct PngSource {
    const unsigned char* Data;
    std::size_t Size;
    std::size_t At;
};

constexpr std::size_t FailureLength = 256;

void ReadFromSource(png_structp png, png_bytep out, std::size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->Size - source->At < length)
        png_error(png, "the file is cut short");
    std::memcpy(out, source->Data + source->At, length);
    source->At += length;
}

[[noreturn]] void KeepFailure(png_structp png, png_const_charp message)
{
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), FailureLength, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Decodes every row as 8-bit colour with alpha, one 32-bit pixel 0xAARRGGBB in the machine's
// order, whatever the file's colour type and depth; no gamma or colour space is applied, so
// every colour comes out as the file holds it. libpng reports an error by a long jump back in
// here, so this function holds nothing that would need destroying: false, with failure filled.
bool ReadPngRows(PngSource& source, PngShape shape, png_bytepp rows, char* failure)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, KeepFailure, IgnoreWarning);
    if (!png) {
        std::snprintf(failure, FailureLength, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        std::snprintf(failure, FailureLength, "out of memory");
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadFromSource);
    png_read_info(png, info);
    png_set_expand(png);       // palette, grey below 8 bits and a transparent colour: 8-bit colour with alpha
    png_set_scale_16(png);     // 16 bits: rounded to the nearest 8-bit value
    png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    png_set_swap_alpha(png);
#endif
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(shape.Width)
        || png_get_image_height(png, info) != png_uint_32(shape.Height)
        || png_get_rowbytes(png, info) != std::size_t(shape.Width) * 4)
        png_error(png, "its header cannot be read as it is written");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

PngShape ReadPngShape(const QByteArray& bytes, const QString& path)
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
    return {int(width), int(height)};
}

Image DecodePng(const QByteArray& bytes, const QString& path)
{
    const PngShape shape = ReadPngShape(bytes, path);
    if (shape.Width == 0)
        return {};
    Image image(shape.Width, shape.Height);
    std::vector<png_bytep> rows(std::size_t(shape.Height));
    for (int y = 0; y < shape.Height; ++y)
        rows[std::size_t(y)] = reinterpret_cast<png_bytep>(image.ScanLine(y));
    PngSource source{reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()), 0};
    char failure[FailureLength] = {};
    if (!ReadPngRows(source, shape, rows.data(), failure))
        NotValid(path, QString::fromUtf8(failure));

    // Transparency is alpha 0 alone: pixel art has no partial alpha, so any other is drawn in its
    // colour, and white that is drawn must not be taken for the key.
    for (int y = 0; y < shape.Height; ++y) {
        std::uint32_t* row = image.ScanLine(y);
        for (int x = 0; x < shape.Width; ++x) {
            const std::uint32_t pixel = row[x];
            if (pixel >> 24 == 0)
                row[x] = KeyPixel;
            else if ((pixel & 0xFFFFFF) == KeyColour)
                row[x] = VisibleWhite;
            else
                row[x] = 0xFF000000u | pixel;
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
            to[x] = PngPixel(from[x]);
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
