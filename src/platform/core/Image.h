#pragma once

#include "platform/core/Rect.h"

#include <QImage>

#include <cstdint>

namespace varnhold {

// A 24-bit RGB colour, 0xRRGGBB. Alpha never takes part in a comparison.
using Rgb = std::uint32_t;

// Pure white: the transparent colour of every keyed drawing and the ground of strips and tile.
constexpr Rgb KeyColour = 0xFFFFFF;

// The largest picture Varnhold will hold in one image read from a file or composed: 64 Mi pixels
// (256 MiB). A picture that declares more is refused before anything is allocated for it.
constexpr long long MaxImagePixels = 64LL * 1024 * 1024;

// The largest strip of a part's variants: 256 Mi pixels (1 GiB), within what an int counts in
// bytes. Each variant of an animated library takes a whole sheet in it, so at 64 × 64 cells and
// 21 rows of 13 frames (sheets of 832 × 1344) a part holds 239 variants, where a strip of one
// picture's bound held 59. Twice the largest picture, so that any sheet leaves room for one.
constexpr long long MaxStripPixels = 256LL * 1024 * 1024;
static_assert(2 * MaxImagePixels <= MaxStripPixels);

// How pixels are held: 0xFFRRGGBB, so that pure white, KeyPixel, is transparent in every keyed
// drawing. Pictures with an alpha channel have transparency of their own and may hold white that
// is drawn: that white is held as VisibleWhite, the one pixel whose alpha byte is not 0xFF. It
// shows as white wherever a pixel is shown, and only a keyed drawing tells the two apart.
constexpr std::uint32_t KeyPixel = 0xFFFFFFFF;
constexpr std::uint32_t VisibleWhite = 0xFEFFFFFF;
constexpr bool IsKeyPixel(std::uint32_t pixel)
{
    return pixel == KeyPixel;
}

// A grid of 24-bit pixels; either side may be 0. Held as QImage::Format_RGB32, which every
// painter shows opaque; a colour is compared with `& 0xFFFFFF`, transparency with IsKeyPixel.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb fill = KeyColour);

    // Takes any QImage and makes it opaque RGB32, keeping every colour exactly; alpha is dropped.
    static Image FromQImage(const QImage& image);
    // Takes an RGB32 picture whose pixels are already held as an Image holds them (KeyPixel,
    // VisibleWhite and opaque colours), shared rather than copied.
    static Image FromHeldPixels(const QImage& rgb32);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool IsEmpty() const { return image_.isNull() || Width() == 0 || Height() == 0; }
    Rect Bounds() const { return {0, 0, Width(), Height()}; }

    // New pixels are white; old ones are not kept.
    void SetSize(int width, int height);
    void FillRect(const Rect& rect, Rgb colour);
    Rgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb colour);

    // Copies source's pixels inside sourceRect unchanged to the equally sized rectangle at (x, y).
    void CopyRect(int x, int y, const Image& source, const Rect& sourceRect);
    // Draws every pixel of source at (x, y), clipped to this image.
    void Draw(int x, int y, const Image& source);
    // Draws only the pixels of source that are not exactly white, clipped to this image.
    void DrawKeyed(int x, int y, const Image& source);
    // The same for the pixels of source inside sourceRect, as if they had been copied out first.
    void DrawKeyed(int x, int y, const Image& source, const Rect& sourceRect);

    const std::uint32_t* ScanLine(int y) const
    {
        return reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y));
    }
    std::uint32_t* ScanLine(int y) { return reinterpret_cast<std::uint32_t*>(image_.scanLine(y)); }

    const QImage& ToQImage() const { return image_; }
    // The same picture with every white pixel fully transparent, for keyed drawing on a widget.
    QImage ToKeyedQImage() const;

    friend bool operator==(const Image& a, const Image& b);
    friend bool operator!=(const Image& a, const Image& b) { return !(a == b); }

private:
    QImage image_;
};

} // namespace varnhold
