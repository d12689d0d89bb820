#include "layered/AsepriteFile.h"

#include "layered/DrawnBox.h"
#include "layered/LayeredPicture.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace varnhold {
namespace {

// The format's numbers, all little-endian.
constexpr std::uint16_t FileMagic = 0xA5E0;
constexpr std::uint16_t FrameMagic = 0xF1FA;
constexpr std::uint16_t RgbaDepth = 32;
constexpr std::uint32_t LayerOpacityIsValid = 1;
constexpr std::uint16_t LayerChunk = 0x2004;
constexpr std::uint16_t CelChunk = 0x2005;
constexpr std::uint16_t ColourProfileChunk = 0x2007;
constexpr std::uint16_t TagsChunk = 0x2018;
constexpr std::uint16_t SliceChunk = 0x2022;
constexpr std::uint32_t SliceHasPivot = 2;
constexpr std::uint16_t VisibleAndEditable = 1 | 2;
// The cel kind whose width and height are followed by a zlib stream of pixels.
constexpr std::uint16_t CompressedImageCel = 2;
constexpr std::uint16_t SrgbProfile = 1;
constexpr std::uint8_t Forward = 0;
constexpr int HeaderSize = 128;
// The colour a tag shows with in the timeline.
constexpr std::uint8_t TagColour[3] = {0x5A, 0x8C, 0xD0};

class LittleEndian {
public:
    void Byte(std::uint8_t value) { bytes_.append(char(value)); }
    void Word(std::uint16_t value)
    {
        Byte(std::uint8_t(value));
        Byte(std::uint8_t(value >> 8));
    }
    void Short(std::int16_t value) { Word(std::uint16_t(value)); }
    void Dword(std::uint32_t value)
    {
        Word(std::uint16_t(value));
        Word(std::uint16_t(value >> 16));
    }
    void Long(std::int32_t value) { Dword(std::uint32_t(value)); }
    void Zeros(int count) { bytes_.append(count, '\0'); }
    void String(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8().left(std::numeric_limits<std::uint16_t>::max());
        Word(std::uint16_t(utf8.size()));
        bytes_.append(utf8);
    }
    void Raw(const QByteArray& bytes) { bytes_.append(bytes); }
    void PatchWord(qsizetype at, std::uint16_t value)
    {
        bytes_[at] = char(std::uint8_t(value));
        bytes_[at + 1] = char(std::uint8_t(value >> 8));
    }
    void PatchDword(qsizetype at, std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_[at + shift / 8] = char(std::uint8_t(value >> shift));
    }
    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// Writes a chunk's header and body; its size is known once the body is written.
template <typename Body>
void Chunk(LittleEndian& out, std::uint16_t type, Body&& body)
{
    // An offset rather than a pointer, because the buffer may move while the body is appended.
    const qsizetype start = out.Size();
    out.Dword(0);
    out.Word(type);
    body();
    // The size counts the chunk's own six header bytes too: the colour profile's 16-byte body
    // makes a chunk of 22.
    out.PatchDword(start, std::uint32_t(out.Size() - start));
}

// The box of the layer scaled, as RGBA bytes row by row, zlib-compressed.
QByteArray CompressedCel(const Image& layer, const Rect& box, int scale, const QString& path)
{
    QByteArray rgba;
    rgba.reserve(qsizetype(box.Width()) * box.Height() * scale * scale * 4);
    std::vector<char> row(std::size_t(box.Width()) * std::size_t(scale) * 4);
    for (int y = box.Top; y < box.Bottom; ++y) {
        const std::uint32_t* from = layer.ScanLine(y);
        char* to = row.data();
        for (int x = box.Left; x < box.Right; ++x) {
            const std::uint32_t pixel = PngPixel(from[x]); // 0xAARRGGBB
            for (int repeat = 0; repeat < scale; ++repeat) {
                *to++ = char(pixel >> 16);
                *to++ = char(pixel >> 8);
                *to++ = char(pixel);
                *to++ = char(pixel >> 24);
            }
        }
        for (int repeat = 0; repeat < scale; ++repeat)
            rgba.append(row.data(), qsizetype(row.size()));
    }
    uLongf size = compressBound(uLong(rgba.size()));
    QByteArray compressed(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rgba.constData()),
                  uLong(rgba.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw Error(
            QCoreApplication::translate("varnhold::Layered", "%1: cannot compress a cel of the sprite").arg(path),
            path);
    compressed.resize(qsizetype(size));
    return compressed;
}

// Expects the limits checked by EncodeAseprite, since the frame count and scaled sides are
// narrowed to 16 bits here.
void WriteHeader(LittleEndian& out, const LayeredPicture& picture, int scale)
{
    out.Dword(0); // the file's size, known at the end
    out.Word(FileMagic);
    out.Word(std::uint16_t(picture.Frames.size()));
    out.Word(std::uint16_t(picture.Width * scale));
    out.Word(std::uint16_t(picture.Height * scale));
    out.Word(RgbaDepth);
    out.Dword(LayerOpacityIsValid);
    // A single duration for the whole sprite, taken from the first frame; each frame header
    // carries its own as well.
    out.Word(picture.Frames.empty() ? 100 : std::uint16_t(picture.Frames.front().Ms));
    out.Zeros(8);
    out.Byte(0);  // transparent index: for indexed sprites only
    out.Zeros(3);
    out.Word(0);  // colours in the palette: an RGBA sprite needs none
    out.Byte(1);  // square pixels
    out.Byte(1);
    // The fields above take 36 bytes. Zeros fill the rest, because the first frame must begin at
    // byte 128; a field added above must be taken off here.
    out.Zeros(HeaderSize - 36);
}

void WriteTagsChunk(LittleEndian& out, const std::vector<FrameTag>& tags)
{
    Chunk(out, TagsChunk, [&] {
        out.Word(std::uint16_t(tags.size()));
        out.Zeros(8);
        for (const FrameTag& tag : tags) {
            out.Word(std::uint16_t(tag.From));
            out.Word(std::uint16_t(tag.To));
            out.Byte(Forward);
            // How many times it plays: 0 for ever, 1 for an animation that plays once.
            out.Word(tag.Loop ? 0 : 1);
            out.Zeros(6);
            for (std::uint8_t component : TagColour)
                out.Byte(component);
            out.Byte(0);
            out.String(tag.Name);
        }
    });
}

// The origin as Aseprite keeps a character's pivot: a slice over the whole frame from the first
// frame on, its pivot the origin, at the top-left corner of its scaled pixel.
void WriteOriginChunk(LittleEndian& out, const LayeredPicture& picture, int scale)
{
    Chunk(out, SliceChunk, [&] {
        out.Dword(1); // one key
        out.Dword(SliceHasPivot);
        out.Dword(0);
        out.String(QStringLiteral("origin"));
        out.Dword(0); // from frame 0
        out.Long(0);
        out.Long(0);
        out.Dword(std::uint32_t(picture.Width * scale));
        out.Dword(std::uint32_t(picture.Height * scale));
        out.Long(picture.Origin->x() * scale);
        out.Long(picture.Origin->y() * scale);
    });
}

// The chunks only the first frame carries, which describe the whole sprite: its colour profile,
// layers, tags and origin. Returns how many were written.
std::uint32_t WriteSpriteChunks(LittleEndian& out, const LayeredPicture& picture, int scale)
{
    std::uint32_t chunks = 0;
    Chunk(out, ColourProfileChunk, [&] {
        out.Word(SrgbProfile);
        out.Word(0);
        out.Dword(0);
        out.Zeros(8);
    });
    ++chunks;
    for (const QString& name : picture.LayerNames) {
        Chunk(out, LayerChunk, [&] {
            out.Word(VisibleAndEditable);
            out.Word(0); // a normal layer
            out.Word(0); // at the top level
            out.Word(0);
            out.Word(0);
            out.Word(0); // blended normally
            out.Byte(255);
            out.Zeros(3);
            out.String(name);
        });
        ++chunks;
    }
    if (!picture.Tags.empty()) {
        WriteTagsChunk(out, picture.Tags);
        ++chunks;
    }
    if (picture.Origin) {
        WriteOriginChunk(out, picture, scale);
        ++chunks;
    }
    return chunks;
}

void WriteFrame(LittleEndian& out, const LayeredPicture& picture, std::size_t frameIndex, int scale, const QString& path)
{
    const LayeredFrame& frame = picture.Frames[frameIndex];
    const qsizetype start = out.Size();
    out.Dword(0);
    out.Word(FrameMagic);
    const qsizetype chunkCountAt = out.Size();
    out.Word(0);
    out.Word(std::uint16_t(frame.Ms));
    out.Zeros(2);
    out.Dword(0);
    std::uint32_t chunks = frameIndex == 0 ? WriteSpriteChunks(out, picture, scale) : 0;
    for (std::size_t layer = 0; layer < frame.Layers.size(); ++layer) {
        const std::optional<Rect> box = DrawnBox(frame.Layers[layer]);
        if (!box)
            continue; // Aseprite keeps no cel where a layer draws nothing
        Chunk(out, CelChunk, [&] {
            out.Word(std::uint16_t(layer));
            out.Short(std::int16_t(box->Left * scale));
            out.Short(std::int16_t(box->Top * scale));
            out.Byte(255);
            out.Word(CompressedImageCel);
            out.Zeros(7);
            out.Word(std::uint16_t(box->Width() * scale));
            out.Word(std::uint16_t(box->Height() * scale));
            out.Raw(CompressedCel(frame.Layers[layer], *box, scale, path));
        });
        ++chunks;
    }
    out.PatchDword(start, std::uint32_t(out.Size() - start));
    // The old 16-bit count (0xFFFF when it does not fit), and the full count after the duration.
    out.PatchWord(chunkCountAt, chunks < 0xFFFF ? std::uint16_t(chunks) : std::uint16_t(0xFFFF));
    out.PatchDword(chunkCountAt + 6, chunks);
}

} // namespace

QByteArray EncodeAseprite(const LayeredPicture& picture, int scale, const QString& path)
{
    // A cel's place is a signed 16-bit number, so no side may pass its largest; frames and layers
    // are counted in 16 bits.
    constexpr long long LargestSide = std::numeric_limits<std::int16_t>::max();
    constexpr long long MostFrames = std::numeric_limits<std::uint16_t>::max();
    if (static_cast<long long>(picture.Width) * scale > LargestSide
        || static_cast<long long>(picture.Height) * scale > LargestSide
        || static_cast<long long>(picture.Frames.size()) > MostFrames || picture.LayerNames.size() > std::size_t(MostFrames))
        throw Error(
            QCoreApplication::translate(
                "varnhold::Layered", "%1: a sprite of %2 × %3 pixels and %4 frames is more than an Aseprite file holds")
                .arg(path)
                .arg(static_cast<long long>(picture.Width) * scale)
                .arg(static_cast<long long>(picture.Height) * scale)
                .arg(picture.Frames.size()),
            path);
    LittleEndian out;
    WriteHeader(out, picture, scale);
    for (std::size_t frame = 0; frame < picture.Frames.size(); ++frame)
        WriteFrame(out, picture, frame, scale, path);
    out.PatchDword(0, std::uint32_t(out.Size()));
    return out.Bytes();
}

} // namespace varnhold
