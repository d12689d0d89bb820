#pragma once

// Bitmaps an artist might drop into a part folder by accident or by malice, each with what
// loading it must give: the picture, or the message that names the fault.

#include "platform/core/Image.h"
#include "support/BmpBuilder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QtEndian>

#include <optional>
#include <vector>

namespace varnhold::testing {

struct CorpusFile {
    QString Name;   // ends in .bmp or .png, which picks the decoder
    QByteArray Bytes;
    std::optional<Image> Picture; // set for a file that must load, to exactly this
    QString Message;              // set for one that must not; a prefix of the message
};

namespace corpus {

inline Image Picture(int width, int height, const std::vector<Rgb>& topRowFirst)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, topRowFirst[std::size_t(y * width + x)]);
    return image;
}

// 3×2, with white and black among the colours, so that neither is lost or keyed away.
inline const std::vector<Rgb> TrueColours = {0x123456, 0xFFFFFF, 0x010203, 0xABCDEF, 0x000000, 0xFEFDFC};

inline BmpLayout TrueColour()
{
    BmpLayout layout;
    layout.Width = 3;
    layout.Height = 2;
    layout.BitCount = 24;
    layout.Pixels = PackRows(3, 2, 24, false, [](int x, int y) { return TrueColours[std::size_t(y * 3 + x)]; });
    return layout;
}

inline const std::vector<Rgb> Palette = {0x102030, 0x123456, 0xABCDEF};

inline BmpLayout Paletted()
{
    BmpLayout layout;
    layout.Width = 3;
    layout.Height = 2;
    layout.BitCount = 8;
    layout.Palette = Palette;
    layout.ColoursUsed = 3;
    layout.Pixels = PackRows(3, 2, 8, false, [](int x, int y) { return std::uint32_t((x + y) % 3); });
    return layout;
}

// 4×2: the bottom row one run of colour 1, then the top row as literal pixels 2 1 2 and a run of
// one pixel of colour 0, then the end-of-bitmap mark.
inline BmpLayout RunLength()
{
    BmpLayout layout;
    layout.Width = 4;
    layout.Height = 2;
    layout.BitCount = 8;
    layout.Compression = 1;
    layout.Palette = Palette;
    layout.ColoursUsed = 3;
    layout.Pixels = QByteArray::fromHex("0401 0000 0003 020102 00 0100 0001");
    return layout;
}

inline Image TrueColourPicture() { return Picture(3, 2, TrueColours); }
inline Image PalettedPicture()
{
    return Picture(3, 2, {Palette[0], Palette[1], Palette[2], Palette[1], Palette[2], Palette[0]});
}
inline Image RunLengthPicture()
{
    return Picture(4, 2, {Palette[2], Palette[1], Palette[2], Palette[0], Palette[1], Palette[1], Palette[1], Palette[1]});
}

inline QByteArray WithU32(QByteArray bytes, int at, std::uint32_t value)
{
    SetU32(bytes, at, value);
    return bytes;
}
inline QByteArray WithU16(QByteArray bytes, int at, std::uint32_t value)
{
    SetU16(bytes, at, value);
    return bytes;
}

// 3×2 with every kind of pixel a PNG holds: opaque colours, black, white that must be drawn,
// half-transparent colour (drawn whole: only alpha 0 is transparent), and two fully transparent
// pixels of different colours, which must both be left out.
inline QByteArray AlphaPng()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[] = {qRgba(0x12, 0x34, 0x56, 0xFF), qRgba(0x01, 0x02, 0x03, 0), qRgba(0xFF, 0xFF, 0xFF, 0xFF),
                           qRgba(0xAB, 0xCD, 0xEF, 0x80), qRgba(0, 0, 0, 0xFF), qRgba(0xFF, 0xFF, 0xFF, 0)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

inline Image AlphaPngPicture()
{
    Image image(3, 2);
    const std::uint32_t pixels[] = {0xFF123456, KeyPixel, VisibleWhite, 0xFFABCDEF, 0xFF000000, KeyPixel};
    for (int i = 0; i < 6; ++i)
        image.ScanLine(i / 3)[i % 3] = pixels[i];
    return image;
}

inline std::uint32_t Crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The PNG with its header declaring another size, its checksum made right again so that only the
// size is wrong, whichever a decoder checks first.
inline QByteArray PngDeclaring(QByteArray png, std::uint32_t width, std::uint32_t height)
{
    constexpr int IhdrType = 12;
    constexpr int IhdrLength = 13;
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(Crc32(png.mid(IhdrType, 4 + IhdrLength)), png.data() + IhdrType + 4 + IhdrLength);
    return png;
}

// A PNG chunk: its length, type, data and checksum.
inline QByteArray Chunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(std::uint32_t(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(Crc32(type + data), crc.data());
    return chunk + crc;
}

// The PNG with chunk put in just before its image data.
inline QByteArray WithChunkBeforeImageData(QByteArray png, const QByteArray& chunk)
{
    png.insert(png.indexOf("IDAT") - 4, chunk);
    return png;
}

// The signature, a header declaring width × height of 8-bit RGBA, and the end: 45 bytes, no
// image data at all.
inline QByteArray PngHeaderAlone(std::uint32_t width, std::uint32_t height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 6; // colour with alpha
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IEND", {});
}

// The PNG with its image data replaced by data, in one chunk (put in where a PNG without any
// would have it).
inline QByteArray WithImageData(const QByteArray& png, const QByteArray& data)
{
    const qsizetype first = png.contains("IDAT") ? png.indexOf("IDAT") : png.indexOf("IEND");
    return png.left(first - 4) + Chunk("IDAT", data) + Chunk("IEND", {});
}

} // namespace corpus

inline std::vector<CorpusFile> HostileCorpus()
{
    using namespace corpus;
    const QString notValid = QStringLiteral("Bitmap image is not valid");
    const QString tooLarge = QStringLiteral("Bitmap image is too large");
    std::vector<CorpusFile> files;
    auto good = [&](const QString& name, const QByteArray& bytes, const Image& picture) {
        files.push_back({name + ".bmp", bytes, picture, {}});
    };
    auto bad = [&](const QString& name, const QByteArray& bytes, const QString& message) {
        files.push_back({name + ".bmp", bytes, std::nullopt, message});
    };

    const QByteArray trueColour = BuildBmp(TrueColour());
    const QByteArray paletted = BuildBmp(Paletted());
    const QByteArray runLength = BuildBmp(RunLength());
    good("good 24", trueColour, TrueColourPicture());
    good("good 8", paletted, PalettedPicture());
    good("good rle8", runLength, RunLengthPicture());

    // Every length short of the whole file: empty loads as nothing, under 14 bytes is a short
    // read, anything else lacks pixels, palette, header or end mark.
    const std::vector<std::pair<QString, QByteArray>> wholes = {
        {"24", trueColour}, {"8", paletted}, {"rle8", runLength}};
    for (const auto& [kind, whole] : wholes) {
        for (int length = 0; length < whole.size(); ++length) {
            const QString name = QStringLiteral("cut %1 at %2").arg(kind).arg(length);
            if (length == 0)
                good(name, {}, Image());
            else
                bad(name, whole.left(length), length < 14 ? QStringLiteral("Stream read error") : notValid);
        }
    }

    bad("magic BN", WithU16(trueColour, 0, 'B' | 'N' << 8), notValid);
    bad("magic MB", WithU16(trueColour, 0, 'M' | 'B' << 8), notValid);
    bad("magic GIF", QByteArray("GIF89a") + trueColour.mid(6), notValid);

    bad("width 0", WithU32(trueColour, BmpField::Width, 0), notValid);
    bad("height 0", WithU32(trueColour, BmpField::Height, 0), notValid);
    bad("width -3", WithU32(trueColour, BmpField::Width, std::uint32_t(-3)), notValid);
    bad("width 2^31-1", WithU32(trueColour, BmpField::Width, 0x7FFFFFFF), tooLarge);
    bad("height 2^31-1", WithU32(trueColour, BmpField::Height, 0x7FFFFFFF), tooLarge);
    bad("height -2^31", WithU32(trueColour, BmpField::Height, 0x80000000), tooLarge);
    bad("60000 by 60000", WithU32(WithU32(trueColour, BmpField::Width, 60000), BmpField::Height, 60000), tooLarge);
    // 65536 × 65536 is 2^32, 0 in 32 bits; 2^31−1 squared overflows a signed 64-bit product of
    // row bytes and rows.
    bad("product wraps 32 bits", WithU32(WithU32(trueColour, BmpField::Width, 65536), BmpField::Height, 65536), tooLarge);
    bad("product wraps 64 bits",
        WithU32(WithU32(trueColour, BmpField::Width, 0x7FFFFFFF), BmpField::Height, 0x80000001), tooLarge);
    {
        BmpLayout topDown = TrueColour();
        topDown.Height = -2;
        topDown.Pixels = PackRows(3, 2, 24, true, [](int x, int y) { return TrueColours[std::size_t(y * 3 + x)]; });
        good("height -2 top-down", BuildBmp(topDown), TrueColourPicture());
    }

    // Pixels far past the headers, with anything between: what lies between is never read.
    const auto pixelsAfterAGap = [](const QByteArray& whole, int headersEnd) {
        QByteArray far = whole.left(headersEnd) + QByteArray(4096, '\x55') + whole.mid(headersEnd);
        SetU32(far, BmpField::PixelOffset, std::uint32_t(headersEnd + 4096));
        return far;
    };
    good("pixels 4 KiB past the headers", pixelsAfterAGap(trueColour, 54), TrueColourPicture());
    good("paletted pixels 4 KiB past the palette", pixelsAfterAGap(paletted, 54 + 3 * 4), PalettedPicture());
    bad("pixels 4 KiB past the headers, the last row missing", pixelsAfterAGap(trueColour, 54).chopped(1), notValid);
    bad("offset past end", WithU32(trueColour, BmpField::PixelOffset, 5000), notValid);
    bad("offset at end", WithU32(trueColour, BmpField::PixelOffset, std::uint32_t(trueColour.size())), notValid);
    bad("offset 0", WithU32(trueColour, BmpField::PixelOffset, 0), notValid);
    bad("offset in header", WithU32(trueColour, BmpField::PixelOffset, 20), notValid);
    bad("offset into palette", WithU32(paletted, BmpField::PixelOffset, 58), notValid);
    bad("offset 2^32-1", WithU32(trueColour, BmpField::PixelOffset, 0xFFFFFFFF), notValid);

    for (std::uint32_t size : {0u, 12u, 39u, 108u, 124u, 200u, 0xFFFFFFFFu})
        bad(QStringLiteral("header size %1").arg(size), WithU32(trueColour, BmpField::HeaderSize, size), notValid);
    good("header size 40", trueColour, TrueColourPicture());
    for (std::uint32_t bits : {0u, 2u, 7u, 64u, 0xFFFFu})
        bad(QStringLiteral("bit count %1").arg(bits), WithU16(trueColour, BmpField::BitCount, bits), notValid);
    bad("planes 0", WithU16(trueColour, BmpField::Planes, 0), notValid);
    bad("compression rle8 on 24 bits", WithU32(trueColour, BmpField::Compression, 1), notValid);
    bad("compression bit fields on 8 bits", WithU32(paletted, BmpField::Compression, 3), notValid);
    bad("compression jpeg", WithU32(trueColour, BmpField::Compression, 4), notValid);

    bad("palette claims 200 colours", WithU32(paletted, BmpField::ColoursUsed, 200), notValid);
    bad("palette claims 257 colours", WithU32(paletted, BmpField::ColoursUsed, 257), notValid);
    bad("palette claims 2^32-1 colours", WithU32(paletted, BmpField::ColoursUsed, 0xFFFFFFFF), notValid);
    bad("palette of 256 implied, 3 present", WithU32(paletted, BmpField::ColoursUsed, 0), notValid);
    {
        // Indices past the palette read black, as Qt converts them.
        BmpLayout shortPalette = Paletted();
        shortPalette.Pixels = PackRows(3, 2, 8, false, [](int x, int) { return std::uint32_t(x == 0 ? 1 : 200); });
        good("index past the palette", BuildBmp(shortPalette),
             Picture(3, 2, {Palette[1], 0, 0, Palette[1], 0, 0}));
    }

    auto runs = [](const char* hex) {
        BmpLayout layout = RunLength();
        layout.Pixels = QByteArray::fromHex(hex);
        return BuildBmp(layout);
    };
    // A run past the right edge is clipped there.
    good("rle run past the right edge", runs("0901 0000 0202 0001"),
         Picture(4, 2, {Palette[2], Palette[2], 0xFFFFFF, 0xFFFFFF, Palette[1], Palette[1], Palette[1], Palette[1]}));
    good("rle delta leaves pixels white", runs("0002 0101 0102 0001"),
         Picture(4, 2, {0xFFFFFF, Palette[2], 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    bad("rle rows past the top", runs("0401 0000 0401 0000 0401 0001"), notValid);
    bad("rle delta past the right edge", runs("0002 0500 0101 0001"), notValid);
    bad("rle delta past the top", runs("0002 0003 0101 0001"), notValid);
    bad("rle delta of 255 both ways", runs("0002 FFFF 0001"), notValid);
    bad("rle literal past the end of the file", runs("0040 0102"), notValid);
    bad("rle without an end mark", runs("0401 0000 0401"), notValid);
    bad("rle run of 255 up the image", runs("FF01 0000 FF01 0000 FF01 0001"), notValid);

    // Run-length files that declare far more than their data paints: refused before anything is
    // allocated, unless the picture is within what any artist draws (256 × 256).
    auto declaring = [](std::int32_t width, std::int32_t height, std::uint32_t compression, const QByteArray& stream) {
        BmpLayout layout = RunLength();
        layout.Width = width;
        layout.Height = height;
        layout.Compression = compression;
        layout.BitCount = compression == 2 ? 4 : 8;
        layout.Pixels = stream;
        return BuildBmp(layout);
    };
    const QString tooLargeForData = QStringLiteral("Bitmap image is too large for its data");
    const QByteArray endMark = QByteArray::fromHex("0001");
    const QByteArray twoRunsAndEnd = QByteArray::fromHex("0401 0000 0402 0001");
    bad("rle 8192 by 8192 from 4 bytes", declaring(8192, 8192, 1, endMark + endMark), tooLargeForData);
    bad("rle 8192 by 8192 without an end mark", declaring(8192, 8192, 1, QByteArray::fromHex("0401 0000")), tooLargeForData);
    bad("rle4 8192 by 8192 from 8 bytes", declaring(8192, 8192, 2, twoRunsAndEnd), tooLargeForData);
    bad("rle 8192 by 8192 top-down", declaring(8192, -8192, 1, twoRunsAndEnd), tooLargeForData);
    bad("rle 257 by 256 from 2 bytes", declaring(257, 256, 1, endMark), tooLargeForData);
    good("rle 256 by 256 from 2 bytes", declaring(256, 256, 1, endMark), Image(256, 256));
    {
        // 600 × 600 written out in full, as an encoder writes it: 255 + 255 + 90 pixels a row.
        QByteArray stream;
        for (int row = 0; row < 600; ++row)
            stream += QByteArray::fromHex(row % 2 ? "FF01 FF01 5A01 0000" : "FF02 FF02 5A02 0000");
        stream += endMark;
        Image picture(600, 600);
        for (int y = 0; y < 600; ++y)
            picture.FillRect({0, y, 600, y + 1}, (599 - y) % 2 ? Palette[1] : Palette[2]);
        good("rle 600 by 600 in full", declaring(600, 600, 1, stream), picture);
    }
    // Runs past the right edge of a one-pixel picture, more of them than a 32-bit x can count
    // (2^31 / 255): the position must stop growing, not wrap.
    {
        const int runs = int((1LL << 31) / 255 + 2);
        const QByteArray pastTheEdge = QByteArray::fromHex("FF00").repeated(runs);
        good("rle 17 MB of runs past the edge", declaring(1, 1, 1, pastTheEdge + endMark), Picture(1, 1, {Palette[0]}));
        good("rle4 17 MB of runs past the edge", declaring(1, 1, 2, QByteArray::fromHex("FF12").repeated(runs) + endMark),
             Picture(1, 1, {Palette[1]}));
        bad("rle 17 MB of runs past the edge, then a delta",
            declaring(1, 1, 1, pastTheEdge + QByteArray::fromHex("0002 0100") + endMark), notValid);
    }

    auto fields = [](std::uint16_t bits, std::vector<std::uint32_t> masks) {
        BmpLayout layout;
        layout.Width = 2;
        layout.Height = 1;
        layout.BitCount = bits;
        layout.Compression = 3;
        layout.Masks = std::move(masks);
        layout.Pixels = PackRows(2, 1, bits, false, [](int x, int) { return x ? 0xFFFFFFFFu : 0u; });
        return BuildBmp(layout);
    };
    good("fields 565", fields(16, {0xF800, 0x07E0, 0x001F}), Picture(2, 1, {0x000000, 0xFFFFFF}));
    bad("fields red mask 0", fields(16, {0, 0x07E0, 0x001F}), notValid);
    bad("fields all masks 0", fields(32, {0, 0, 0}), notValid);
    bad("fields overlapping", fields(16, {0xF800, 0xFFE0, 0x001F}), notValid);
    bad("fields wider than the pixel", fields(16, {0x1F0000, 0x07E0, 0x001F}), notValid);
    bad("fields of 10 bits", fields(32, {0x3FF00000, 0x000FFC00, 0x000003FF}), notValid);
    bad("fields not contiguous", fields(32, {0xF0F, 0xF0, 0xF000}), notValid);
    bad("fields cut off", fields(32, {0xFF0000, 0xFF00, 0xFF}).left(60), notValid);

    auto goodPng = [&](const QString& name, const QByteArray& bytes, const Image& picture) {
        files.push_back({name + ".png", bytes, picture, {}});
    };
    auto badPng = [&](const QString& name, const QByteArray& bytes, const QString& message) {
        files.push_back({name + ".png", bytes, std::nullopt, message});
    };
    const QByteArray png = AlphaPng();
    goodPng("good png with alpha", png, AlphaPngPicture());
    // Short of its 8-byte signature it is not known for a PNG; past it, every length lacks a chunk
    // or the end of one, IEND's included.
    for (int length = 0; length < png.size(); ++length) {
        const QString name = QStringLiteral("cut png at %1").arg(length);
        if (length == 0)
            goodPng(name, {}, Image());
        else
            badPng(name, png.left(length),
                   length < 8 ? QStringLiteral("PNG image is not valid: the file is not a PNG image")
                              : QStringLiteral("PNG image is not valid: the file is cut short"));
    }
    badPng("text named png", QByteArray("head, variant 3\nthe blue one\n"),
           QStringLiteral("PNG image is not valid: the file is not a PNG image"));
    badPng("bitmap named png", trueColour, QStringLiteral("PNG image is not valid: the file is not a PNG image"));
    badPng("png 100000 by 100000", PngDeclaring(png, 100000, 100000),
           QStringLiteral("PNG image is too large (100000 × 100000 pixels)"));
    // More pixels than the image data could fill at deflate's greatest compression (1032 bytes
    // from each): refused before anything is allocated, as run-length bitmaps are.
    badPng("png 8192 by 8192 in 45 bytes", PngHeaderAlone(8192, 8192),
           QStringLiteral("PNG image is too large for its data (8192 × 8192 pixels from 0 bytes)"));
    badPng("png 8192 by 8192 from a few bytes of data", PngDeclaring(png, 8192, 8192),
           QStringLiteral("PNG image is too large for its data (8192 × 8192 pixels from "));
    badPng("png 1 by 1 with no data", PngHeaderAlone(1, 1),
           QStringLiteral("PNG image is too large for its data (1 × 1 pixels from 0 bytes)"));
    // What a file holds besides its picture is never read, whatever its size.
    goodPng("png with a megabyte chunk of its own",
            WithChunkBeforeImageData(png, Chunk("vaRn", QByteArray(1024 * 1024, 'v'))), AlphaPngPicture());
    goodPng("png with a megabyte after its end", png + QByteArray(1024 * 1024, '\0'), AlphaPngPicture());
    badPng("png with a chunk whose name is no name",
           WithChunkBeforeImageData(png, Chunk("v4r!", "damaged")), QStringLiteral("PNG image is not valid: "));
    badPng("png with a chunk no reader knows and must",
           WithChunkBeforeImageData(png, Chunk("VaRn", "must be understood")), QStringLiteral("PNG image is not valid: "));
    // Whole chunks, but image data that ends after the first of the two rows.
    badPng("png whose data ends early",
           WithImageData(png, qCompress(QByteArray(1 + 3 * 4, '\0')).mid(4)),
           QStringLiteral("PNG image is not valid: Not enough image data"));
    return files;
}

} // namespace varnhold::testing
