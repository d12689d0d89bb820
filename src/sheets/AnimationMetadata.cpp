#include "sheets/AnimationMetadata.h"

#include "animation/LibraryLayout.h"
#include "sheets/GodotText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace varnhold {
namespace {

// One frame of the sheet: where it lies and how long it shows.
struct SheetFrame {
    int Row = 0;
    int Column = 0;
    int Ms = 0;
};

// Each row of the sheet with its animation, for the encoders to walk in the sheet's order.
struct RowFrames {
    SheetRow Row;
    const Animation* Of = nullptr;
};

std::vector<RowFrames> RowsOf(const LibraryLayout& layout)
{
    std::vector<RowFrames> rows;
    for (const SheetRow& row : layout.Rows())
        rows.push_back({row, layout.Animations.empty() ? &OneFrameStill() : &layout.Animations[std::size_t(row.AnimationIndex)]});
    return rows;
}

QJsonObject Box(int x, int y, int w, int h)
{
    // QJsonObject keeps its keys sorted, so the file lists h, w, x, y whatever order is given
    // here.
    return QJsonObject{{"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

QJsonObject Size(int w, int h)
{
    return QJsonObject{{"w", w}, {"h", h}};
}

// The origin as Aseprite writes a slice with a pivot: one key from the first frame on, its bounds
// the whole frame, its pivot the origin, at the slice tool's own colour.
QJsonArray OriginSlices(const LibraryLayout& layout)
{
    const QPoint origin = layout.OriginPixel();
    const QJsonObject key{{"frame", 0},
                          {"bounds", Box(0, 0, layout.TileWidth, layout.TileHeight)},
                          {"pivot", QJsonObject{{"x", origin.x()}, {"y", origin.y()}}}};
    return QJsonArray{QJsonObject{{"name", "origin"}, {"color", "#0000ffff"}, {"keys", QJsonArray{key}}}};
}

// A float as Godot writes one: always with a point, so that it is read back as a float.
QByteArray GodotFloat(double value)
{
    // Nine significant digits: 1000.0 / 120 gives 8.33333333, while 10 gives "10" and needs the
    // point added below. A number written with an exponent already reads as a float.
    QByteArray text = QByteArray::number(value, 'g', 9);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

// Appends a character's frames and frameTags as its sheet lies in a picture, its top-left cell at
// (left, top). Frames are named by their index in the whole file, as Aseprite names them with its
// "{frame}" file name: Phaser's createFromAseprite asks the texture for frame "0", "1"… of each
// tag's from..to. Each tag is the row's name after prefix; a row that plays once says so as
// Aseprite 1.3 does, "repeat": "1", and one that loops has no "repeat", as Aseprite writes forever.
void AppendCharacterFrames(QJsonArray& frames, QJsonArray& tags, const std::vector<RowFrames>& rows, int w, int h,
                           int left, int top, const QString& prefix)
{
    for (std::size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex) {
        const auto& [row, animation] = rows[rowIndex];
        const int from = int(frames.size());
        const int y = top + int(rowIndex) * h;
        for (int column = 0; column < animation->Frames; ++column)
            frames.append(QJsonObject{
                {"filename", QString::number(frames.size())},
                {"frame", Box(left + column * w, y, w, h)},
                {"rotated", false},
                {"trimmed", false},
                {"spriteSourceSize", Box(0, 0, w, h)},
                {"sourceSize", Size(w, h)},
                {"duration", animation->Ms[std::size_t(column)]},
            });
        QJsonObject tag{{"name", prefix + NameOfRow(row)},
                        {"from", from},
                        {"to", int(frames.size()) - 1},
                        {"direction", "forward"}};
        if (!animation->Loop)
            tag.insert("repeat", "1");
        tags.append(tag);
    }
}

QByteArray XmlText(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    // toHtmlEscaped leaves apostrophes alone. They are replaced after it, since it would turn the
    // ampersand of an earlier &apos; into &amp;.
    escaped.replace(QLatin1Char('\''), QLatin1String("&apos;"));
    return escaped.toUtf8();
}

} // namespace

QString Extension(AnimationMetaFormat format)
{
    switch (format) {
    case AnimationMetaFormat::Json: return QStringLiteral("json");
    case AnimationMetaFormat::Godot: return QStringLiteral("tres");
    case AnimationMetaFormat::Tiled: return QStringLiteral("tsx");
    case AnimationMetaFormat::GodotScene: return QStringLiteral("tscn");
    }
    return {};
}

std::optional<AnimationMetaFormat> AnimationMetaFormatNamed(const QString& name)
{
    // Takes the format's name, not its extension: "JSON" and "Godot" are found, "tres" and "tsx"
    // are not.
    const QString lower = name.toLower();
    if (lower == QLatin1String("json"))
        return AnimationMetaFormat::Json;
    if (lower == QLatin1String("godot"))
        return AnimationMetaFormat::Godot;
    if (lower == QLatin1String("tiled"))
        return AnimationMetaFormat::Tiled;
    return std::nullopt;
}

QByteArray EncodeAnimationJson(const LibraryLayout& layout, const SheetMeta& meta)
{
    const int w = layout.TileWidth;
    const int h = layout.TileHeight;
    QJsonArray frames;
    QJsonArray tags;
    AppendCharacterFrames(frames, tags, RowsOf(layout), w, h, 0, 0, QString());
    const QJsonObject metaObject{
        {"app", meta.App},
        {"version", meta.Version},
        {"image", meta.Image},
        {"format", "RGBA8888"},
        {"size", Size(layout.SheetWidth(), layout.SheetHeight())},
        {"scale", "1"},
        {"frameTags", tags},
        {"slices", OriginSlices(layout)},
    };
    return QJsonDocument(QJsonObject{{"frames", frames}, {"meta", metaObject}}).toJson(QJsonDocument::Indented);
}

QByteArray EncodeAtlasJson(const LibraryLayout& layout, const QStringList& characters, const SheetLayout& atlas,
                           const SheetMeta& meta)
{
    QJsonArray frames;
    QJsonArray tags;
    const std::vector<RowFrames> rows = RowsOf(layout);
    for (int index = 0; index < characters.size(); ++index) {
        const Rect block = atlas.Frame(index);
        AppendCharacterFrames(frames, tags, rows, layout.TileWidth, layout.TileHeight, block.Left, block.Top,
                              characters[index] + QLatin1Char('/'));
    }
    const QJsonObject metaObject{
        {"app", meta.App},
        {"version", meta.Version},
        {"image", meta.Image},
        {"format", "RGBA8888"},
        {"size", QJsonObject{{"w", atlas.Width}, {"h", atlas.Height}}},
        {"scale", "1"},
        {"frameTags", tags},
        // Every character's frames are the layout's tiles, and stand on its one origin.
        {"slices", OriginSlices(layout)},
    };
    return QJsonDocument(QJsonObject{{"frames", frames}, {"meta", metaObject}}).toJson(QJsonDocument::Indented);
}

QByteArray EncodeGodotSpriteFrames(const LibraryLayout& layout, const SheetMeta& meta)
{
    const std::vector<RowFrames> rows = RowsOf(layout);
    int cells = 0;
    for (const RowFrames& row : rows)
        cells += row.Of->Frames;
    QByteArray out;
    out += "[gd_resource type=\"SpriteFrames\" load_steps=" + QByteArray::number(cells + 2) + " format=3]\n\n";
    out += "[ext_resource type=\"Texture2D\" path=" + GodotString(meta.Image) + " id=\"1\"]\n";
    int atlas = 0;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].Of->Frames; ++column, ++atlas) {
            out += "\n[sub_resource type=\"AtlasTexture\" id=\"AtlasTexture_" + QByteArray::number(atlas) + "\"]\n";
            out += "atlas = ExtResource(\"1\")\n";
            out += "region = Rect2(" + QByteArray::number(column * layout.TileWidth) + ", "
                   + QByteArray::number(int(row) * layout.TileHeight) + ", " + QByteArray::number(layout.TileWidth)
                   + ", " + QByteArray::number(layout.TileHeight) + ")\n";
        }
    out += "\n[resource]\nanimations = [";
    atlas = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Animation& animation = *rows[row].Of;
        // The shortest frame is the base frame time: every duration is then 1.0 or more.
        const int base = *std::min_element(animation.Ms.begin(), animation.Ms.end());
        out += row == 0 ? "{\n" : ", {\n";
        out += "\"frames\": [";
        for (int column = 0; column < animation.Frames; ++column, ++atlas) {
            out += column == 0 ? "{\n" : ", {\n";
            out += "\"duration\": " + GodotFloat(double(animation.Ms[std::size_t(column)]) / base) + ",\n";
            out += "\"texture\": SubResource(\"AtlasTexture_" + QByteArray::number(atlas) + "\")\n}";
        }
        out += "],\n";
        out += "\"loop\": " + QByteArray(animation.Loop ? "true" : "false") + ",\n";
        out += "\"name\": &" + GodotString(NameOfRow(rows[row].Row)) + ",\n";
        out += "\"speed\": " + GodotFloat(1000.0 / base) + "\n}";
    }
    out += "]\n";
    return out;
}

QByteArray EncodeTiledTileset(const LibraryLayout& layout, const SheetMeta& meta, const QString& name)
{
    const int columns = layout.ColumnCount();
    QByteArray out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<tileset version=\"1.8\" name=\"" + XmlText(name) + "\" tilewidth=\"" + QByteArray::number(layout.TileWidth)
           + "\" tileheight=\"" + QByteArray::number(layout.TileHeight) + "\" tilecount=\""
           + QByteArray::number(columns * layout.RowCount()) + "\" columns=\"" + QByteArray::number(columns)
           + "\" objectalignment=\"topleft\">\n";
    // A tile object's top-left corner lies on its position; drawn back by the origin, the origin
    // pixel's corner does.
    const QPoint origin = layout.OriginPixel();
    out += " <tileoffset x=\"" + QByteArray::number(-origin.x()) + "\" y=\"" + QByteArray::number(-origin.y()) + "\"/>\n";
    out += " <image source=\"" + XmlText(meta.Image) + "\" width=\"" + QByteArray::number(layout.SheetWidth())
           + "\" height=\"" + QByteArray::number(layout.SheetHeight()) + "\"/>\n";
    const std::vector<RowFrames> rows = RowsOf(layout);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int first = int(row) * columns;
        out += " <tile id=\"" + QByteArray::number(first) + "\">\n";
        out += "  <properties>\n   <property name=\"animation\" value=\"" + XmlText(NameOfRow(rows[row].Row))
               + "\"/>\n  </properties>\n";
        out += "  <animation>\n";
        for (int column = 0; column < rows[row].Of->Frames; ++column)
            out += "   <frame tileid=\"" + QByteArray::number(first + column) + "\" duration=\""
                   + QByteArray::number(rows[row].Of->Ms[std::size_t(column)]) + "\"/>\n";
        out += "  </animation>\n </tile>\n";
    }
    out += "</tileset>\n";
    return out;
}

QString FirstAnimationName(const LibraryLayout& layout)
{
    return NameOfRow(layout.Rows().front());
}

} // namespace varnhold
