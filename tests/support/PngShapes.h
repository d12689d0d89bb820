#pragma once

// PNG files of every colour type and bit depth the format allows, plain and interlaced, with and
// without a transparent colour, at sizes that fill neither a byte nor an interlace pass evenly:
// the shapes of the public PNG conformance suite, written here with libpng so that nothing is
// downloaded. Each comes with the picture it holds, worked out from the samples written (Qt's
// own reader shifts the channels of 16-bit RGB with a transparent colour, so it cannot be the
// judge); the fuzzers start from them.

#include <QByteArray>
#include <QColor>
#include <QString>

#include <png.h>

#include <cstdint>
#include <vector>

namespace varnhold::testing {

struct PngShapeFile {
    QString Name;
    QByteArray Bytes;
    int Width = 0;
    int Height = 0;
    std::vector<QRgb> Pixels; // 8-bit ARGB, row after row
};

namespace pngshapes {

inline void Append(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// A sample of the given depth at (x, y) for channel c, spread over the whole range. Sixteen-bit
// samples are whole multiples of 257, so that every reader rounds them to the same 8-bit value.
inline unsigned Sample(int x, int y, int c, int depth)
{
    const unsigned top = depth == 16 ? 255 : (1u << depth) - 1;
    const unsigned value = unsigned(x * 7 + y * 13 + c * 5 + (x ^ y)) % (top + 1);
    return depth == 16 ? value * 257 : value;
}

inline png_color PaletteColour(int i)
{
    return {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 73)};
}
inline png_byte PaletteAlpha(int i)
{
    return png_byte(i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : 128);
}

// A sample widened to 8 bits as every decoder does: spread over 0–255, or a 16-bit one rounded.
inline int Widened(unsigned sample, int depth)
{
    return depth == 16 ? int(sample / 257) : int(sample * 255 / ((1u << depth) - 1));
}

// What the file Write makes holds at (x, y), as 8-bit ARGB.
inline QRgb Expected(int x, int y, int colourType, int depth, bool transparent)
{
    const auto at = [&](int c) { return Sample(x, y, c, depth); };
    const auto key = [&](int c) { return Sample(0, 0, c, depth); };
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE: {
        const png_color colour = PaletteColour(int(at(0)));
        return qRgba(colour.red, colour.green, colour.blue, transparent ? PaletteAlpha(int(at(0))) : 255);
    }
    case PNG_COLOR_TYPE_GRAY: {
        const int grey = Widened(at(0), depth);
        return qRgba(grey, grey, grey, transparent && at(0) == key(0) ? 0 : 255);
    }
    case PNG_COLOR_TYPE_RGB:
        return qRgba(Widened(at(0), depth), Widened(at(1), depth), Widened(at(2), depth),
                     transparent && at(0) == key(0) && at(1) == key(1) && at(2) == key(2) ? 0 : 255);
    case PNG_COLOR_TYPE_GRAY_ALPHA: {
        const int grey = Widened(at(0), depth);
        return qRgba(grey, grey, grey, Widened(at(1), depth));
    }
    default:
        return qRgba(Widened(at(0), depth), Widened(at(1), depth), Widened(at(2), depth), Widened(at(3), depth));
    }
}

// One file: width × height of the colour type and depth, Adam7 when interlaced, with a tRNS
// chunk (a transparent colour, or the palette's alpha) when transparent.
inline QByteArray Write(int width, int height, int colourType, int depth, bool interlaced, bool transparent)
{
    const int channels = colourType == PNG_COLOR_TYPE_RGB ? 3
                       : colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                       : colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                                                                 : 1;
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, Append, nullptr);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), depth, colourType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        for (int i = 0; i < (1 << depth); ++i)
            palette.push_back(PaletteColour(i));
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (transparent) {
            for (int i = 0; i < (1 << depth); ++i)
                alphas.push_back(PaletteAlpha(i));
            png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
        }
    } else if (transparent && (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_RGB)) {
        // The colour of pixel (0, 0), so that at least one pixel is transparent.
        png_color_16 colour{};
        colour.gray = png_uint_16(Sample(0, 0, 0, depth));
        colour.red = png_uint_16(Sample(0, 0, 0, depth));
        colour.green = png_uint_16(Sample(0, 0, 1, depth));
        colour.blue = png_uint_16(Sample(0, 0, 2, depth));
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    if (depth < 8)
        png_set_packing(png);
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::vector<png_byte>& row = rows[std::size_t(y)];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) {
                const unsigned sample = Sample(x, y, c, depth);
                if (depth == 16) {
                    row.push_back(png_byte(sample >> 8));
                    row.push_back(png_byte(sample & 0xFF));
                } else {
                    row.push_back(png_byte(sample));
                }
            }
    }
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace pngshapes

inline std::vector<PngShapeFile> PngShapes()
{
    struct Kind {
        int ColourType;
        const char* Name;
        std::vector<int> Depths;
    };
    const Kind kinds[] = {
        {PNG_COLOR_TYPE_GRAY, "grey", {1, 2, 4, 8, 16}},
        {PNG_COLOR_TYPE_RGB, "rgb", {8, 16}},
        {PNG_COLOR_TYPE_PALETTE, "palette", {1, 2, 4, 8}},
        {PNG_COLOR_TYPE_GRAY_ALPHA, "grey alpha", {8, 16}},
        {PNG_COLOR_TYPE_RGB_ALPHA, "rgba", {8, 16}},
    };
    const struct {
        int Width;
        int Height;
    } sizes[] = {{1, 1}, {5, 3}, {33, 9}};
    std::vector<PngShapeFile> files;
    for (const Kind& kind : kinds)
        for (int depth : kind.Depths)
            for (bool interlaced : {false, true})
                for (const auto& size : sizes)
                    for (bool transparent : {false, true}) {
                        const bool hasTrns = kind.ColourType == PNG_COLOR_TYPE_GRAY || kind.ColourType == PNG_COLOR_TYPE_RGB
                                          || kind.ColourType == PNG_COLOR_TYPE_PALETTE;
                        if (transparent && !hasTrns)
                            continue;
                        PngShapeFile file;
                        file.Name = QStringLiteral("shape %1 %2-bit%3%4 %5x%6.png")
                                        .arg(QLatin1String(kind.Name))
                                        .arg(depth)
                                        .arg(interlaced ? QStringLiteral(" interlaced") : QString())
                                        .arg(transparent ? QStringLiteral(" trns") : QString())
                                        .arg(size.Width)
                                        .arg(size.Height);
                        file.Bytes = pngshapes::Write(size.Width, size.Height, kind.ColourType, depth, interlaced,
                                                      transparent);
                        file.Width = size.Width;
                        file.Height = size.Height;
                        for (int y = 0; y < size.Height; ++y)
                            for (int x = 0; x < size.Width; ++x)
                                file.Pixels.push_back(pngshapes::Expected(x, y, kind.ColourType, depth, transparent));
                        files.push_back(std::move(file));
                    }
    return files;
}

} // namespace varnhold::testing
