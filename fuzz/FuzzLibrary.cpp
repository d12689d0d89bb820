// Feeds arbitrary bytes to the reader of library.json and every layout it accepts to the writers
// of an animated character's metadata: the JSON sheet, Godot's SpriteFrames, Tiled's tileset and
// the Aseprite file. Each written file is read back as its own format's reader would read it, and
// the names of its animations must be the layout's rows, in order, exactly: a name a format
// cannot carry must have been refused when the library file was read, never written changed.

#include "animation/LibraryLayout.h"
#include "layered/AsepriteFile.h"
#include "layered/LayeredPicture.h"
#include "platform/core/Error.h"
#include "sheets/AnimationMetadata.h"
#include "sheets/CharacterExport.h"

#include "Require.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstring>

namespace {

using varnhold::fuzz::Require;
using namespace varnhold;

// The writers' cost grows with the frames: a tenth of what a character export writes keeps a run
// of thousands of inputs a second while every rule of the names is still met.
constexpr long long MaxFuzzedFrames = MaxCharacterFrames / 10;

QStringList TagsOfJson(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    Require(error.error == QJsonParseError::NoError && document.isObject());
    QStringList names;
    for (const QJsonValue& tag : document.object().value("meta").toObject().value("frameTags").toArray())
        names << tag.toObject().value("name").toString();
    return names;
}

// Godot's text format as its parser reads a string: between quotes, "\\" and "\"" escaped. The
// SpriteFrames name each animation on a line "name": &"…".
QStringList AnimationsOfGodot(const QByteArray& tres)
{
    QStringList names;
    const QByteArray marker = "\"name\": &\"";
    for (qsizetype at = tres.indexOf(marker); at >= 0; at = tres.indexOf(marker, at)) {
        at += marker.size();
        QByteArray name;
        while (true) {
            Require(at < tres.size());
            const char c = tres.at(at++);
            if (c == '"')
                break;
            if (c == '\\') {
                Require(at < tres.size());
                const char escaped = tres.at(at++);
                Require(escaped == '\\' || escaped == '"');
                name += escaped;
            } else {
                Require(c != '\n');
                name += c;
            }
        }
        const QString decoded = QString::fromUtf8(name);
        Require(decoded.toUtf8() == name); // valid UTF-8, as Godot requires
        names << decoded;
    }
    return names;
}

// The tileset as an XML reader sees it: well formed, each row's first tile naming its animation.
QStringList AnimationsOfTiled(const QByteArray& tsx)
{
    QXmlStreamReader reader(tsx);
    QStringList names;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("property")
            && reader.attributes().value("name") == QLatin1String("animation"))
            names << reader.attributes().value("value").toString();
    }
    Require(!reader.hasError());
    return names;
}

std::uint32_t Little(const QByteArray& bytes, qsizetype at, int size)
{
    Require(at >= 0 && at + size <= bytes.size());
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes.at(at + i));
    return value;
}

// The tags chunk of the first frame, as Aseprite reads it: after the 128-byte header and the
// frame's 16-byte header, chunks of a size and a type; in the tags chunk, each tag's name a
// length and that many bytes of UTF-8 after 17 bytes of its range and colour.
QStringList TagsOfAseprite(const QByteArray& file)
{
    constexpr qsizetype HeaderSize = 128;
    constexpr qsizetype FrameHeaderSize = 16;
    const std::uint32_t chunks = Little(file, HeaderSize + 6, 2);
    qsizetype at = HeaderSize + FrameHeaderSize;
    QStringList names;
    for (std::uint32_t chunk = 0; chunk < chunks; ++chunk) {
        const std::uint32_t size = Little(file, at, 4);
        Require(size >= 6);
        if (Little(file, at + 4, 2) == 0x2018) {
            const std::uint32_t tags = Little(file, at + 6, 2);
            qsizetype tag = at + 6 + 2 + 8;
            for (std::uint32_t index = 0; index < tags; ++index) {
                tag += 17;
                const std::uint32_t length = Little(file, tag, 2);
                Require(tag + 2 + qsizetype(length) <= file.size());
                const QByteArray utf8 = file.mid(tag + 2, length);
                Require(QString::fromUtf8(utf8).toUtf8() == utf8);
                names << QString::fromUtf8(utf8);
                tag += 2 + length;
            }
        }
        at += size;
    }
    return names;
}

// The layout as a layered picture of no layers: its frames and a tag for each row.
LayeredPicture FramesOf(const LibraryLayout& layout)
{
    LayeredPicture picture;
    picture.Width = layout.TileWidth;
    picture.Height = layout.TileHeight;
    picture.Origin = layout.OriginPixel();
    const std::vector<SheetRow> rows = layout.Rows();
    for (int row = 0; row < int(rows.size()); ++row) {
        const Animation animation = layout.AnimationOfRow(row);
        const int first = int(picture.Frames.size());
        for (int ms : animation.Ms)
            picture.Frames.push_back({ms, {}});
        picture.Tags.push_back({rows[std::size_t(row)].Name, first, int(picture.Frames.size()) - 1, animation.Loop});
    }
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LibraryLayout layout;
    try {
        layout = DecodeLibraryLayout(bytes, QStringLiteral("fuzz/library.json"));
    } catch (const Error& error) {
        Require(!error.Message().isEmpty());
        return 0;
    }
    // A still has no names of its own to carry.
    if (layout.Animations.empty())
        return 0;
    long long frames = 0;
    QStringList rows;
    const std::vector<SheetRow> sheetRows = layout.Rows();
    for (int row = 0; row < layout.RowCount(); ++row) {
        frames += layout.AnimationOfRow(row).Frames;
        rows << sheetRows[std::size_t(row)].Name;
    }
    if (frames > MaxFuzzedFrames)
        return 0;
    const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral("fuzz"), QStringLiteral("hero.png")};
    Require(TagsOfJson(EncodeAnimationJson(layout, meta)) == rows);
    Require(AnimationsOfGodot(EncodeGodotSpriteFrames(layout, meta)) == rows);
    Require(AnimationsOfTiled(EncodeTiledTileset(layout, meta, QStringLiteral("hero"))) == rows);
    // Aseprite counts frames in 16 bits.
    static_assert(MaxFuzzedFrames <= 0xFFFF);
    Require(TagsOfAseprite(EncodeAseprite(FramesOf(layout), 1, QStringLiteral("fuzz/hero.aseprite"))) == rows);
    return 0;
}
