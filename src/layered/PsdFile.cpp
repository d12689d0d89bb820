#include "layered/PsdFile.h"

#include "layered/DrawnBox.h"
#include "layered/LayeredPicture.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/PngFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace varnhold {
namespace {

// The format's numbers, all big-endian.
constexpr std::uint16_t Version = 1;
constexpr std::uint16_t ChannelsWithTransparency = 4;
constexpr std::uint16_t BitsPerChannel = 8;
constexpr std::uint16_t RgbMode = 3;
constexpr std::uint16_t PackBitsCompression = 1;
constexpr std::uint8_t Opaque = 255;
constexpr std::uint8_t ClippingBase = 0;
// Bit 3 says bit 4 is meaningful, and bit 4 clear says the layer's pixels make the picture; bit 1
// clear is a visible layer.
constexpr std::uint8_t LayerFlags = 0x08;
// A layer's channels as its record lists them and its data follows: transparency, red, green,
// blue. Each is the byte of a 0xAARRGGBB pixel at that shift.
constexpr std::array<std::int16_t, 4> LayerChannels = {-1, 0, 1, 2};
constexpr std::array<int, 4> LayerChannelShifts = {24, 16, 8, 0};
// The merged picture's channels in the header's order: red, green, blue, then transparency.
constexpr std::array<int, 4> MergedChannelShifts = {16, 8, 0, 24};
// A blending range passing every value: black from 0 to 0, white from 255 to 255.
constexpr std::uint8_t FullRange[4] = {0x00, 0x00, 0xFF, 0xFF};
// Photoshop's Pascal names are counted in one byte.
constexpr int LongestPascalName = 255;

class BigEndian {
public:
    void Byte(std::uint8_t value) { bytes_.append(char(value)); }
    void Word(std::uint16_t value)
    {
        Byte(std::uint8_t(value >> 8));
        Byte(std::uint8_t(value));
    }
    void Short(std::int16_t value) { Word(std::uint16_t(value)); }
    void Dword(std::uint32_t value)
    {
        Word(std::uint16_t(value >> 16));
        Word(std::uint16_t(value));
    }
    void Long(std::int32_t value) { Dword(std::uint32_t(value)); }
    void Raw(const QByteArray& bytes) { bytes_.append(bytes); }
    void Raw(const char* text) { bytes_.append(text); }
    // Zeros up to the next multiple of unit, counted from start.
    void PadFrom(qsizetype start, int unit)
    {
        while ((bytes_.size() - start) % unit != 0)
            Byte(0);
    }
    void PatchDword(qsizetype at, std::uint32_t value)
    {
        for (int index = 0; index < 4; ++index)
            bytes_[at + index] = char(std::uint8_t(value >> (24 - 8 * index)));
    }
    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// One row of bytes as PackBits writes it: a header n of 0..127 before n + 1 bytes as they are, or
// of -1..-127 before one byte that repeats 1 - n times.
void PackRow(const std::vector<std::uint8_t>& row, QByteArray& out)
{
    const std::size_t length = row.size();
    std::size_t at = 0;
    while (at < length) {
        std::size_t run = 1;
        while (at + run < length && run < 128 && row[at + run] == row[at])
            ++run;
        if (run >= 2) {
            out.append(char(1 - int(run)));
            out.append(char(row[at]));
            at += run;
            continue;
        }
        const std::size_t start = at;
        while (at < length && at - start < 128 && !(at + 1 < length && row[at] == row[at + 1]))
            ++at;
        out.append(char(int(at - start) - 1));
        out.append(reinterpret_cast<const char*>(row.data() + start), qsizetype(at - start));
    }
}

// One channel of the pixels of picture inside box, every pixel a scale × scale block: the size
// of each packed row, then the rows.
struct PackedChannel {
    std::vector<std::uint16_t> RowSizes;
    QByteArray Rows;

    // With the compression word that leads it in the file.
    qsizetype Size() const { return 2 + 2 * qsizetype(RowSizes.size()) + Rows.size(); }
};

PackedChannel PackChannel(const Image& picture, const Rect& box, int shift, int scale)
{
    PackedChannel channel;
    std::vector<std::uint8_t> row(std::size_t(box.Width()) * std::size_t(scale));
    for (int y = box.Top; y < box.Bottom; ++y) {
        const std::uint32_t* from = picture.ScanLine(y);
        std::uint8_t* to = row.data();
        for (int x = box.Left; x < box.Right; ++x)
            to = std::fill_n(to, scale, std::uint8_t(PngPixel(from[x]) >> shift));
        QByteArray packed;
        PackRow(row, packed);
        // A scaled row repeats: packed once, written scale times.
        for (int repeat = 0; repeat < scale; ++repeat) {
            channel.RowSizes.push_back(std::uint16_t(packed.size()));
            channel.Rows.append(packed);
        }
    }
    return channel;
}

struct LayerData {
    Rect Bounds; // scaled
    std::array<PackedChannel, 4> Channels;
};

LayerData PackLayer(const Image& layer, int scale)
{
    LayerData data;
    const std::optional<Rect> box = DrawnBox(layer);
    if (!box)
        return data;
    data.Bounds = {box->Left * scale, box->Top * scale, box->Right * scale, box->Bottom * scale};
    for (std::size_t channel = 0; channel < LayerChannels.size(); ++channel)
        data.Channels[channel] = PackChannel(layer, *box, LayerChannelShifts[channel], scale);
    return data;
}

// The older name: one counted byte and at most 255 ASCII bytes, padded to a multiple of 4.
void PascalName(BigEndian& out, const QString& name)
{
    QByteArray ascii;
    for (const QChar character : name.left(LongestPascalName))
        ascii.append(character.unicode() < 0x80 ? char(character.unicode()) : '?');
    const qsizetype start = out.Size();
    out.Byte(std::uint8_t(ascii.size()));
    out.Raw(ascii);
    out.PadFrom(start, 4);
}

// The name in full, as additional layer information "luni": its count of UTF-16 units, then the
// units. The block's length is even, as the format asks, since every unit is two bytes.
void UnicodeName(BigEndian& out, const QString& name)
{
    out.Raw("8BIM");
    out.Raw("luni");
    out.Dword(std::uint32_t(4 + 2 * name.size()));
    out.Dword(std::uint32_t(name.size()));
    for (const QChar unit : name)
        out.Word(unit.unicode());
}

void LayerRecord(BigEndian& out, const QString& name, const LayerData& data)
{
    out.Long(data.Bounds.Top);
    out.Long(data.Bounds.Left);
    out.Long(data.Bounds.Bottom);
    out.Long(data.Bounds.Right);
    out.Word(std::uint16_t(LayerChannels.size()));
    for (std::size_t channel = 0; channel < LayerChannels.size(); ++channel) {
        out.Short(LayerChannels[channel]);
        out.Dword(std::uint32_t(data.Channels[channel].Size()));
    }
    out.Raw("8BIM");
    out.Raw("norm");
    out.Byte(Opaque);
    out.Byte(ClippingBase);
    out.Byte(LayerFlags);
    out.Byte(0);
    const qsizetype extraAt = out.Size();
    out.Dword(0);
    out.Dword(0); // no layer mask
    // Blending ranges for the composite grey and each channel, source then destination.
    out.Dword(std::uint32_t(8 * (1 + LayerChannels.size())));
    for (std::size_t range = 0; range < 2 * (1 + LayerChannels.size()); ++range)
        for (const std::uint8_t value : FullRange)
            out.Byte(value);
    PascalName(out, name);
    UnicodeName(out, name);
    out.PatchDword(extraAt, std::uint32_t(out.Size() - extraAt - 4));
}

void WriteChannel(BigEndian& out, const PackedChannel& channel)
{
    out.Word(PackBitsCompression);
    for (const std::uint16_t size : channel.RowSizes)
        out.Word(size);
    out.Raw(channel.Rows);
}

// The length written at at: what follows it up to here, which must fit its 32 bits.
void PatchLength(BigEndian& out, qsizetype at, const QString& path)
{
    const qsizetype length = out.Size() - at - 4;
    if (length > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        throw Error(
            QCoreApplication::translate("varnhold::Layered", "%1: the layers are more than a Photoshop file holds")
                .arg(path),
            path);
    out.PatchDword(at, std::uint32_t(length));
}

void RefuseTooLarge(const LayeredPicture& picture, long long width, long long height, const QString& path)
{
    if (width > LargestPsdSide || height > LargestPsdSide
        || picture.LayerNames.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        throw Error(QCoreApplication::translate(
                        "varnhold::Layered",
                        "%1: a picture of %2 × %3 pixels is more than a Photoshop file holds (%4 a side); "
                        "choose a smaller scale")
                        .arg(path)
                        .arg(width)
                        .arg(height)
                        .arg(LargestPsdSide),
                    path);
    // The scaled picture is never held whole here, but every other export refuses one this large.
    if (width * height > MaxImagePixels)
        throw Error(QCoreApplication::translate(
                        "varnhold::Layered",
                        "%1: a picture of %2 × %3 pixels is more than Varnhold holds in one picture; choose "
                        "a smaller scale")
                        .arg(path)
                        .arg(width)
                        .arg(height),
                    path);
}

void WriteFileHeader(BigEndian& out, long long width, long long height)
{
    out.Raw("8BPS");
    out.Word(Version);
    out.Dword(0);
    out.Word(0);
    out.Word(ChannelsWithTransparency);
    out.Dword(std::uint32_t(height));
    out.Dword(std::uint32_t(width));
    out.Word(BitsPerChannel);
    out.Word(RgbMode);
    out.Dword(0); // no colour mode data: an RGB picture has none
    out.Dword(0); // no image resources
}

void WriteLayerSection(BigEndian& out, const LayeredPicture& picture, int scale, const QString& path)
{
    const std::vector<Image> noLayers;
    const std::vector<Image>& layers = picture.Frames.empty() ? noLayers : picture.Frames.front().Layers;
    const std::size_t count = std::min(layers.size(), picture.LayerNames.size());
    const qsizetype sectionAt = out.Size();
    out.Dword(0);
    // Without a layer there is no count to make negative, so the section stays empty and readers
    // take the fourth channel for a channel of its own.
    if (count > 0) {
        const qsizetype layerInfoAt = out.Size();
        out.Dword(0);
        // Negative: the merged picture's first extra channel is its transparency.
        out.Short(std::int16_t(-std::int16_t(count)));
        std::vector<LayerData> data;
        for (std::size_t layer = 0; layer < count; ++layer)
            data.push_back(PackLayer(layers[layer], scale));
        for (std::size_t layer = 0; layer < count; ++layer)
            LayerRecord(out, picture.LayerNames[layer], data[layer]);
        for (const LayerData& layer : data)
            for (const PackedChannel& channel : layer.Channels)
                WriteChannel(out, channel);
        out.PadFrom(layerInfoAt + 4, 2);
        PatchLength(out, layerInfoAt, path);
        out.Dword(0); // no global layer mask
    }
    PatchLength(out, sectionAt, path);
}

// The merged picture: every row's size for each channel in turn, then the rows.
void WriteMergedPicture(BigEndian& out, const Image& merged, int scale)
{
    std::array<PackedChannel, 4> channels;
    for (std::size_t channel = 0; channel < channels.size(); ++channel)
        channels[channel] = PackChannel(merged, merged.Bounds(), MergedChannelShifts[channel], scale);
    out.Word(PackBitsCompression);
    for (const PackedChannel& channel : channels)
        for (const std::uint16_t size : channel.RowSizes)
            out.Word(size);
    for (const PackedChannel& channel : channels)
        out.Raw(channel.Rows);
}

} // namespace

QByteArray EncodePsd(const LayeredPicture& picture, const Image& merged, int scale, const QString& path)
{
    const long long width = static_cast<long long>(picture.Width) * scale;
    const long long height = static_cast<long long>(picture.Height) * scale;
    RefuseTooLarge(picture, width, height, path);
    BigEndian out;
    WriteFileHeader(out, width, height);
    WriteLayerSection(out, picture, scale, path);
    WriteMergedPicture(out, merged, scale);
    return out.Bytes();
}

} // namespace varnhold
