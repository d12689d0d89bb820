#pragma once

#include "platform/core/Image.h"

#include <QByteArray>

#include <initializer_list>

namespace varnhold::testing {

// The colours of the palette fixtures: a helmet drawn in iron over a face in skin colour, and what
// the palettes make of them.
constexpr Rgb Iron = 0x96A0AA;
constexpr Rgb Gold = 0xE2B234;
constexpr Rgb Rust = 0x8A4A2A;
constexpr Rgb Skin = 0xE8B288;
constexpr Rgb DarkSkin = 0x623E2C;

// A GIMP palette listing the colours, as palette tools write it.
inline QByteArray GimpPaletteOf(std::initializer_list<Rgb> colours)
{
    QByteArray text = "GIMP Palette\nName: test\n#\n";
    for (Rgb colour : colours)
        text += QByteArray::number(colour >> 16) + ' ' + QByteArray::number((colour >> 8) & 0xFF) + ' '
                + QByteArray::number(colour & 0xFF) + '\n';
    return text;
}

} // namespace varnhold::testing
