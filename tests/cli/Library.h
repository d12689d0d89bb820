#pragma once

// A small part library and compositions over it, written by the test into its own folder.

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>
#include <optional>

namespace varnhold::testing {

// Three parts with a few variants each, white-margined as artists draw them.
inline void WriteSmallLibrary(const QString& folder)
{
    const auto framed = [](int width, int height, Rgb colour) {
        return MakeImage(width, height, colour, [=](int x, int y) {
            return x == 0 || y == 0 || x == width - 1 || y == height - 1 ? KeyColour : colour - Rgb(x * 0x000101);
        });
    };
    for (const char* part : {"Head", "Torso", "Legs"})
        QDir().mkpath(folder + QLatin1String(part));
    WriteBmp(folder + QStringLiteral("Head/01 red.bmp"), framed(10, 9, 0xC02020));
    WriteBmp(folder + QStringLiteral("Head/02 blue.bmp"), framed(8, 10, 0x2040C0));
    WriteBmp(folder + QStringLiteral("Torso/01 green.bmp"), framed(14, 11, 0x20A040));
    WriteBmp(folder + QStringLiteral("Torso/02 grey.bmp"), framed(12, 12, 0x808890));
    WriteBmp(folder + QStringLiteral("Legs/01 brown.bmp"), framed(10, 10, 0x704020));
}

// Colours of the visor, a PNG head of three columns and two rows drawn with opaque white.
constexpr Rgb VisorRed = 0xC00000;
constexpr Rgb VisorBlue = 0x0000C0;

// Writes the visor into the library's Head folder as "03 visor.png": white, white, red over
// transparent, white, blue. Three opaque white pixels.
inline void WriteVisorPng(const QString& libraryFolder)
{
    QImage visor(3, 2, QImage::Format_ARGB32);
    const QRgb pixels[2][3] = {{0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000 | VisorRed},
                               {0x00FFFFFF, 0xFFFFFFFF, 0xFF000000 | VisorBlue}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            visor.setPixel(x, y, pixels[y][x]);
    QDir().mkpath(libraryFolder + QStringLiteral("Head"));
    visor.save(libraryFolder + QStringLiteral("Head/03 visor.png"), "png");
}

// The tile of the visor alone, as a bitmap shows it, the visor's white in the colour given: the
// head is centred, so the visor's three columns are the tile's 14 to 16 of its top two rows.
inline Image VisorTile(Rgb white)
{
    return MakeImage(32, 32, KeyColour, [=](int x, int y) {
        const Rgb visor[2][3] = {{white, white, VisorRed}, {KeyColour, white, VisorBlue}};
        return x >= 14 && x < 17 && y < 2 ? visor[y][x - 14] : KeyColour;
    });
}

// What a tile holds at a pixel, written out by hand from where the catalogue places each part, with
// no composer involved: a colour, or nothing where no part is drawn.
using TilePixels = std::function<std::optional<Rgb>(int x, int y)>;

// Inside the white frame WriteSmallLibrary draws, a variant's colour darkens by 0x000101 a column,
// starting one step down at the first column inside the frame.
inline Rgb FramedColumn(Rgb colour, int column)
{
    return colour - Rgb((column + 1) * 0x000101);
}

// knight.varnhold: "02 blue" (6×8 inside its frame) centred at 13 and nudged to 14, -1, so its
// first row is cut; "01 green" (12×9) centred at 10, 8; "01 brown" (8×8) centred at 12 and nudged
// to 10, 20. None overlaps another.
inline std::optional<Rgb> KnightPixel(int x, int y)
{
    if (x >= 14 && x < 20 && y < 7)
        return FramedColumn(0x2040C0, x - 14);
    if (x >= 10 && x < 22 && y >= 8 && y < 17)
        return FramedColumn(0x20A040, x - 10);
    if (x >= 10 && x < 18 && y >= 20 && y < 28)
        return FramedColumn(0x704020, x - 10);
    return std::nullopt;
}

// squire.varnhold: "01 red" (8×7) centred at 12 and nudged to 12, 4; "02 grey" (10×10) centred at
// 11 and nudged to 11, 5, drawn over the head, which comes first in its drawing order.
inline std::optional<Rgb> SquirePixel(int x, int y)
{
    if (x >= 11 && x < 21 && y >= 5 && y < 15)
        return FramedColumn(0x808890, x - 11);
    if (x >= 12 && x < 20 && y >= 4 && y < 11)
        return FramedColumn(0xC02020, x - 12);
    return std::nullopt;
}

// Where the 32×32 tile at corner in picture differs from expected, or empty when it does not. A
// pixel where nothing is drawn is white in a bitmap and transparent in a PNG.
inline QString TileDifference(const QImage& picture, QPoint corner, const TilePixels& expected)
{
    if (picture.width() < corner.x() + 32 || picture.height() < corner.y() + 32)
        return QStringLiteral("the picture is %1×%2").arg(picture.width()).arg(picture.height());
    const bool hasAlpha = picture.hasAlphaChannel();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb shown = picture.pixel(corner.x() + x, corner.y() + y);
            const std::optional<Rgb> wanted = expected(x, y);
            const bool nothing = hasAlpha ? qAlpha(shown) == 0 : (shown & 0xFFFFFF) == 0xFFFFFF;
            const bool same = wanted ? !nothing && Rgb(shown & 0xFFFFFF) == *wanted : nothing;
            if (!same)
                return QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(shown, 8, 16, QLatin1Char('0'));
        }
    return {};
}

inline void WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, text);
}

// A composition file as an artist's Varnhold writes it, with the parts and order given.
inline QByteArray CompositionJson(const QByteArray& parts,
                                  const QByteArray& order = R"(["Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right",
                                      "Cloak front left", "Cloak front right", "Item left", "Item right", "Head"])")
{
    return R"({"format": "varnhold-composition", "version": 1, "parts": {)" + parts + R"(}, "drawOrder": )" + order
           + "}";
}

} // namespace varnhold::testing
