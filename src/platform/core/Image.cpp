#include "platform/core/Image.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varnhold {
namespace {

constexpr std::uint32_t OpaqueAlpha = 0xFF000000u;

// Intersects a draw of a width×height source at (x, y) with a target; 64-bit so that placements
// far off the image (a part nudged a long way) cannot overflow.
struct Clip {
    // SourceX and SourceY count from the corner of the piece being drawn, not from the corner of
    // its image.
    int SourceX, SourceY, TargetX, TargetY, Width, Height;
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// A 10×4 source at (-3, 2) on an 8×5 target spans columns 0 to 7 and rows 2 to 5, right and bottom
// exclusive, which gives {3, 0, 0, 2, 7, 3}: three source columns are skipped and 7×3 pixels
// remain.
Clip ClipDraw(long long x, long long y, int width, int height, int targetWidth, int targetHeight)
{
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(x + width, targetWidth);
    const long long bottom = std::min<long long>(y + height, targetHeight);
    if (right <= left || bottom <= top)
        return {0, 0, 0, 0, 0, 0};
    return {int(left - x), int(top - y), int(left), int(top), int(right - left), int(bottom - top)};
}

// Hands each row of sourceRect, drawn with its corner at (x, y) and clipped to both images, to
// drawRow(from, to, width). Row addresses are taken once: strips are built from thousands of
// small copies and the composer draws eleven pieces on every click, and a call into Qt for every
// row costs more than the drawing.
template <typename DrawRow>
void ForEachClippedRow(QImage& target, const QImage& source, int x, int y, const Rect& sourceRect, DrawRow drawRow)
{
    const Rect from{std::max(sourceRect.Left, 0), std::max(sourceRect.Top, 0),
                    std::min(sourceRect.Right, source.width()), std::min(sourceRect.Bottom, source.height())};
    if (from.IsEmpty())
        return;
    // Trimming the left or top of sourceRect moves the drawing by as much, so the remaining pixels
    // land where they would have: with Left = -2 and x = 5, source column 0 goes to target column
    // 7.
    const Clip clip = ClipDraw(static_cast<long long>(x) + (from.Left - sourceRect.Left),
                               static_cast<long long>(y) + (from.Top - sourceRect.Top), from.Width(),
                               from.Height(), target.width(), target.height());
    if (clip.IsEmpty())
        return;
    const qsizetype fromStride = source.bytesPerLine();
    const qsizetype toStride = target.bytesPerLine();
    const uchar* fromRow = source.constBits() + (from.Top + clip.SourceY) * fromStride
                         + sizeof(std::uint32_t) * (from.Left + clip.SourceX);
    // bits() detaches the target from any QImage that shares its pixels, so the writes stay
    // private; the source is read through constBits(), which never copies.
    uchar* toRow = target.bits() + clip.TargetY * toStride + sizeof(std::uint32_t) * clip.TargetX;
    for (int row = 0; row < clip.Height; ++row, fromRow += fromStride, toRow += toStride)
        drawRow(reinterpret_cast<const std::uint32_t*>(fromRow), reinterpret_cast<std::uint32_t*>(toRow), clip.Width);
}

// Draws the pixels of from that are not the key over to. Most of a piece is the key around its
// figure, and an animated cast draws eleven pieces into every frame of every candidate it judges:
// four pixels are compared at once, and four keyed ones leave the target as it was untouched.
void DrawKeyedRow(const std::uint32_t* from, std::uint32_t* to, int width)
{
    int column = 0;
#if defined(__SSE2__)
    const __m128i key = _mm_set1_epi32(static_cast<int>(KeyPixel));
    for (; column + 4 <= width; column += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + column));
        const __m128i keyed = _mm_cmpeq_epi32(source, key);
        if (_mm_movemask_epi8(keyed) == 0xFFFF)
            continue;
        auto* target = reinterpret_cast<__m128i*>(to + column);
        const __m128i under = _mm_loadu_si128(target);
        _mm_storeu_si128(target, _mm_or_si128(_mm_and_si128(keyed, under), _mm_andnot_si128(keyed, source)));
    }
#endif
    for (; column < width; ++column)
        to[column] = IsKeyPixel(from[column]) ? to[column] : from[column];
}

// ANDs all pixels together, so one alpha byte short of 0xFF shows in the result: 0xFF & 0xFE
// leaves 0xFE, and the answer is false.
bool IsOpaque(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const qsizetype stride = image.bytesPerLine();
    const uchar* bits = image.constBits();
    std::uint32_t all = OpaqueAlpha;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(bits + y * stride);
        for (int x = 0; x < width; ++x)
            all &= line[x];
    }
    return (all & OpaqueAlpha) == OpaqueAlpha;
}

} // namespace

Image::Image(int width, int height, Rgb fill)
{
    SetSize(width, height);
    if ((fill & 0xFFFFFF) != KeyColour) // SetSize has already made it white
        FillRect(Bounds(), fill);
}

// Format and pixel values are taken on trust from the caller. FromQImage would not do here, as
// setting every alpha byte turns VisibleWhite into KeyPixel.
Image Image::FromHeldPixels(const QImage& rgb32)
{
    Image result;
    result.image_ = rgb32;
    return result;
}

Image Image::FromQImage(const QImage& image)
{
    Image result;
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return result;
    if (image.format() == QImage::Format_RGB32 && IsOpaque(image)) {
        // What the BMP decoder hands over for 24-bit files: share it rather than copy it.
        result.image_ = image;
        return result;
    }
    if (image.format() == QImage::Format_ARGB32 || image.format() == QImage::Format_RGB32) {
        // Same bytes as RGB32: take the colour channels as stored, whatever the alpha said.
        result.image_ = image.copy();
        result.image_.reinterpretAsFormat(QImage::Format_RGB32);
    } else {
        // Going through ARGB32 undoes premultiplied colour before the alpha is overwritten.
        QImage converted = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                         : QImage::Format_RGB32);
        converted.reinterpretAsFormat(QImage::Format_RGB32);
        result.image_ = std::move(converted);
    }
    // IsKeyPixel compares all 32 bits, so each alpha byte must be 0xFF: a half-transparent white
    // 0x80FFFFFF becomes the key here.
    for (int y = 0; y < result.Height(); ++y) {
        std::uint32_t* line = result.ScanLine(y);
        for (int x = 0; x < result.Width(); ++x)
            line[x] |= OpaqueAlpha;
    }
    return result;
}

void Image::SetSize(int width, int height)
{
    // One side of zero or less empties both: SetSize(5, 0) leaves a width of 0 too.
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(QColor(0xFF, 0xFF, 0xFF));
}

void Image::FillRect(const Rect& rect, Rgb colour)
{
    const Clip clip = ClipDraw(rect.Left, rect.Top, rect.Width(), rect.Height(), Width(), Height());
    if (clip.IsEmpty())
        return;
    // White filled in this way is KeyPixel, never VisibleWhite.
    const std::uint32_t value = OpaqueAlpha | (colour & 0xFFFFFF);
    for (int y = clip.TargetY; y < clip.TargetY + clip.Height; ++y)
        std::fill_n(ScanLine(y) + clip.TargetX, clip.Width, value);
}

Rgb Image::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0;
    // Both whites read as 0xFFFFFF, so passing a pixel through Pixel and SetPixel turns
    // VisibleWhite into the key.
    return ScanLine(y)[x] & 0xFFFFFF;
}

void Image::SetPixel(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    ScanLine(y)[x] = OpaqueAlpha | (colour & 0xFFFFFF);
}

void Image::CopyRect(int x, int y, const Image& source, const Rect& sourceRect)
{
    ForEachClippedRow(image_, source.image_, x, y, sourceRect,
                      [](const std::uint32_t* from, std::uint32_t* to, int width) {
                          std::memcpy(to, from, sizeof(std::uint32_t) * width);
                      });
}

void Image::Draw(int x, int y, const Image& source)
{
    CopyRect(x, y, source, source.Bounds());
}

void Image::DrawKeyed(int x, int y, const Image& source)
{
    DrawKeyed(x, y, source, source.Bounds());
}

void Image::DrawKeyed(int x, int y, const Image& source, const Rect& sourceRect)
{
    ForEachClippedRow(image_, source.image_, x, y, sourceRect, DrawKeyedRow);
}

QImage Image::ToKeyedQImage() const
{
    if (IsEmpty())
        return {};
    QImage keyed(Width(), Height(), QImage::Format_ARGB32);
    for (int y = 0; y < Height(); ++y) {
        const std::uint32_t* from = ScanLine(y);
        auto* to = reinterpret_cast<std::uint32_t*>(keyed.scanLine(y));
        // VisibleWhite, 0xFEFFFFFF, becomes fully opaque white here; only the key becomes 0.
        for (int x = 0; x < Width(); ++x)
            to[x] = IsKeyPixel(from[x]) ? 0u : (from[x] | OpaqueAlpha);
    }
    return keyed;
}

bool operator==(const Image& a, const Image& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return a.IsEmpty() == b.IsEmpty();
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    // Whole words are compared, so images that look alike differ where one holds VisibleWhite and
    // the other KeyPixel.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x])
                return false;
    return true;
}

} // namespace varnhold
