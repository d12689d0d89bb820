#pragma once

// The layers a Photoshop file lists, read from the format's published layout for the tests: the
// header's size, the signed layer count, and each layer record's bounds and Unicode name. The
// pixels are GIMP's to read (tests/clients/gimp.cmake).

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace varnhold::testing {

struct PsdLayer {
    QString Name;
    QRect Bounds;
};

struct PsdLayers {
    int Width = 0;
    int Height = 0;
    int Count = 0;
    // Bottom first, as the file stores them.
    std::vector<PsdLayer> Layers;
};

inline PsdLayers ReadPsdLayers(const QByteArray& bytes)
{
    qsizetype at = 0;
    const auto need = [&](qsizetype size) {
        if (at + size > bytes.size())
            throw std::runtime_error("the file ends at " + std::to_string(at) + ", inside a field");
    };
    const auto number = [&](int size) {
        need(size);
        std::uint32_t value = 0;
        for (int index = 0; index < size; ++index)
            value = value << 8 | std::uint8_t(bytes[at++]);
        return value;
    };
    if (bytes.left(6) != QByteArray("8BPS\x00\x01", 6))
        throw std::runtime_error("not a Photoshop file of version 1");
    PsdLayers file;
    at = 14;
    file.Height = int(number(4));
    file.Width = int(number(4));
    at = 26;
    at += number(4); // colour mode data
    at += number(4); // image resources
    if (number(4) == 0)
        return file;
    number(4); // the layer information's length
    file.Count = std::int16_t(number(2));
    for (int layer = 0; layer < (file.Count < 0 ? -file.Count : file.Count); ++layer) {
        const int top = std::int32_t(number(4)), left = std::int32_t(number(4));
        const int bottom = std::int32_t(number(4)), right = std::int32_t(number(4));
        PsdLayer record{{}, QRect(left, top, right - left, bottom - top)};
        at += 6 * qsizetype(number(2)) + 12;
        const qsizetype extraEnd = at + 4 + qsizetype(number(4));
        at += number(4); // mask
        at += number(4); // blending ranges
        need(1);
        at += (1 + std::uint8_t(bytes[at]) + 3) / 4 * 4; // Pascal name
        while (at < extraEnd) {
            need(12);
            const QByteArray key = bytes.mid(at + 4, 4);
            at += 8;
            const qsizetype end = at + 4 + qsizetype(number(4));
            if (key == "luni") {
                const int units = int(number(4));
                for (int unit = 0; unit < units; ++unit)
                    record.Name += QChar(char16_t(number(2)));
            }
            at = end;
        }
        at = extraEnd;
        file.Layers.push_back(record);
    }
    return file;
}

} // namespace varnhold::testing
