#pragma once

// Windows BMP files written byte by byte, so that tests, the hostile corpus and the fuzzer's seeds
// can say exactly what every header field holds, including the wrong values.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace varnhold::testing {

inline void PutU8(QByteArray& out, std::uint32_t v) { out.append(char(v & 0xFF)); }
inline void PutU16(QByteArray& out, std::uint32_t v)
{
    PutU8(out, v);
    PutU8(out, v >> 8);
}
inline void PutU32(QByteArray& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
inline void SetU32(QByteArray& bytes, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((v >> (8 * i)) & 0xFF);
}
inline void SetU16(QByteArray& bytes, int at, std::uint32_t v)
{
    bytes[at] = char(v & 0xFF);
    bytes[at + 1] = char((v >> 8) & 0xFF);
}

// Field offsets in the file, for tests that break one field of a good file.
namespace BmpField {
constexpr int FileSize = 2;
constexpr int PixelOffset = 10;
constexpr int HeaderSize = 14;
constexpr int Width = 18;
constexpr int Height = 22;
constexpr int Planes = 26;
constexpr int BitCount = 28;
constexpr int Compression = 30;
constexpr int ColoursUsed = 46;
} // namespace BmpField

struct BmpLayout {
    std::uint32_t HeaderSize = 40; // 12 is the core header with 16-bit sizes
    std::int32_t Width = 0;
    std::int32_t Height = 0; // negative: rows stored top row first
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0; // 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t ColoursUsed = 0;
    std::vector<std::uint32_t> Palette; // 0xRRGGBB
    std::vector<std::uint32_t> Masks;   // red, green, blue (and alpha in a 108/124 header)
    QByteArray Pixels;
    std::optional<std::uint32_t> PixelOffset; // default: right after headers, masks and palette
};

inline QByteArray BuildBmp(const BmpLayout& layout)
{
    QByteArray info;
    PutU32(info, layout.HeaderSize);
    if (layout.HeaderSize == 12) {
        PutU16(info, std::uint32_t(layout.Width));
        PutU16(info, std::uint32_t(layout.Height));
        PutU16(info, 1);
        PutU16(info, layout.BitCount);
    } else {
        PutU32(info, std::uint32_t(layout.Width));
        PutU32(info, std::uint32_t(layout.Height));
        PutU16(info, 1);
        PutU16(info, layout.BitCount);
        PutU32(info, layout.Compression);
        PutU32(info, std::uint32_t(layout.Pixels.size()));
        PutU32(info, 0);
        PutU32(info, 0);
        PutU32(info, layout.ColoursUsed);
        PutU32(info, 0);
        // A 108- or 124-byte header carries the masks in its own body; a 40-byte one after it.
        const bool masksInside = layout.HeaderSize >= 52;
        if (masksInside)
            for (std::uint32_t mask : layout.Masks)
                PutU32(info, mask);
        if (info.size() > int(layout.HeaderSize))
            info.truncate(int(layout.HeaderSize));
        while (info.size() < int(layout.HeaderSize))
            PutU8(info, 0);
        if (!masksInside)
            for (std::uint32_t mask : layout.Masks)
                PutU32(info, mask);
    }
    for (std::uint32_t colour : layout.Palette) {
        PutU8(info, colour);
        PutU8(info, colour >> 8);
        PutU8(info, colour >> 16);
        if (layout.HeaderSize != 12)
            PutU8(info, 0);
    }
    const std::uint32_t offset = layout.PixelOffset.value_or(14 + std::uint32_t(info.size()));
    QByteArray file("BM");
    PutU32(file, 14 + std::uint32_t(info.size()) + std::uint32_t(layout.Pixels.size()));
    PutU32(file, 0);
    PutU32(file, offset);
    file += info;
    file += layout.Pixels;
    return file;
}

// Rows of width pixels, bits per pixel each, padded to 4 bytes, in file order (bottom row first
// unless topDown); value(x, y) gives each pixel's stored bits with y counted from the top.
inline QByteArray PackRows(int width, int height, int bits, bool topDown,
                           const std::function<std::uint32_t(int, int)>& value)
{
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray out;
    for (int i = 0; i < height; ++i) {
        const int y = topDown ? i : height - 1 - i;
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            if (bits >= 8) {
                for (int b = 0; b < bits / 8; ++b)
                    row[x * bits / 8 + b] = char((v >> (8 * b)) & 0xFF);
            } else {
                const int bit = x * bits;
                const int shift = 8 - bits - bit % 8; // leftmost pixel in the high bits
                row[bit / 8] = char(std::uint8_t(row[bit / 8]) | ((v & ((1u << bits) - 1)) << shift));
            }
        }
        out += row;
    }
    return out;
}

} // namespace varnhold::testing
