#pragma once

// A small part library and compositions over it, written by the test into its own folder.

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>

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
