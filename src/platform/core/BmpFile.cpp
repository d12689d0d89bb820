#include "platform/core/BmpFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/PictureBytes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int CoreHeaderSize = 12;

enum class Compression : quint32 { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// Everything the headers say, checked against the file's length before any pixel is decoded.
struct BmpHeader {
    quint32 HeaderSize = 0;
    qint64 Width = 0;
    qint64 Height = 0; // rows, always positive
    bool TopDown = false;
    int BitCount = 0;
    Compression Packing = Compression::None;
    std::array<quint32, 3> Masks{}; // red, green, blue; set only for bit fields and 16 bits
    qint64 PaletteStart = 0;
    int PaletteEntrySize = 4;
    int PaletteColours = 0;
    qint64 PixelOffset = 0;
    qint64 HeadersEnd = 0; // the file header, the info header, the masks and the palette
};

// The most the headers, the masks and a palette of 256 colours can take: 14 + 124 + 256 × 4.
constexpr qint64 HeadersLength = 2048;

[[noreturn]] void NotValid(const QString& path)
{
    throw Error(FileMessages::NotValid(), path);
}

quint16 U16(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 U32(QByteArrayView bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

int BitsIn(quint32 mask)
{
    int bits = 0;
    for (; mask; mask &= mask - 1)
        ++bits;
    return bits;
}

// Qt decodes a channel correctly only from one run of 1 to 8 bits; anything else comes out black
// or scrambled, so such a file is refused rather than shown in colours it does not hold.
bool MasksAreReadable(const std::array<quint32, 3>& masks, int bitCount)
{
    quint32 seen = 0;
    for (quint32 mask : masks) {
        if (mask == 0 || (seen & mask) != 0 || BitsIn(mask) > 8)
            return false;
        if (bitCount < 32 && (mask >> bitCount) != 0)
            return false;
        const quint32 low = mask & (~mask + 1);
        if (((mask + low) & mask) != 0) // not one contiguous run
            return false;
        seen |= mask;
    }
    return true;
}

// Reads the sizes, depth and packing of the header, of whichever of its kinds it is; planes and
// coloursUsed are what it says of those.
void ReadDimensions(QByteArrayView head, const QString& path, BmpHeader& header, int& planes, quint32& coloursUsed)
{
    if (header.HeaderSize == CoreHeaderSize) {
        header.Width = U16(head, 18);
        header.Height = U16(head, 20);
        planes = U16(head, 22);
        header.BitCount = U16(head, 24);
        // Qt reads the core header's sizes as signed 16-bit numbers.
        if (header.Width > 0x7FFF || header.Height > 0x7FFF)
            NotValid(path);
    } else {
        header.Width = qint32(U32(head, 18));
        header.Height = qint32(U32(head, 22));
        planes = U16(head, 26);
        header.BitCount = U16(head, 28);
        header.Packing = Compression(U32(head, 30));
        coloursUsed = U32(head, 46);
    }
    if (header.Height < 0) {
        header.TopDown = true;
        header.Height = -header.Height;
    }
}

void CheckDepthAndSize(const BmpHeader& header, int planes, const QString& path)
{
    const int bits = header.BitCount;
    const Compression packing = header.Packing;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownPacking = packing == Compression::None || (packing == Compression::Rle8 && bits == 8)
        || (packing == Compression::Rle4 && bits == 4)
        || (packing == Compression::BitFields && (bits == 16 || bits == 32) && header.HeaderSize != 64);
    if (planes != 1 || !knownDepth || !knownPacking)
        NotValid(path);
    if (header.Width <= 0 || header.Height <= 0)
        NotValid(path);
    if (header.Width * header.Height > MaxImagePixels)
        throw Error(QCoreApplication::translate("varnhold::Platform", "Bitmap image is too large (%1 × %2 pixels)")
                        .arg(header.Width)
                        .arg(header.Height),
                    path);
}

// The masks and the palette that follow the header, and where the headers end.
void ReadMasksAndPalette(QByteArrayView head, qint64 size, quint32 coloursUsed, const QString& path, BmpHeader& header)
{
    const quint32 headerSize = header.HeaderSize;
    const int bits = header.BitCount;
    qint64 headersEnd = FileHeaderSize + headerSize;
    if (header.Packing == Compression::BitFields) {
        // A 40-byte header is followed by the three masks; the larger ones hold them at byte 40.
        const qint64 masksAt = FileHeaderSize + InfoHeaderSize;
        if (headerSize == InfoHeaderSize)
            headersEnd += 12;
        if (size < masksAt + 12)
            NotValid(path);
        header.Masks = {U32(head, masksAt), U32(head, masksAt + 4), U32(head, masksAt + 8)};
        if (!MasksAreReadable(header.Masks, bits))
            NotValid(path);
    } else if (bits == 16) {
        header.Masks = {0x7C00, 0x03E0, 0x001F};
    }
    if (bits <= 8) {
        // Qt refuses a palette of more than 256 colours; fewer is fine, missing ones read black.
        const quint32 colours = coloursUsed ? coloursUsed : 1u << bits;
        if (colours > 256)
            NotValid(path);
        header.PaletteColours = int(colours);
        header.PaletteEntrySize = headerSize == CoreHeaderSize ? 3 : 4;
        header.PaletteStart = headersEnd;
        headersEnd += qint64(colours) * header.PaletteEntrySize;
    }
    header.HeadersEnd = headersEnd;
}

// Qt reads pixels from right after the headers when the offset points back into them, and from
// wherever it stands when the offset is past the end: either way not this file's pixels.
void ReadPixelOffset(QByteArrayView head, qint64 size, const QString& path, BmpHeader& header)
{
    header.PixelOffset = U32(head, 10);
    if (header.PixelOffset < header.HeadersEnd || header.PixelOffset >= size)
        NotValid(path);
    if (header.Packing == Compression::None || header.Packing == Compression::BitFields) {
        // Qt fills the rows a short file lacks with whatever the memory held.
        const qint64 rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
        if (header.PixelOffset + rowBytes * header.Height > size)
            NotValid(path);
    }
}

// Reads the headers from head, the file's first bytes (HeadersLength, or all of a shorter file),
// checking every offset and length they give against size, the file's length.
BmpHeader ReadHeader(QByteArrayView head, qint64 size, const QString& path)
{
    if (size < FileHeaderSize + 4)
        NotValid(path);
    BmpHeader header;
    header.HeaderSize = U32(head, FileHeaderSize);
    // 52- and 56-byte headers are refused because Qt refuses them; 64 is OS/2's, read like 40.
    const quint32 headerSize = header.HeaderSize;
    if (headerSize != CoreHeaderSize && headerSize != 40 && headerSize != 64 && headerSize != 108 && headerSize != 124)
        NotValid(path);
    if (size < FileHeaderSize + qint64(headerSize))
        NotValid(path);
    int planes = 0;
    quint32 coloursUsed = 0;
    ReadDimensions(head, path, header, planes, coloursUsed);
    CheckDepthAndSize(header, planes, path);
    ReadMasksAndPalette(head, size, coloursUsed, path, header);
    ReadPixelOffset(head, size, path, header);
    return header;
}

// Qt widens a channel of n < 8 bits by shifting it left, so its brightest value falls short of
// 255 and a 16-bit white is not the key colour; spread each channel over the whole range instead.
void WidenNarrowChannels(Image& image, const BmpHeader& header)
{
    std::array<std::array<quint8, 256>, 3> widen{};
    bool anyNarrow = false;
    for (int channel = 0; channel < 3; ++channel) {
        const int bits = BitsIn(header.Masks[channel]);
        const int top = (1 << bits) - 1;
        for (int value = 0; value < 256; ++value) {
            const int stored = value >> (8 - bits);
            widen[channel][value] = quint8((stored * 255 + top / 2) / top);
        }
        anyNarrow = anyNarrow || bits < 8;
    }
    if (!anyNarrow)
        return;
    for (int y = 0; y < image.Height(); ++y) {
        std::uint32_t* line = image.ScanLine(y);
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t p = line[x];
            line[x] = 0xFF000000u | (widen[0][(p >> 16) & 0xFF] << 16) | (widen[1][(p >> 8) & 0xFF] << 8)
                | widen[2][p & 0xFF];
        }
    }
}

// A run-length stream paints at most 255 pixels for every two of its bytes, and the encoders
// artists use write every row out in full, so their files never hold more pixels than that.
// Whatever else a file declares is white left by an early end mark or a skip, and a picture
// larger than the bound (and than any part or background an artist draws, 256 × 256) is refused
// before anything is allocated for it: otherwise a 60-byte file could make us fill 256 MiB.
constexpr qint64 RunLengthPixelsPerByte = 128;
constexpr qint64 RunLengthFreePixels = 256 * 256;

// A run-length stream read a window at a time, however long it is: a stream may legitimately run
// on long past its picture (runs past the right edge are clipped), and what it costs to hold is
// one window.
class StreamWindow {
public:
    explicit StreamWindow(const PictureFile& file) : file_(file) {}

    // The count bytes at offset (count at most a few hundred), or nullptr when the file ends
    // before them.
    const uchar* At(qint64 offset, qint64 count)
    {
        if (offset < start_ || offset + count > start_ + view_.size()) {
            // Never past the file's end: a stream inside the bytes read on opening is not read again.
            view_ = file_.Peek(offset, std::max(count, std::min(WindowLength, file_.Size() - offset)), scratch_);
            start_ = offset;
            if (view_.size() < count)
                return nullptr;
        }
        return reinterpret_cast<const uchar*>(view_.constData()) + (offset - start_);
    }

private:
    static constexpr qint64 WindowLength = 1024 * 1024;
    const PictureFile& file_;
    QByteArray scratch_;
    QByteArrayView view_;
    qint64 start_ = 0;
};

// Walks a run-length stream, checking it, and hands every pixel that lands inside the image to
// paint(x, row, colourIndex), row counted in file order. Pixels above the last row, a delta
// leaving the image or a stream that ends without its end-of-bitmap mark make the file invalid.
// A run past the right edge is clipped, as every decoder does (RLE4 writers pad odd widths that
// way); x is kept in 64 bits and stops growing one past the edge, so no run count can overflow it.
template <typename Paint>
void WalkRunLength(const PictureFile& file, const BmpHeader& header, Paint paint)
{
    const QString& path = file.Path();
    const qint64 width = header.Width;
    const qint64 height = header.Height;
    const bool fourBits = header.Packing == Compression::Rle4;
    StreamWindow stream(file);
    qint64 at = header.PixelOffset;
    qint64 x = 0;
    qint64 row = 0;
    auto pixelOf = [&](uchar byte, qint64 i) { return fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte; };
    auto advance = [&](qint64 pixels) { x = std::min(x + pixels, width + 1); };
    auto need = [&](qint64 count) {
        const uchar* bytes = stream.At(at, count);
        if (!bytes)
            NotValid(path);
        return bytes;
    };
    while (true) {
        const uchar* pair = need(2);
        const int count = pair[0];
        const uchar value = pair[1];
        at += 2;
        if (count > 0) {
            if (row >= height)
                NotValid(path);
            const qint64 inside = std::clamp<qint64>(width - x, 0, count);
            for (qint64 i = 0; i < inside; ++i)
                paint(x + i, row, pixelOf(value, i));
            advance(count);
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            const uchar* delta = need(2);
            x += delta[0];
            row += delta[1];
            at += 2;
            if (x > width || row >= height)
                NotValid(path);
        } else {
            const qint64 stored = fourBits ? (value + 1) / 2 : value;
            const qint64 padded = (stored + 1) & ~qint64(1);
            const uchar* literal = need(padded);
            if (row >= height)
                NotValid(path);
            const qint64 inside = std::clamp<qint64>(width - x, 0, value);
            for (qint64 i = 0; i < inside; ++i)
                paint(x + i, row, pixelOf(literal[fourBits ? i / 2 : i], i));
            advance(value);
            at += padded;
        }
    }
}

// Qt's run-length decoder leaves the pixels a stream skips (by a delta or an early end of line)
// uninitialised, so these files are decoded here. Skipped pixels are white: left untouched, as
// Windows draws them, they show the ground. The stream is checked in a first walk that allocates
// nothing, so a broken file costs no picture at all.
Image DecodeRunLength(const PictureFile& file, QByteArrayView head, const BmpHeader& header)
{
    const QString& path = file.Path();
    const qint64 streamBytes = file.Size() - header.PixelOffset;
    if (header.Width * header.Height > std::max(RunLengthFreePixels, streamBytes * RunLengthPixelsPerByte))
        throw Error(QCoreApplication::translate("varnhold::Platform",
                                                "Bitmap image is too large for its data (%1 × %2 pixels from %3 bytes)")
                        .arg(header.Width)
                        .arg(header.Height)
                        .arg(streamBytes),
                    path);
    WalkRunLength(file, header, [](qint64, qint64, int) {});

    std::array<std::uint32_t, 256> palette;
    palette.fill(0xFF000000u);
    for (int i = 0; i < header.PaletteColours; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(head.constData()) + header.PaletteStart
            + qint64(i) * header.PaletteEntrySize;
        palette[i] = 0xFF000000u | std::uint32_t(entry[2]) << 16 | std::uint32_t(entry[1]) << 8 | entry[0];
    }
    const int height = int(header.Height);
    Image image(int(header.Width), height, KeyColour);
    WalkRunLength(file, header, [&](qint64 x, qint64 row, int index) {
        image.ScanLine(header.TopDown ? int(row) : height - 1 - int(row))[x] = palette[index];
    });
    return image;
}

// Nearly every variant an artist draws is a plain 24- or 32-bit file. Its rows are copied here
// directly: a Qt image reader per file costs more than the decoding itself when a library holds
// thousands of small bitmaps. The headers have been checked against the file's length already.
//
// The fourth byte of a 32-bit pixel is unused in most files, all 0 or all 255. Editors that keep
// transparency write it as alpha: when it holds anything else, a pixel of alpha 0 is transparent
// too, besides white.
void CopyDirectColour(const QByteArray& bytes, const BmpHeader& header, Image& target, int left, int top)
{
    const int width = int(header.Width);
    const int height = int(header.Height);
    const int bytesPerPixel = header.BitCount / 8;
    const qint64 rowBytes = (header.Width * header.BitCount + 31) / 32 * 4;
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + header.PixelOffset;
    bool alphaUsed = false;
    if (bytesPerPixel == 4) {
        bool seenZero = false;
        bool seenOther = false;
        for (int row = 0; row < height && !alphaUsed; ++row) {
            const uchar* from = pixels + rowBytes * row;
            for (int x = 0; x < width; ++x, from += 4) {
                seenZero = seenZero || from[3] == 0;
                seenOther = seenOther || from[3] != 0;
            }
            alphaUsed = seenZero && seenOther;
        }
        // Not all 0, not all 255: some 0 and some other value, or values between.
        if (!alphaUsed && seenOther) {
            for (int row = 0; row < height && !alphaUsed; ++row) {
                const uchar* from = pixels + rowBytes * row;
                for (int x = 0; x < width && !alphaUsed; ++x, from += 4)
                    alphaUsed = from[3] != 255;
            }
        }
    }
    for (int row = 0; row < height; ++row) {
        const uchar* from = pixels + rowBytes * row;
        std::uint32_t* to = target.ScanLine(top + (header.TopDown ? row : height - 1 - row)) + left;
        if (alphaUsed) {
            for (int x = 0; x < width; ++x, from += bytesPerPixel)
                to[x] = from[3] == 0 ? KeyPixel
                                     : 0xFF000000u | std::uint32_t(from[2]) << 16 | std::uint32_t(from[1]) << 8 | from[0];
            continue;
        }
        // Blue, green and red in one little-endian load of four bytes, the fourth (the next
        // pixel's blue, or an unused byte) dropped; the row's last pixel byte by byte, as the
        // four bytes past its start may lie past the file's. A library of 11,000 small pictures
        // spent a fifth of its loading here, a byte at a time.
        int x = 0;
        for (; x + 1 < width; ++x, from += bytesPerPixel)
            to[x] = 0xFF000000u | (qFromLittleEndian<quint32>(from) & 0xFFFFFFu);
        for (; x < width; ++x, from += bytesPerPixel)
            to[x] = 0xFF000000u | std::uint32_t(from[2]) << 16 | std::uint32_t(from[1]) << 8 | from[0];
    }
}

Image DecodeDirectColour(const QByteArray& bytes, const BmpHeader& header)
{
    Image image(int(header.Width), int(header.Height));
    CopyDirectColour(bytes, header, image, 0, 0);
    return image;
}

bool IsDirectColour(const BmpHeader& header)
{
    return header.Packing == Compression::None && (header.BitCount == 24 || header.BitCount == 32);
}

// The checks every decoding starts with, on head, the file's first bytes; none for an empty file,
// which is an empty picture.
std::optional<BmpHeader> CheckedHeader(const PictureFile& file, QByteArrayView head)
{
    if (file.Size() == 0)
        return std::nullopt;
    if (head.size() < FileHeaderSize)
        throw Error(FileMessages::StreamRead(), file.Path());
    if (head[0] != 'B' || head[1] != 'M')
        NotValid(file.Path());
    return ReadHeader(head, file.Size(), file.Path());
}

// Between the headers and the pixels writers leave a few bytes at most; a larger gap is left
// out of what is read, so that a file's size never decides what reading it costs.
constexpr qint64 GapKept = 1024;

// What of the file an uncompressed picture needs, laid out as a bitmap file: the headers, masks
// and palette, then the rows, without whatever the file holds between or after them. header is
// made to say where the rows now begin.
QByteArray NeededBytes(const PictureFile& file, QByteArrayView head, BmpHeader& header)
{
    const qint64 rowsLength = (header.Width * header.BitCount + 31) / 32 * 4 * header.Height;
    QByteArray bytes;
    if (header.PixelOffset - header.HeadersEnd <= GapKept) {
        bytes = file.Read(0, header.PixelOffset + rowsLength);
    } else {
        bytes = head.first(header.HeadersEnd).toByteArray() + file.Read(header.PixelOffset, rowsLength);
        header.PixelOffset = header.HeadersEnd;
        qToLittleEndian<quint32>(quint32(header.PixelOffset), bytes.data() + 10);
    }
    // Shorter when the file was cut short since its headers were read (an editor saving over it).
    if (bytes.size() < header.PixelOffset + rowsLength)
        NotValid(file.Path());
    return bytes;
}

// A 32-bit picture with an alpha mask whose alpha is used (neither all 0 nor all 255): its
// pixels of alpha 0 become transparent.
void KeyTransparentPixels(const QImage& argb, Image& image)
{
    bool anyZero = false;
    bool anyBelowOpaque = false;
    bool anyAboveZero = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            anyZero = anyZero || qAlpha(line[x]) == 0;
            anyBelowOpaque = anyBelowOpaque || qAlpha(line[x]) != 255;
            anyAboveZero = anyAboveZero || qAlpha(line[x]) != 0;
        }
    }
    if (!anyZero || !anyBelowOpaque || !anyAboveZero)
        return;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) == 0)
                image.ScanLine(y)[x] = KeyPixel;
    }
}

Image DecodeWithQt(const QByteArray& bytes, const BmpHeader& header, const QString& path)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoTransform(false);
    // Our own bound was checked above; Qt's (256 MB) must not refuse a picture right at it.
    reader.setAllocationLimit(int((MaxImagePixels * 4 >> 20) + 1));
    QImage decoded;
    if (!reader.read(&decoded) || decoded.isNull() || decoded.width() != header.Width
        || decoded.height() != header.Height)
        NotValid(path);
    Image image = Image::FromQImage(decoded);
    if (header.BitCount == 16 || header.Packing == Compression::BitFields)
        WidenNarrowChannels(image, header);
    if (header.BitCount == 32 && decoded.hasAlphaChannel())
        KeyTransparentPixels(decoded.convertToFormat(QImage::Format_ARGB32), image);
    return image;
}

} // namespace

Image DecodeBmp(const PictureFile& file)
{
    QByteArray scratch;
    const QByteArrayView head = file.Peek(0, HeadersLength, scratch);
    std::optional<BmpHeader> checked = CheckedHeader(file, head);
    if (!checked)
        return {};
    BmpHeader& header = *checked;
    if (header.Packing == Compression::Rle8 || header.Packing == Compression::Rle4)
        return DecodeRunLength(file, head, header);
    const QByteArray bytes = NeededBytes(file, head, header);
    if (IsDirectColour(header))
        return DecodeDirectColour(bytes, header);
    return DecodeWithQt(bytes, header, file.Path());
}

Image DecodeBmp(const QByteArray& bytes, const QString& path)
{
    return DecodeBmp(PictureFile(bytes, path));
}

BmpShape ReadBmpShape(const PictureFile& file)
{
    QByteArray scratch;
    const std::optional<BmpHeader> header = CheckedHeader(file, file.Peek(0, HeadersLength, scratch));
    if (!header)
        return {};
    return {int(header->Width), int(header->Height), IsDirectColour(*header)};
}

QByteArray ReadDirectBmp(const PictureFile& file)
{
    QByteArray scratch;
    const QByteArrayView head = file.Peek(0, HeadersLength, scratch);
    std::optional<BmpHeader> header = CheckedHeader(file, head);
    if (!header || !IsDirectColour(*header))
        NotValid(file.Path());
    return NeededBytes(file, head, *header);
}

void CopyBmpPixels(const QByteArray& bytes, Image& target, int left, int top)
{
    CopyDirectColour(bytes, ReadHeader(bytes, bytes.size(), {}), target, left, top);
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

} // namespace varnhold
