/*
 * Builds the text that describes a sprite sheet: first a distinct key for each composition path,
 * then a JSON document that pairs those keys with the rectangles of the layout. The JSON is put
 * together by hand from small pieces, so the order of its members and its spacing are fixed by the
 * code. Keys and layout are joined by index alone, so both must list the frames in the same order.
 */
#include "sheets/SheetMetadata.h"

#include <QFileInfo>
#include <QSet>

namespace varnhold {
namespace {

// A JSON string: quoted, with quotes, backslashes and control characters escaped; everything
// else as it stands, in UTF-8, as JSON allows.
QByteArray JsonString(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            escaped += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    escaped += QLatin1Char('"');
    return escaped.toUtf8();
}

QByteArray Number(long long value)
{
    return QByteArray::number(value);
}

QByteArray Box(const Rect& rect)
{
    return "{\"x\": " + Number(rect.Left) + ", \"y\": " + Number(rect.Top) + ", \"w\": " + Number(rect.Width())
           + ", \"h\": " + Number(rect.Height()) + "}";
}

QByteArray Size(long long width, long long height)
{
    return "{\"w\": " + Number(width) + ", \"h\": " + Number(height) + "}";
}

} // namespace

QStringList FrameKeys(const QStringList& compositionPaths)
{
    QStringList names;
    names.reserve(compositionPaths.size());
    for (const QString& path : compositionPaths)
        names << QFileInfo(path).completeBaseName();
    // Holds the names of compositions further down the list too, which taken cannot know yet.
    const QSet<QString> ownNames(names.begin(), names.end());
    QSet<QString> taken;
    QStringList keys;
    keys.reserve(names.size());
    for (const QString& name : names) {
        QString key = name;
        // For hero, hero, hero-2 the second file passes over hero-2, the third file's own name,
        // and gets hero-3. The key != name test lets the first bearer of a name keep it.
        for (int number = 2; taken.contains(key) || (key != name && ownNames.contains(key)); ++number)
            key = QStringLiteral("%1-%2").arg(name).arg(number);
        taken.insert(key);
        keys << key;
    }
    return keys;
}

QByteArray EncodeSheetMetadata(const QStringList& keys, const SheetLayout& layout, const SheetMeta& meta)
{
    QByteArray out;
    out.reserve(qsizetype(keys.size()) * 256 + 256);
    out += "{\n  \"frames\": {";
    for (int index = 0; index < keys.size(); ++index) {
        const Rect frame = layout.Frame(index);
        const Rect whole{0, 0, frame.Width(), frame.Height()};
        // The comma goes before every frame but the first, since JSON allows none after the last.
        out += index == 0 ? "\n" : ",\n";
        out += "    " + JsonString(keys[index]) + ": {\n";
        out += "      \"frame\": " + Box(frame) + ",\n";
        out += "      \"rotated\": false,\n";
        out += "      \"trimmed\": false,\n";
        out += "      \"spriteSourceSize\": " + Box(whole) + ",\n";
        out += "      \"sourceSize\": " + Size(frame.Width(), frame.Height()) + "\n";
        out += "    }";
    }
    out += keys.isEmpty() ? "},\n" : "\n  },\n";
    out += "  \"meta\": {\n";
    out += "    \"app\": " + JsonString(meta.App) + ",\n";
    out += "    \"version\": " + JsonString(meta.Version) + ",\n";
    out += "    \"image\": " + JsonString(meta.Image) + ",\n";
    out += "    \"format\": \"RGBA8888\",\n";
    out += "    \"size\": " + Size(layout.Width, layout.Height) + ",\n";
    out += "    \"scale\": \"1\"\n";
    out += "  }\n}\n";
    return out;
}

} // namespace varnhold
