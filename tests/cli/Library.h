#pragma once

// A small part library and compositions over it, written by the test into its own folder.

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>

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
