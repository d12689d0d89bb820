/*
 * Turns the bytes of a sprite file into plain structs that a test can compare field by field.
 * ReadAseprite walks the file front to back through one AseBytes cursor; every read moves that
 * cursor, so the order of the reads has to match the layout. The sizes that chunks and frames
 * declare are checked against where the cursor lands. A mismatch or a short read throws
 * std::runtime_error, so a caller never gets a half-read sprite.
 */
#pragma once

// A small reader of Aseprite sprites for the tests, written from the format's published layout:
// the 128-byte header, frames of chunks, layer, cel (compressed images), tags. It reads only what
// the tests look at and says where a file breaks the layout.

#include <QByteArray>
#include <QString>

#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnhold::testing {

// The -1 defaults mark fields not yet read: the unsigned words and bytes stored here cannot
// produce them.
struct AseLayer {
    QString Name;
    int Flags = 0;
    int Type = -1;
    int ChildLevel = -1;
    int Opacity = -1;
};

struct AseCel {
    int Layer = -1;
    int X = 0;
    int Y = 0;
    int Opacity = -1;
    int Type = -1;
    int Width = 0;
    int Height = 0;
    // 0xAARRGGBB, row by row.
    std::vector<std::uint32_t> Pixels;

    // The cel's pixel at sprite pixel (x, y); 0 (transparent) outside the cel.
    std::uint32_t At(int x, int y) const
    {
        if (x < X || y < Y || x >= X + Width || y >= Y + Height)
            return 0;
        // Relies on Pixels holding Width * Height entries, as ReadAseprite leaves it. With X 3, Y
        // 2 and Width 4, sprite pixel (5, 3) is entry 1 * 4 + 2 = 6.
        return Pixels[std::size_t((y - Y) * Width + (x - X))];
    }
};

struct AseTag {
    int From = -1;
    int To = -1;
    int Direction = -1;
    int Repeat = -1;
    QString Name;
};

struct AseFrame {
    int Ms = 0;
    std::vector<AseCel> Cels;
};

struct AseSprite {
    std::uint32_t DeclaredSize = 0;
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    std::uint32_t Flags = 0;
    std::vector<AseLayer> Layers;
    std::vector<AseFrame> Frames;
    std::vector<AseTag> Tags;
    // The types of all chunks in file order across the frames, including those the reader steps
    // over.
    std::vector<int> ChunkTypes;
};

class AseBytes {
public:
    explicit AseBytes(const QByteArray& bytes) : bytes_(bytes) {}

    // Need throws before the index is used. The cast keeps a byte such as 0xE0 at 224 where char
    // is signed; a negative value would spoil Word.
    int Byte() { return Need(1), std::uint8_t(bytes_[at_++]); }
    int Word()
    {
        // Read in its own statement because the operands of | have no fixed order. Bytes E0 A5
        // give 0xA5E0.
        const int low = Byte();
        return low | (Byte() << 8);
    }
    // Reinterprets the word as signed, so 0xFFFE is -2: a cel may start left of or above the
    // sprite.
    int Short() { return std::int16_t(std::uint16_t(Word())); }
    std::uint32_t Dword()
    {
        // Unsigned before the shift, since a high word of 0x8000 or more does not fit an int once
        // shifted.
        const std::uint32_t low = std::uint32_t(Word());
        return low | (std::uint32_t(Word()) << 16);
    }
    void Skip(qsizetype count) { Need(count), at_ += count; }
    QString String()
    {
        // The prefix counts UTF-8 bytes, not characters.
        const int size = Word();
        Need(size);
        const QString text = QString::fromUtf8(bytes_.constData() + at_, size);
        at_ += size;
        return text;
    }
    QByteArray Take(qsizetype count)
    {
        Need(count);
        const QByteArray taken = bytes_.mid(at_, count);
        at_ += count;
        return taken;
    }
    qsizetype At() const { return at_; }
    // Moves without a check; a position past the end makes the next read throw.
    void Seek(qsizetype at) { at_ = at; }
    qsizetype Size() const { return bytes_.size(); }

private:
    void Need(qsizetype count) const
    {
        // A negative count comes from a cel chunk whose declared size is smaller than its own
        // fields.
        if (count < 0 || at_ + count > bytes_.size())
            throw std::runtime_error("the file ends at byte " + std::to_string(bytes_.size()) + ", inside a field at "
                                     + std::to_string(at_));
    }
    QByteArray bytes_;
    qsizetype at_ = 0;
};

inline void Expect(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error(what);
}

inline AseSprite ReadAseprite(const QByteArray& bytes)
{
    AseBytes in(bytes);
    AseSprite sprite;
    sprite.DeclaredSize = in.Dword();
    Expect(in.Word() == 0xA5E0, "no file magic");
    const int frames = in.Word();
    sprite.Width = in.Word();
    sprite.Height = in.Word();
    sprite.Depth = in.Word();
    sprite.Flags = in.Dword();
    // The fields above end at byte 18; the rest of the header is passed over.
    in.Seek(128);
    for (int frameIndex = 0; frameIndex < frames; ++frameIndex) {
        const qsizetype start = in.At();
        const std::uint32_t frameSize = in.Dword();
        Expect(in.Word() == 0xF1FA, "no frame magic in frame " + std::to_string(frameIndex));
        const int oldChunks = in.Word();
        AseFrame frame;
        frame.Ms = in.Word();
        in.Skip(2);
        const std::uint32_t chunks = in.Dword();
        // The 16-bit count saturates: 70000 chunks are stored as 0xFFFF there and as 70000 in the
        // wider field.
        Expect(chunks == std::uint32_t(oldChunks) || (oldChunks == 0xFFFF && chunks > 0xFFFF),
               "the two chunk counts of frame " + std::to_string(frameIndex) + " disagree");
        for (std::uint32_t chunkIndex = 0; chunkIndex < chunks; ++chunkIndex) {
            const qsizetype chunkStart = in.At();
            const std::uint32_t chunkSize = in.Dword();
            const int type = in.Word();
            sprite.ChunkTypes.push_back(type);
            if (type == 0x2004) {
                AseLayer layer;
                layer.Flags = in.Word();
                layer.Type = in.Word();
                layer.ChildLevel = in.Word();
                in.Skip(4);
                Expect(in.Word() == 0, "a layer that does not blend normally");
                layer.Opacity = in.Byte();
                in.Skip(3);
                layer.Name = in.String();
                sprite.Layers.push_back(layer);
            } else if (type == 0x2005) {
                AseCel cel;
                cel.Layer = in.Word();
                cel.X = in.Short();
                cel.Y = in.Short();
                cel.Opacity = in.Byte();
                cel.Type = in.Word();
                in.Skip(7);
                Expect(cel.Type == 2, "a cel that is not a compressed image");
                cel.Width = in.Word();
                cel.Height = in.Word();
                // The pixel data has no length of its own and runs to the chunk's end. The fields
                // before it take 26 bytes, so a chunk of 100 leaves 74.
                const QByteArray compressed = in.Take(chunkStart + qsizetype(chunkSize) - in.At());
                // Four bytes per pixel, so a cel with one-byte indexed pixels fails the size check
                // below.
                std::vector<unsigned char> rgba(std::size_t(cel.Width) * std::size_t(cel.Height) * 4);
                // Goes in as the buffer's capacity and comes back as the bytes written: too much
                // data makes uncompress fail, too little shows in the comparison.
                uLongf size = uLongf(rgba.size());
                Expect(uncompress(rgba.data(), &size, reinterpret_cast<const Bytef*>(compressed.constData()),
                                  uLong(compressed.size()))
                               == Z_OK
                           && size == rgba.size(),
                       "a cel whose pixels do not inflate to its size");
                // Stored order is red, green, blue, alpha: bytes 10 20 30 FF become 0xFF102030.
                for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4)
                    cel.Pixels.push_back(std::uint32_t(rgba[pixel + 3]) << 24 | std::uint32_t(rgba[pixel]) << 16
                                         | std::uint32_t(rgba[pixel + 1]) << 8 | rgba[pixel + 2]);
                frame.Cels.push_back(std::move(cel));
            } else if (type == 0x2018) {
                const int count = in.Word();
                in.Skip(8);
                for (int tagIndex = 0; tagIndex < count; ++tagIndex) {
                    AseTag tag;
                    tag.From = in.Word();
                    tag.To = in.Word();
                    tag.Direction = in.Byte();
                    tag.Repeat = in.Word();
                    in.Skip(6 + 3 + 1);
                    tag.Name = in.String();
                    sprite.Tags.push_back(tag);
                }
            }
            Expect(in.At() <= chunkStart + qsizetype(chunkSize), "a chunk read past its size");
            // Steps over unread trailing fields and whole chunks of other types, so the next chunk
            // starts in the right place.
            in.Seek(chunkStart + qsizetype(chunkSize));
        }
        // The frame's size includes its own size field, hence start is taken before reading it.
        Expect(in.At() == start + qsizetype(frameSize), "frame " + std::to_string(frameIndex) + " is not its size");
        sprite.Frames.push_back(std::move(frame));
    }
    Expect(in.At() == in.Size(), "bytes after the last frame");
    return sprite;
}

} // namespace varnhold::testing
