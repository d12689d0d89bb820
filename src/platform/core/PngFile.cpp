#include "platform/core/PngFile.h"

#include "platform/core/Error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QtEndian>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace varnhold {
namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);

[[noreturn]] void NotValid(const QString& path, const QString& fault)
{
    throw Error(QCoreApplication::translate("varnhold::Platform", "PNG image is not valid: %1").arg(fault), path);
}

quint32 BigEndian32(QByteArrayView bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Deflate, the compression of a PNG's image data, codes a repeat of at most 258 bytes in no less
// than two bits: no stream of n bytes inflates to more than 1032 × n.
constexpr qint64 MostInflatedPerByte = 1032;

// A run of the file handed to libpng as it stands: whole chunks (length, type, data, checksum),
// or the signature.
struct Span {
    qint64 Offset = 0;
    qint64 Length = 0;
};

// What a walk over a PNG's chunks found: its header's fields, how many bytes of image data it
// holds, and the chunks its picture needs, in file order.
struct PngLayout {
    PngShape Shape;
    qint64 ImageDataBytes = 0;
    std::vector<Span> Kept;
};

// The chunks the decoder reads: every critical one (a name beginning with a capital letter;
// libpng refuses one it does not know, as it must), the transparency the picture's colours may
// need, and any whose name is no name at all, for libpng to refuse the file as damaged. Every
// other chunk (text, colour profiles, an editor's own data of any size) is skipped unread.
bool IsKept(QByteArrayView type)
{
    const bool named = std::all_of(type.begin(), type.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return !named || (type[0] & 0x20) == 0 || type == QByteArrayView("tRNS");
}

// The bits one pixel takes in the file, for the colour type and bit depth its header gives.
int BitsPerPixel(int colourType, int bitDepth)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_RGB:
        return 3 * bitDepth;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2 * bitDepth;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4 * bitDepth;
    default: // grey and palette; anything else libpng refuses on reading the header
        return bitDepth;
    }
}

// Walks the chunks up to IEND reading their headers alone: a file cut short anywhere is told as
// such, where a decoder would give what it had read and a warning, and a chunk of any size costs
// one small read.
PngLayout WalkChunks(const PictureFile& file)
{
    const QString& path = file.Path();
    const qint64 size = file.Size();
    PngLayout layout;
    layout.Kept.push_back({0, Signature.size()});
    QByteArray scratch;
    qint64 at = Signature.size();
    bool first = true;
    while (true) {
        if (size - at < 12)
            NotValid(path, QCoreApplication::translate("varnhold::Platform", "the file is cut short"));
        const QByteArrayView header = file.Peek(at, 8, scratch);
        if (header.size() < 8)
            NotValid(path, QCoreApplication::translate("varnhold::Platform", "the file is cut short"));
        const qint64 length = BigEndian32(header, 0);
        const QByteArrayView type = header.sliced(4, 4);
        if (first && type != QByteArrayView("IHDR"))
            NotValid(path, QCoreApplication::translate("varnhold::Platform", "it does not begin with its header"));
        first = false;
        if (length > size - at - 12)
            NotValid(path, QCoreApplication::translate("varnhold::Platform", "the file is cut short"));
        const bool end = type == QByteArrayView("IEND");
        if (end || IsKept(type)) {
            Span& last = layout.Kept.back();
            if (last.Offset + last.Length == at)
                last.Length += 12 + length; // one read for a run of chunks
            else
                layout.Kept.push_back({at, 12 + length});
        }
        if (end)
            return layout;
        if (type == QByteArrayView("IDAT"))
            layout.ImageDataBytes += length;
        at += 12 + length;
    }
}

// The file's layout, its declared size checked against the bound on every picture and against
// what its image data could fill; 0 × 0 for an empty file. Nothing is decoded.
PngLayout ReadLayout(const PictureFile& file)
{
    const QString& path = file.Path();
    if (file.Size() == 0)
        return {};
    QByteArray scratch;
    if (file.Peek(0, Signature.size(), scratch) != QByteArrayView(Signature))
        NotValid(path, QCoreApplication::translate("varnhold::Platform", "the file is not a PNG image"));
    PngLayout layout = WalkChunks(file);
    // The walk found a whole header chunk and IEND after it: the header's fields are there.
    const QByteArrayView header = file.Peek(16, 10, scratch);
    const long long width = BigEndian32(header, 0);
    const long long height = BigEndian32(header, 4);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        NotValid(
            path,
            QCoreApplication::translate("varnhold::Platform", "its size is %1 × %2 pixels").arg(width).arg(height));
    if (width * height > MaxImagePixels)
        throw Error(QCoreApplication::translate("varnhold::Platform", "PNG image is too large (%1 × %2 pixels)")
                        .arg(width)
                        .arg(height),
                    path);
    // A picture whose data could not fill it even at deflate's greatest compression is refused
    // before anything is allocated for it, as a bitmap's run-length data is: a few bytes
    // declaring 8192 × 8192 would otherwise cost a picture of 256 MiB.
    const long long pixelBytes = (width * height * BitsPerPixel(uchar(header[9]), uchar(header[8])) + 7) / 8;
    if (pixelBytes > MostInflatedPerByte * layout.ImageDataBytes)
        throw Error(QCoreApplication::translate("varnhold::Platform",
                                                "PNG image is too large for its data (%1 × %2 pixels from %3 bytes)")
                        .arg(width)
                        .arg(height)
                        .arg(layout.ImageDataBytes),
                    path);
    layout.Shape = {int(width), int(height)};
    return layout;
}

constexpr std::size_t FailureLength = 256;

// The kept chunks handed to libpng as one stream, read a piece at a time as it asks.
class ChunkFeed {
public:
    ChunkFeed(const PictureFile& file, const std::vector<Span>& spans) : file_(file), spans_(spans) {}

    // Copies the next length bytes to out; a message when they cannot be had. Never throws:
    // called from inside libpng, which an exception must not cross.
    const char* Copy(unsigned char* out, std::size_t length) noexcept
    {
        try {
            while (length > 0) {
                if (used_ == piece_.size() && !nextPiece())
                    return QT_TRANSLATE_NOOP("varnhold::Platform", "the file is cut short");
                const std::size_t n = std::min<std::size_t>(length, std::size_t(piece_.size() - used_));
                std::memcpy(out, piece_.constData() + used_, n);
                out += n;
                length -= n;
                used_ += qsizetype(n);
            }
            return nullptr;
        } catch (const std::bad_alloc&) {
            return QT_TRANSLATE_NOOP("varnhold::Platform", "out of memory");
        } catch (...) {
            return QT_TRANSLATE_NOOP("varnhold::Platform", "the file cannot be read");
        }
    }

private:
    static constexpr qint64 PieceLength = 64 * 1024;

    bool nextPiece()
    {
        while (span_ < spans_.size() && within_ == spans_[span_].Length) {
            ++span_;
            within_ = 0;
        }
        if (span_ == spans_.size())
            return false;
        const Span& span = spans_[span_];
        piece_ = file_.Peek(span.Offset + within_, std::min(PieceLength, span.Length - within_), scratch_);
        used_ = 0;
        within_ += piece_.size();
        return !piece_.isEmpty();
    }

    const PictureFile& file_;
    const std::vector<Span>& spans_;
    std::size_t span_ = 0;
    qint64 within_ = 0;
    QByteArray scratch_;
    QByteArrayView piece_;
    qsizetype used_ = 0;
};

void ReadFromFeed(png_structp png, png_bytep out, std::size_t length)
{
    if (const char* fault = static_cast<ChunkFeed*>(png_get_io_ptr(png))->Copy(out, length))
        png_error(png, fault);
}

[[noreturn]] void KeepFailure(png_structp png, png_const_charp message)
{
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), FailureLength, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Where decoded rows go: one after the other in memory that grows as they come, so that a file
// whose data ends early costs no more than the rows it held; or, to check a file alone, the same
// single row again and again. Plain memory, for libpng's long jumps to leave behind.
struct RowStore {
    bool Keep = true;
    unsigned char* Data = nullptr;
    std::size_t Used = 0;
    std::size_t Capacity = 0;
    std::size_t Total = 0; // every row of every pass
};

// Room for a row of rowBytes after those stored; nullptr when there is no memory for it.
unsigned char* NextRow(RowStore& store, std::size_t rowBytes)
{
    if (!store.Keep) {
        if (!store.Data)
            store.Data = static_cast<unsigned char*>(std::malloc(rowBytes));
        return store.Data;
    }
    if (store.Used + rowBytes > store.Capacity) {
        const std::size_t first = std::max<std::size_t>(64 * 1024, rowBytes);
        const std::size_t capacity = std::min(store.Total, std::max(store.Capacity * 2, first));
        auto* grown = static_cast<unsigned char*>(std::realloc(store.Data, capacity));
        if (!grown)
            return nullptr;
        store.Data = grown;
        store.Capacity = capacity;
    }
    unsigned char* row = store.Data + store.Used;
    store.Used += rowBytes;
    return row;
}

// Transparency is alpha 0 alone: pixel art has no partial alpha, so any other is drawn in its
// colour, and white that is drawn must not be taken for the key.
void KeyTransparency(std::uint32_t* row, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint32_t pixel = row[x];
        if (pixel >> 24 == 0)
            row[x] = KeyPixel;
        else if ((pixel & 0xFFFFFF) == KeyColour)
            row[x] = VisibleWhite;
        else
            row[x] = 0xFF000000u | pixel;
    }
}

// Decodes every row as 8-bit colour with alpha, one 32-bit pixel 0xAARRGGBB in the machine's
// order, whatever the file's colour type and depth, into store: row after row, pass after pass
// for an interlaced file, each pass's rows as narrow as the pass. No gamma or colour space is
// applied, so every colour comes out as the file holds it. libpng reports an error by a long jump
// back in here, so this function holds nothing that would need destroying: false, with failure
// filled.
bool ReadPngRows(ChunkFeed& feed, PngShape shape, RowStore& store, bool& interlaced, char* failure)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, KeepFailure, IgnoreWarning);
    if (!png) {
        std::snprintf(failure, FailureLength, QT_TRANSLATE_NOOP("varnhold::Platform", "out of memory"));
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        std::snprintf(failure, FailureLength, QT_TRANSLATE_NOOP("varnhold::Platform", "out of memory"));
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &feed, ReadFromFeed);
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
    png_read_update_info(png, info);
    if (png_get_image_width(png, info) != png_uint_32(shape.Width)
        || png_get_image_height(png, info) != png_uint_32(shape.Height)
        || png_get_rowbytes(png, info) != std::size_t(shape.Width) * 4)
        png_error(png, QT_TRANSLATE_NOOP("varnhold::Platform", "its header cannot be read as it is written"));
    // The passes are read as libpng gives them, each row as narrow as its pass: laid out into
    // the picture only once all have come, so that memory follows the data that came.
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const int passes = interlaced ? 7 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(png_uint_32(shape.Width), pass) : png_uint_32(shape.Width);
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(png_uint_32(shape.Height), pass) : png_uint_32(shape.Height);
        if (columns == 0 || rows == 0)
            continue; // libpng skips a pass without pixels
        for (png_uint_32 row = 0; row < rows; ++row) {
            unsigned char* to = NextRow(store, std::size_t(columns) * 4);
            if (!to)
                png_error(png, QT_TRANSLATE_NOOP("varnhold::Platform", "out of memory"));
            png_read_row(png, to, nullptr);
            KeyTransparency(reinterpret_cast<std::uint32_t*>(to), columns);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void FreeRows(void* data)
{
    std::free(data);
}

// The picture from the rows of an interlaced file, pass after pass.
Image Deinterlace(const unsigned char* rows, PngShape shape)
{
    Image image(shape.Width, shape.Height);
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(rows);
    for (int pass = 0; pass < 7; ++pass) {
        const png_uint_32 columns = PNG_PASS_COLS(png_uint_32(shape.Width), pass);
        const png_uint_32 passRows = PNG_PASS_ROWS(png_uint_32(shape.Height), pass);
        if (columns == 0 || passRows == 0)
            continue;
        for (png_uint_32 row = 0; row < passRows; ++row) {
            std::uint32_t* to = image.ScanLine(int(PNG_ROW_FROM_PASS_ROW(row, pass)));
            for (png_uint_32 column = 0; column < columns; ++column)
                to[PNG_COL_FROM_PASS_COL(column, pass)] = *pixel++;
        }
    }
    return image;
}

// Decodes the file into its picture, or, keep false, only checks that it decodes.
Image Decode(const PictureFile& file, bool keep)
{
    const PngLayout layout = ReadLayout(file);
    const PngShape shape = layout.Shape;
    if (shape.Width == 0)
        return {};
    ChunkFeed feed(file, layout.Kept);
    RowStore store;
    store.Keep = keep;
    store.Total = std::size_t(shape.Width) * std::size_t(shape.Height) * 4;
    bool interlaced = false;
    char failure[FailureLength] = {};
    if (!ReadPngRows(feed, shape, store, interlaced, failure)) {
        std::free(store.Data);
        NotValid(file.Path(), QCoreApplication::translate("varnhold::Platform", failure));
    }
    if (!keep || interlaced) {
        Image image = keep ? Deinterlace(store.Data, shape) : Image();
        std::free(store.Data);
        return image;
    }
    // The rows as they came are the picture: handed to the image, not copied.
    const QImage rows(store.Data, shape.Width, shape.Height, qsizetype(shape.Width) * 4, QImage::Format_RGB32,
                      FreeRows, store.Data);
    return Image::FromHeldPixels(rows);
}

} // namespace

PngShape ReadPngShape(const PictureFile& file)
{
    return ReadLayout(file).Shape;
}

Image DecodePng(const PictureFile& file)
{
    return Decode(file, true);
}

Image DecodePng(const QByteArray& bytes, const QString& path)
{
    return DecodePng(PictureFile(bytes, path));
}

void CheckPngDecodes(const PictureFile& file)
{
    Decode(file, false);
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
        throw Error(
            QCoreApplication::translate("varnhold::Platform", "Cannot encode PNG image: %1").arg(writer.errorString()));
    return bytes;
}

} // namespace varnhold
