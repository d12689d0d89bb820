/*
 * Turns a composition into JSON text and back, and lists the variants and palettes it names that
 * the library lacks. Writing builds the bytes by hand and passes them to WriteFileReplacing.
 * Reading checks the kind and size of the file, lets Qt parse it, then decodes the parts, the
 * drawing order and the ramps. A fault in the content ends in Refuse, which throws, so the caller
 * gets a whole composition or none. Unknown part names are not a fault but are handed back to the
 * caller, and missing variants or palettes are looked for separately, after decoding.
 */
#include "compose/CompositionFile.h"

#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "palettes/Palettes.h"
#include "strips/Strip.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace varnhold {
namespace {

const QString FormatName = QStringLiteral("varnhold-composition");
constexpr int FormatVersion = 1;
// A composition file is a few hundred bytes; anything far larger is not one.
constexpr qint64 LargestFile = 1024 * 1024;

// Appends text as a JSON string as QJsonDocument writes it. Names of printable ASCII, nearly all
// of them, are written as they stand; any other is escaped by Qt itself, so that no rule of its
// escaping is written down twice.
void AppendJsonString(QByteArray& json, const QString& text)
{
    // JSON demands escapes for the quote, the backslash and anything below 0x20. Characters from
    // 0x7F up go to Qt as well, so each one left is a single byte in UTF-8 and can be appended
    // with a plain cast.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'"' && c != u'\\';
    });
    if (!plain) {
        // A JSON document holds an array or an object at its top, not a bare string, so the text
        // is wrapped in an array and the brackets are cut off again: the first byte is skipped and
        // the length is two less.
        const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        json.append(array.constData() + 1, array.size() - 2);
        return;
    }
    json += '"';
    for (const QChar c : text)
        json += char(c.unicode());
    json += '"';
}

// Does not return, so code after a check that calls it may rely on the check having passed.
[[noreturn]] void Refuse(const QString& path, const QString& fault)
{
    throw Error(QCoreApplication::translate("varnhold::Compose", "%1 is not a composition Varnhold can open: %2")
                    .arg(path, fault),
                path);
}

// Where a byte of the file lies as an editor shows it: line and column from 1, a column counting
// characters, not bytes.
std::pair<int, int> LineAndColumn(const QByteArray& bytes, qsizetype offset)
{
    // Brought within the bytes, so that the pointers below stay inside the array or at its end.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    const char* begin = bytes.constData();
    const int line = int(std::count(begin, begin + offset, '\n')) + 1;
    const qsizetype lineStart = offset == 0 ? 0 : bytes.lastIndexOf('\n', offset - 1) + 1;
    // Decoded before counting, so that a two-byte letter such as é moves the column by one.
    const int column = int(QString::fromUtf8(begin + lineStart, offset - lineStart).size()) + 1;
    return {line, column};
}

// where is a function and not a text, so the place is put into words only when the number is
// refused.
std::int32_t Offset(const QJsonValue& value, const QString& path, const std::function<QString()>& where)
{
    const double number = value.toDouble(std::nan(""));
    // The range is tested while the number is still a double, as converting one that does not fit
    // is undefined. 2.0 passes as 2; 1.5 is refused because cutting off its fraction changes it.
    if (!value.isDouble() || std::trunc(number) != number || number < std::numeric_limits<std::int32_t>::min()
        || number > std::numeric_limits<std::int32_t>::max())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "%1 must hold two whole numbers").arg(where()));
    return std::int32_t(number);
}

PartChoice DecodeChoice(const QJsonValue& value, const QString& path, const QString& partName)
{
    // Put into words only for a fault: thousands of compositions are read for a sheet.
    const auto where = [&] { return QStringLiteral("\"parts\" → \"%1\"").arg(partName); };
    if (!value.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "%1 must be an object").arg(where()));
    const QJsonObject object = value.toObject();
    PartChoice choice;
    const QJsonValue variant = object.value(QStringLiteral("variant"));
    // A missing key and null both leave the name empty, meaning the part is not drawn; null is
    // what AppendPartChoice writes for that. Any other type is refused.
    if (variant.isString())
        choice.Variant = variant.toString();
    else if (!variant.isNull() && !variant.isUndefined())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "%1 → \"variant\" must be a file name or null")
                         .arg(where()));
    const QJsonValue palette = object.value(QStringLiteral("palette"));
    if (palette.isString())
        choice.Palette = palette.toString();
    else if (!palette.isNull() && !palette.isUndefined())
        Refuse(path,
               QCoreApplication::translate("varnhold::Compose", "%1 → \"palette\" must be a palette's name or null")
                   .arg(where()));
    // Unlike the names above, null is refused here; a missing key means false, which matches the
    // writer leaving the key out.
    const QJsonValue keep = object.value(QStringLiteral("keep"));
    if (!keep.isBool() && !keep.isUndefined())
        Refuse(path,
               QCoreApplication::translate("varnhold::Compose", "%1 → \"keep\" must be true or false").arg(where()));
    choice.Keep = keep.toBool(false);
    const QJsonValue mirror = object.value(QStringLiteral("mirror"));
    if (!mirror.isBool() && !mirror.isUndefined())
        Refuse(path,
               QCoreApplication::translate("varnhold::Compose", "%1 → \"mirror\" must be true or false").arg(where()));
    choice.Mirror = mirror.toBool(false);
    const QJsonValue offset = object.value(QStringLiteral("offset"));
    // Without the key both offsets stay 0, the catalogue position.
    if (!offset.isUndefined()) {
        const QJsonArray pair = offset.toArray();
        // toArray gives an empty array for any other type, so asking its size is harmless; the
        // size must be known to be 2 before the elements are read.
        if (!offset.isArray() || pair.size() != 2)
            Refuse(path, QCoreApplication::translate("varnhold::Compose", "%1 → \"offset\" must hold two whole numbers")
                             .arg(where()));
        const auto offsetWhere = [&] { return where() + QStringLiteral(" → \"offset\""); };
        choice.OffsetX = Offset(pair[0], path, offsetWhere);
        choice.OffsetY = Offset(pair[1], path, offsetWhere);
    }
    return choice;
}

DrawOrder DecodeDrawOrder(const QJsonValue& value, const QString& path)
{
    const QString fault
        = QCoreApplication::translate("varnhold::Compose", "\"drawOrder\" must name each of the eleven parts once");
    // With exactly PartCount names, each known and none repeated, no part can be left out, so the
    // loop below needs no closing check for missing ones.
    if (!value.isArray() || value.toArray().size() != PartCount)
        Refuse(path, fault);
    DrawOrder order{};
    PerPart<bool> seen;
    const QJsonArray names = value.toArray();
    for (int row = 0; row < PartCount; ++row) {
        const std::optional<Part> part = PartNamed(names[row].toString());
        // The order of the tests matters: part must hold a value before it is used to look into
        // seen.
        if (!names[row].isString() || !part || seen[*part])
            Refuse(path, fault);
        seen[*part] = true;
        order[std::size_t(row)] = *part;
    }
    return order;
}

std::map<QString, QString> DecodeRamps(const QJsonValue& value, const QString& path)
{
    std::map<QString, QString> ramps;
    // No ramps is a valid state: the writer leaves the key out when none is chosen, and the ramps
    // are then as drawn.
    if (value.isUndefined() || value.isNull())
        return ramps;
    if (!value.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "\"ramps\" must be an object"));
    const QJsonObject object = value.toObject();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // A null is refused here, although a part's palette may be null: a ramp that is as drawn
        // is simply not listed.
        if (!entry.value().isString())
            Refuse(path, QCoreApplication::translate("varnhold::Compose", "\"ramps\" → \"%1\" must be a palette's name")
                             .arg(entry.key()));
        ramps[entry.key()] = entry.value().toString();
    }
    return ramps;
}

// One part's object under "parts", its keys in order; last says it closes the object.
void AppendPartChoice(QByteArray& json, Part part, const PartChoice& choice, bool last)
{
    // The keys must stay in alphabetical order (keep, mirror, offset, palette, variant), as Qt
    // would write them; a new key has to go in at its place.
    json += "        ";
    AppendJsonString(json, PartName(part));
    json += ": {\n";
    // Only when kept, so that a composition that keeps nothing is written as it always was.
    if (choice.Keep)
        json += "            \"keep\": true,\n";
    // Only when mirrored, so that a composition without a mirrored part is written as it always was.
    if (choice.Mirror)
        json += "            \"mirror\": true,\n";
    json += "            \"offset\": [\n                ";
    json += QByteArray::number(choice.OffsetX);
    json += ",\n                ";
    json += QByteArray::number(choice.OffsetY);
    json += "\n            ],\n";
    // Only when chosen, so that a composition without palettes is written as it always was.
    if (!choice.Palette.isEmpty()) {
        json += "            \"palette\": ";
        AppendJsonString(json, choice.Palette);
        json += ",\n";
    }
    // Written for each part, picked or not, and last in the object, so the optional keys before it
    // can end in a comma without looking ahead.
    json += "            \"variant\": ";
    if (choice.Variant.isEmpty())
        json += "null";
    else
        AppendJsonString(json, choice.Variant);
    json += last ? "\n        }\n" : "\n        },\n";
}

// Ramps are named by the artist, in any script: Qt orders and writes them itself, one level
// further in.
void AppendRamps(QByteArray& json, const std::map<QString, QString>& chosen)
{
    QJsonObject ramps;
    for (const auto& [ramp, palette] : chosen)
        ramps.insert(ramp, palette);
    QByteArray object = QJsonDocument(ramps).toJson(QJsonDocument::Indented);
    // Qt ends indented text with a newline. Left in, it would put the comma below on a line of its
    // own.
    object.chop(1);
    json += "    \"ramps\": ";
    // Moves each line after the first in by four spaces, so an entry stands at eight and the
    // closing brace at four. Line breaks inside names are escaped by Qt, so the replacement
    // touches the layout alone.
    json += object.replace("\n", "\n    ");
    json += ",\n";
}

} // namespace

QByteArray EncodeComposition(const Composition& composition, const QString& library)
{
    // Written as QJsonDocument writes it indented, byte for byte, without building Qt's document
    // first: that cost 60 µs a composition, most of what a cast of ten thousand took. Four spaces
    // a level, an object's keys in order, each array element on a line of its own.
    static const std::array<Part, PartCount> partsByName = [] {
        // Sorted once, on the first call, by name and not by catalogue order, because an object's
        // keys are written in name order.
        std::array<Part, PartCount> parts = AllParts;
        std::sort(parts.begin(), parts.end(), [](Part a, Part b) { return PartName(a) < PartName(b); });
        return parts;
    }();
    QByteArray json;
    // A starting size that spares repeated growth; longer text still grows the array.
    json.reserve(2048);
    json += "{\n    \"drawOrder\": [\n";
    for (std::size_t row = 0; row < composition.Order.size(); ++row) {
        json += "        ";
        AppendJsonString(json, PartName(composition.Order[row]));
        // JSON allows no comma after the last element: with eleven parts, rows 0 to 9 get one and
        // row 10 does not.
        json += row + 1 < composition.Order.size() ? ",\n" : "\n";
    }
    json += "    ],\n    \"format\": ";
    AppendJsonString(json, FormatName);
    // Left out when empty; ReadCompositionLibrary then gives an empty name back.
    if (!library.isEmpty()) {
        json += ",\n    \"library\": ";
        AppendJsonString(json, library);
    }
    json += ",\n    \"parts\": {\n";
    for (std::size_t index = 0; index < partsByName.size(); ++index)
        AppendPartChoice(json, partsByName[index], composition.Parts[partsByName[index]],
                         index + 1 == partsByName.size());
    json += "    },\n";
    // Stands between "parts" and "version" to keep the name order. "version" follows in either
    // case, so the comma written above is right with or without ramps.
    if (!composition.Ramps.empty())
        AppendRamps(json, composition.Ramps);
    json += "    \"version\": ";
    json += QByteArray::number(FormatVersion);
    json += "\n}\n";
    return json;
}

// unknownParts may be null, and unknown names are then dropped. Names are appended to the list,
// which is not cleared first. path is used only for the error.
Composition DecodeComposition(const QByteArray& bytes, const QString& path, QStringList* unknownParts)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Qt's parser reports the offset just past the character it stopped at; the artist is
        // shown that character, or the end of a file cut short.
        const qsizetype offset = parseError.offset;
        // For a longer file, a reported offset of 5 shows the byte at 4. An offset of 0, or one at
        // the end of the file, is passed on as it is.
        const auto [line, column] = LineAndColumn(bytes, offset > 0 && offset < bytes.size() ? offset - 1 : offset);
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "not valid JSON (%1 at line %2, column %3)")
                         .arg(parseError.errorString())
                         .arg(line)
                         .arg(column));
    }
    if (!document.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "not a JSON object"));
    const QJsonObject root = document.object();
    // toString gives an empty text for a missing key or another type, so those files are refused
    // by the same comparison.
    if (root.value(QStringLiteral("format")).toString() != FormatName)
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "\"format\" is not \"%1\"").arg(FormatName));
    const QJsonValue version = root.value(QStringLiteral("version"));
    // Refuses a missing version, 0 and 1.5 alike. It comes after the format test, so that some
    // other program's JSON is not reported as a composition with a bad version.
    if (!version.isDouble() || version.toDouble() != std::trunc(version.toDouble()) || version.toDouble() < 1)
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "\"version\" must be a whole number from 1"));
    if (version.toDouble() > FormatVersion)
        Refuse(path, QCoreApplication::translate("varnhold::Compose",
                                                 "written by a newer Varnhold (version %1; this one reads version %2)")
                         .arg(version.toDouble())
                         .arg(FormatVersion));

    Composition composition;
    const QJsonValue parts = root.value(QStringLiteral("parts"));
    if (!parts.isUndefined() && !parts.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "\"parts\" must be an object"));
    // Empty when the key is missing, so the loop does nothing. A part the file does not name keeps
    // its defaults: no variant, offset 0, no palette.
    const QJsonObject partsObject = parts.toObject();
    for (auto entry = partsObject.begin(); entry != partsObject.end(); ++entry) {
        if (const std::optional<Part> part = PartNamed(entry.key()))
            composition.Parts[*part] = DecodeChoice(entry.value(), path, entry.key());
        else if (unknownParts)
            unknownParts->append(entry.key());
    }
    const QJsonValue order = root.value(QStringLiteral("drawOrder"));
    // A file without the key keeps the default order; one that has it must give the full order,
    // and null is refused.
    if (!order.isUndefined())
        composition.Order = DecodeDrawOrder(order, path);
    composition.Ramps = DecodeRamps(root.value(QStringLiteral("ramps")), path);
    return composition;
}

void SaveCompositionFile(const Composition& composition, const QString& path, const QString& library)
{
    // The text is complete before WriteFileReplacing is called, so a failure while encoding leaves
    // the file at path as it was.
    WriteFileReplacing(path, EncodeComposition(composition, library));
}

QString ReadCompositionLibrary(const QString& path)
{
    QFile file(path);
    // Throws no Error, unlike ReadCompositionFile: a folder, a file that cannot be opened, one too
    // large, broken JSON and a missing key all give an empty name, and the caller cannot tell them
    // apart. The format and version are not looked at.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("library")).toString();
}

Composition ReadCompositionFile(const QString& path, QStringList* unknownParts)
{
    // Never a folder or a pipe: reading one would fail late or wait for ever.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        throw Error(QCoreApplication::translate("varnhold::Compose", "Cannot open file %1: it is not a file").arg(path),
                    path);
    // A path where nothing exists passes the test above and fails in open, so the error carries
    // the system's own reason.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            QCoreApplication::translate("varnhold::Compose", "Cannot open file %1: %2").arg(path, file.errorString()),
            path);
    if (file.size() > LargestFile)
        Refuse(path, QCoreApplication::translate("varnhold::Compose", "far too large"));
    // The read has a bound of its own, so a file that grows after the size test brings in at most
    // one byte over the limit.
    return DecodeComposition(file.read(LargestFile + 1), path, unknownParts);
}

QString DescribeUnknownParts(const QStringList& unknownParts)
{
    // The names keep the order they were given in; an empty list gives an empty text.
    QStringList described;
    for (const QString& name : unknownParts) {
        QString text = QStringLiteral("\"%1\"").arg(name);
        // A folder renamed by hand, or a file written on a system that ignores case.
        for (Part part : AllParts)
            if (PartName(part).compare(name, Qt::CaseInsensitive) == 0)
                text += QCoreApplication::translate("varnhold::Compose", " (the part is \"%1\")").arg(PartName(part));
        described << text;
    }
    return described.join(QStringLiteral(", "));
}

std::vector<MissingPalette> MissingPalettes(const Composition& composition, const LibraryPalettes& palettes)
{
    std::vector<MissingPalette> missing;
    for (Part part : AllParts) {
        const QString& palette = composition.Parts[part].Palette;
        // An empty name means as drawn and cannot be missing. The ramp is left empty in the entry,
        // as the part says where the palette belongs.
        if (!palette.isEmpty() && !palettes.Parts[part].Find(palette))
            missing.push_back({part, {}, palette});
    }
    for (const auto& [ramp, palette] : composition.Ramps) {
        const Ramp* found = palettes.FindRamp(ramp);
        // A ramp the library does not have counts the same as a palette its set lacks. The null
        // test must come first, as found is used right after it.
        if (!found || !found->Set.Find(palette))
            missing.push_back({std::nullopt, ramp, palette});
    }
    return missing;
}

QString DescribeMissing(const MissingPalette& missing)
{
    // InPart decides the wording: a value means a part's palette, none means a ramp's, and Ramp is
    // read only then.
    return missing.InPart ? QCoreApplication::translate("varnhold::Compose", "%1: palette %2")
                                .arg(PartName(*missing.InPart), missing.Palette)
                          : QCoreApplication::translate("varnhold::Compose", "ramp %1: palette %2")
                                .arg(missing.Ramp, missing.Palette);
}

std::vector<MissingVariant> MissingVariants(const Composition& composition, const PartStrips& strips)
{
    std::vector<MissingVariant> missing;
    for (Part part : AllParts) {
        const QString& variant = composition.Parts[part].Variant;
        // Cell 0 is the strip's empty first cell, so CellOfFile giving 0 means the file is not in
        // the strip. A part without a pick is skipped, as it lacks nothing.
        if (!variant.isEmpty() && strips[part].CellOfFile(variant) == 0)
            missing.push_back({part, variant});
    }
    return missing;
}

MissingChoices FindMissingChoices(const Composition& composition, const PartStrips& strips,
                                  const LibraryPalettes& palettes)
{
    return {MissingVariants(composition, strips), MissingPalettes(composition, palettes)};
}

} // namespace varnhold
