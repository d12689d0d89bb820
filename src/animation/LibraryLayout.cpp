/*
 * Turns the JSON of a library file into a LibraryLayout and answers questions about the sheet rows
 * that layout gives. Decoding runs in a fixed order, because the origin is checked against the
 * tile, and mirrors, "rpgmaker" and attachments against what was read before them. Faults end in
 * one of two ways: a malformed value throws an Error and no layout comes out, while a well-formed
 * mirror or attachment that cannot be met is dropped and noted in LeftOut. The row queries share
 * one order, animation by animation and direction by direction within each, with a single unnamed
 * row when there are no animations.
 */
#include "animation/LibraryLayout.h"

#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace varnhold {
namespace {

// Being marked as not returning, it lets the readers below use an optional straight after the
// check that refuses an empty one, with no else branch.
[[noreturn]] void Refuse(const QString& path, const QString& fault)
{
    RefuseLibraryFile(path, fault);
}

// A whole number from low to high, or nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    // A number written as text, such as "48", is refused here and not converted.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles, so 48.0 passes and 48.5 does not. The range is tested before
    // the cast below, because converting a double that does not fit an int is undefined.
    if (std::floor(number) != number || number < low || number > high)
        return std::nullopt;
    return int(number);
}

// The first code unit of name that some file it is written to cannot carry: a surrogate without
// its pair, which UTF-8 has no bytes for (a writer puts "?" where the JSON keeps it), or U+FFFE
// and U+FFFF, which are no characters of XML (a Tiled tileset holding one is no XML at all).
std::optional<char16_t> UncarriedUnit(const QString& name)
{
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar unit = name.at(at);
        // A character beyond U+FFFF is two units, high then low, and is stepped over as one:
        // U+1F600 is D83D DE00. A high unit at the end of the name, or a low unit with no high one
        // before it, falls through to the test below.
        if (unit.isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
            ++at;
            continue;
        }
        if (unit.isSurrogate() || unit.unicode() == 0xFFFE || unit.unicode() == 0xFFFF)
            return unit.unicode();
    }
    return std::nullopt;
}

// A name that becomes part of file names and of what engines read: shown text only, in characters
// every format written can carry.
QString Name(const QJsonValue& value, const QString& what, const QString& path)
{
    // A missing key reads as undefined, which is no string, so a required name that is absent is
    // refused with the same message as an empty one.
    if (!value.isString() || value.toString().isEmpty())
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "%1 must be a text that is not empty").arg(what));
    const QString name = value.toString();
    // The length counts UTF-16 units, so a character beyond U+FFFF counts twice. It is tested
    // before the contents, and the message quotes only the first 20 units, so an enormous name
    // does not end up in the error.
    if (name.size() > MaxNameLength)
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "%1 \"%2…\" is longer than %3 characters")
                         .arg(what, name.left(20))
                         .arg(MaxNameLength));
    // Tabs and line breaks are in this category too, so a name stays on one line wherever it is
    // written.
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "%1 holds a control character").arg(what));
    if (const std::optional<char16_t> unit = UncarriedUnit(name))
        Refuse(path, QCoreApplication::translate(
                         "varnhold::Animation",
                         "%1 holds U+%2, which %3; every file the sheet is described in must name it alike")
                         .arg(what, QString::number(*unit, 16).toUpper(),
                              QChar::isSurrogate(*unit)
                                  ? QCoreApplication::translate("varnhold::Animation",
                                                                "is half of a character without its other half")
                                  : QCoreApplication::translate("varnhold::Animation", "XML cannot hold")));
    return name;
}

// A direction → direction object, as "mirror" is written, as it is written: what it may name is
// checked once the animations are known.
std::map<QString, QString> MirrorEntries(const QJsonValue& value, const QString& what, const QString& path)
{
    if (!value.isObject())
        Refuse(path, QCoreApplication::translate(
                         "varnhold::Animation",
                         "%1 must be an object naming, for each mirrored direction, the direction it is "
                         "taken from, as in {\"right\": \"left\"}")
                         .arg(what));
    // Keys go through Name as well as values, so both sides meet the same rules as the direction
    // names they are later compared with.
    std::map<QString, QString> entries;
    const QJsonObject object = value.toObject();
    for (auto each = object.begin(); each != object.end(); ++each)
        entries[Name(QJsonValue(each.key()),
                     QCoreApplication::translate("varnhold::Animation", "a direction of %1").arg(what), path)]
            = Name(each.value(),
                   QCoreApplication::translate("varnhold::Animation", "the direction %1 takes \"%2\" from")
                       .arg(what, each.key()),
                   path);
    return entries;
}

// Gives exactly one duration for each frame, whichever way the file wrote them; callers may index
// the result by frame. The count in frames must already have been checked.
std::vector<int> Durations(const QJsonValue& value, int frames, const QString& animation, const QString& path)
{
    // Built before anything is read because two different checks below refuse with it.
    const QString rule
        = QCoreApplication::translate("varnhold::Animation",
                                      "\"ms\" of \"%1\" must be one whole number of milliseconds from 1 to %2, or a "
                                      "list of %3, one per frame")
              .arg(animation)
              .arg(MaxFrameMs)
              .arg(frames);
    // One number stands for every frame: 100 with 4 frames becomes 100, 100, 100, 100.
    if (const std::optional<int> ms = WholeNumber(value, 1, MaxFrameMs))
        return std::vector<int>(std::size_t(frames), *ms);
    // A list must match the frame count exactly; a shorter one is not padded, nor a longer one
    // cut. A single number out of range also ends here, as it is no list.
    if (!value.isArray() || value.toArray().size() != frames)
        Refuse(path, rule);
    std::vector<int> durations;
    for (const QJsonValue& each : value.toArray()) {
        const std::optional<int> ms = WholeNumber(each, 1, MaxFrameMs);
        if (!ms)
            Refuse(path, rule);
        durations.push_back(*ms);
    }
    return durations;
}

// Reads one entry of "animations" by itself. The name comes first because the later messages quote
// it, and the frame count before "ms" because the durations are checked against it. Clashes with
// other animations are left to ReadAnimations, and the mirrors are kept as written until
// ResolveMirrors has run.
Animation ReadAnimation(const QJsonValue& value, int index, const QString& path)
{
    if (!value.isObject())
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "animation %1 is not an object").arg(index + 1));
    const QJsonObject object = value.toObject();
    Animation animation;
    animation.Name
        = Name(object.value(QLatin1String("name")),
               QCoreApplication::translate("varnhold::Animation", "the name of animation %1").arg(index + 1), path);

    const QJsonValue directions = object.value(QLatin1String("directions"));
    // Leaving the key out means an animation without directions, which takes one row. An empty
    // list is refused, so in a decoded layout empty Directions has that one meaning. A null is not
    // undefined and is refused as well.
    if (!directions.isUndefined()) {
        if (!directions.isArray() || directions.toArray().isEmpty() || directions.toArray().size() > MaxDirections)
            Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                     "\"directions\" of \"%1\" must be a list of 1 to %2 names")
                             .arg(animation.Name)
                             .arg(MaxDirections));
        QSet<QString> seen;
        for (const QJsonValue& each : directions.toArray()) {
            const QString direction = Name(
                each, QCoreApplication::translate("varnhold::Animation", "a direction of \"%1\"").arg(animation.Name),
                path);
            // The row name is made from the animation and the direction, so a repeated direction
            // would give two rows one name.
            if (seen.contains(direction))
                Refuse(path,
                       QCoreApplication::translate("varnhold::Animation", "\"%1\" names the direction \"%2\" twice")
                           .arg(animation.Name, direction));
            seen.insert(direction);
            animation.Directions.push_back(direction);
        }
    }

    const QJsonValue frames = object.value(QLatin1String("frames"));
    if (frames.isUndefined())
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "\"%1\" has no \"frames\"").arg(animation.Name));
    const std::optional<int> frameCount = WholeNumber(frames, 1, MaxFrames);
    if (!frameCount)
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "\"frames\" of \"%1\" must be a whole number from 1 to %2")
                         .arg(animation.Name)
                         .arg(MaxFrames));
    animation.Frames = *frameCount;

    const QJsonValue ms = object.value(QLatin1String("ms"));
    if (ms.isUndefined())
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "\"%1\" has no \"ms\"").arg(animation.Name));
    animation.Ms = Durations(ms, animation.Frames, animation.Name, path);

    const QJsonValue loop = object.value(QLatin1String("loop"));
    if (!loop.isUndefined() && !loop.isBool())
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "\"loop\" of \"%1\" must be true or false")
                         .arg(animation.Name));
    // An animation that does not say loops: true is the default for an undefined value, and the
    // check above has already refused anything else that is not a boolean.
    animation.Loop = loop.toBool(true);

    if (const QJsonValue mirror = object.value(QLatin1String("mirror")); !mirror.isUndefined())
        animation.Mirrors = MirrorEntries(
            mirror, QCoreApplication::translate("varnhold::Animation", "\"mirror\" of \"%1\"").arg(animation.Name),
            path);
    return animation;
}

} // namespace

// The row a mirrored row takes its picture from, or nothing when the row is drawn itself, is out
// of range, or the layout has no animations. In a decoded layout the source is itself a drawn row,
// since ResolveMirrors keeps no chains, so one step is enough.
std::optional<int> LibraryLayout::MirrorSourceRow(int row) const
{
    const std::vector<SheetRow> rows = Rows();
    // Without animations Rows still gives one row, whose index points at no animation, so the
    // empty case must be turned away before the lookup below.
    if (Animations.empty() || row < 0 || row >= int(rows.size()))
        return std::nullopt;
    const Animation& animation = Animations[std::size_t(rows[std::size_t(row)].AnimationIndex)];
    const auto mirror = animation.Mirrors.find(rows[std::size_t(row)].Direction);
    if (mirror == animation.Mirrors.end())
        return std::nullopt;
    return SheetRowOf(*this, animation.Name, mirror->second);
}

// Whether the part's attachment lists the direction of this row under "behind". A part without an
// attachment, a row without a direction and a row outside the sheet all give false.
bool LibraryLayout::DrawsBehind(Part part, int row) const
{
    if (!Attach[part] || Attach[part]->Behind.empty() || row < 0)
        return false;
    // Asked for every part of every frame composed: the row's direction is counted out, not
    // looked up in a list of rows made for it.
    for (const Animation& animation : Animations) {
        // From here row counts from the first row of the current animation. With animations of 4,
        // 0 and 2 directions, row 5 becomes 1 after the first and 0 after the second, and so is
        // the third one's first direction; row 4 lands on the second, which has none.
        const int directions = int(animation.Directions.size());
        if (row < std::max(directions, 1)) {
            if (directions == 0)
                return false;
            const std::vector<QString>& behind = Attach[part]->Behind;
            return std::find(behind.begin(), behind.end(), animation.Directions[std::size_t(row)]) != behind.end();
        }
        // Steps past as many rows as Rows makes for this animation, one where it has no
        // directions. If the two disagreed, each later row would be given the wrong direction.
        row -= std::max(directions, 1);
    }
    return false;
}

// Defines the order of the sheet's rows. "walk" facing down and up, followed by "die" without
// directions, gives walk_down, walk_up, die. RowCount, DrawsBehind and RowNamesOf work out the
// same rows without calling this, so a change here must be made there too.
std::vector<SheetRow> LibraryLayout::Rows() const
{
    std::vector<SheetRow> rows;
    if (Animations.empty()) {
        // A layout without animations is a still: one row with no name and no direction. Callers
        // must test Animations before using the row's index.
        rows.push_back({});
        return rows;
    }
    for (std::size_t index = 0; index < Animations.size(); ++index) {
        const Animation& animation = Animations[index];
        if (animation.Directions.empty())
            rows.push_back({animation.Name, int(index), {}});
        for (const QString& direction : animation.Directions)
            rows.push_back({animation.Name + QLatin1Char('_') + direction, int(index), direction});
    }
    return rows;
}

// Equals the size of Rows without building the names: an animation without directions counts as
// one row, and so does a layout without animations.
int LibraryLayout::RowCount() const
{
    int rows = 0;
    for (const Animation& animation : Animations)
        rows += std::max(int(animation.Directions.size()), 1);
    return std::max(rows, 1);
}

// The longest animation sets the width, so rows with fewer frames leave cells over at their end. A
// still has one column.
int LibraryLayout::ColumnCount() const
{
    int columns = 1;
    for (const Animation& animation : Animations)
        columns = std::max(columns, animation.Frames);
    return columns;
}

// A pixel inside the tile, not an edge: 48 by 48 gives (24, 47). Of the two middle columns of an
// even width it takes the right one.
QPoint BottomCentre(int tileWidth, int tileHeight)
{
    return {tileWidth / 2, tileHeight - 1};
}

QPoint LibraryLayout::OriginPixel() const
{
    return Origin.value_or(BottomCentre(TileWidth, TileHeight));
}

// A copy with tile and origin magnified; animations, mirrors and attachments do not depend on
// pixels and stay as they are.
LibraryLayout LibraryLayout::ScaledBy(int scale) const
{
    LibraryLayout scaled = *this;
    scaled.TileWidth *= scale;
    scaled.TileHeight *= scale;
    // The origin is written out even where the file gave none. The default of a 48 by 48 tile,
    // (24, 47), becomes (48, 94) at twice the size, while working it out afresh from the 96 by 96
    // tile would give (48, 95). OriginPixel is asked of the unscaled layout, so the scale is
    // applied once.
    scaled.Origin = OriginPixel() * scale;
    return scaled;
}

// Gives a copy, and for a still or a row outside the sheet the one-frame still, so callers get an
// animation with at least one frame without checking the row first.
Animation LibraryLayout::AnimationOfRow(int row) const
{
    const std::vector<SheetRow> rows = Rows();
    if (Animations.empty() || row < 0 || row >= int(rows.size()))
        return OneFrameStill();
    return Animations[std::size_t(rows[std::size_t(row)].AnimationIndex)];
}

// One looping frame of 100 ms with no name. It is a static made on the first call, so the
// reference stays valid after the caller returns.
const Animation& OneFrameStill()
{
    static const Animation still{QString(), {}, 1, {100}, true};
    return still;
}

// Rows leaves the name empty only for the single row of a layout without animations, so "still"
// stands for that one. It is not reserved: an animation may carry the same name.
QString NameOfRow(const SheetRow& row)
{
    return row.Name.isEmpty() ? QStringLiteral("still") : row.Name;
}

// Finds a row by animation and direction, both compared exactly. An empty direction matches only
// an animation that has none; asking for "walk" with no direction when it faces down and up gives
// nothing.
std::optional<int> SheetRowOf(const LibraryLayout& layout, const QString& animation, const QString& direction)
{
    const std::vector<SheetRow> rows = layout.Rows();
    // The size is compared before indexing because a layout without animations still has one row,
    // and its index would reach past the end of the empty list.
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (layout.Animations.size() > std::size_t(rows[row].AnimationIndex)
            && layout.Animations[std::size_t(rows[row].AnimationIndex)].Name == animation
            && rows[row].Direction == direction)
            return int(row);
    return std::nullopt;
}

namespace {

// Parse faults are reported with their byte offset, which is counted in the raw file and not in
// characters.
QJsonObject LayoutObject(const QByteArray& bytes, const QString& path)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "it is not JSON (%1 at byte %2)")
                         .arg(parseError.errorString())
                         .arg(parseError.offset));
    if (!document.isObject())
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "it must hold one JSON object"));
    return document.object();
}

// Both keys may be left out, so a file written by hand need not carry them; when present they must
// match exactly.
void CheckFormat(const QJsonObject& object, const QString& path)
{
    const QJsonValue format = object.value(QLatin1String("format"));
    // Anything that is not text reads as an empty string here, so a number or a null is refused
    // too.
    if (!format.isUndefined() && format.toString() != QLatin1String("varnhold-library"))
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "\"format\" must be \"varnhold-library\""));
    const QJsonValue version = object.value(QLatin1String("version"));
    // WholeNumber gives nothing for 2, 1.5 or "1", and nothing is unequal to 1, so this one
    // comparison refuses them all.
    if (!version.isUndefined() && WholeNumber(version, 1, 1) != 1)
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "\"version\" must be 1, the only version this Varnhold reads"));
}

// The tile is the one required key: when it is missing the value is undefined, which is no list,
// and the first check refuses it.
void ReadTile(const QJsonValue& tile, const QString& path, LibraryLayout& layout)
{
    const QString tileRule
        = QCoreApplication::translate("varnhold::Animation",
                                      "\"tile\" must be a width and a height, each a whole number from %1 to %2, "
                                      "as in [48, 48]")
              .arg(MinTileSide)
              .arg(MaxTileSide);
    if (!tile.isArray() || tile.toArray().size() != 2)
        Refuse(path, tileRule);
    const std::optional<int> width = WholeNumber(tile.toArray().at(0), MinTileSide, MaxTileSide);
    const std::optional<int> height = WholeNumber(tile.toArray().at(1), MinTileSide, MaxTileSide);
    if (!width || !height)
        Refuse(path, tileRule);
    layout.TileWidth = *width;
    layout.TileHeight = *height;
}

// Must run after ReadTile, whose sizes bound it. For a 48 by 48 tile both coordinates go from 0 to
// 47, and the message offers [24, 47] as its example, the same pixel BottomCentre gives.
void ReadOrigin(const QJsonValue& origin, const QString& path, LibraryLayout& layout)
{
    const QString originRule
        = QCoreApplication::translate("varnhold::Animation",
                                      "\"origin\" must be the pixel of the tile the character stands on, "
                                      "x from 0 to %1 and y from 0 to %2, as in [%3, %2]")
              .arg(layout.TileWidth - 1)
              .arg(layout.TileHeight - 1)
              .arg(layout.TileWidth / 2);
    if (!origin.isArray() || origin.toArray().size() != 2)
        Refuse(path, originRule);
    const std::optional<int> x = WholeNumber(origin.toArray().at(0), 0, layout.TileWidth - 1);
    const std::optional<int> y = WholeNumber(origin.toArray().at(1), 0, layout.TileHeight - 1);
    if (!x || !y)
        Refuse(path, originRule);
    layout.Origin = QPoint(*x, *y);
}

// The names of the rows an animation gives the sheet.
QStringList RowNamesOf(const Animation& animation)
{
    if (animation.Directions.empty())
        return {animation.Name};
    QStringList each;
    for (const QString& direction : animation.Directions)
        each << animation.Name + QLatin1Char('_') + direction;
    return each;
}

// An empty list is accepted and leaves the layout a still, just as leaving the key out does.
void ReadAnimations(const QJsonValue& animations, const QString& path, LibraryLayout& layout)
{
    if (!animations.isArray())
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "\"animations\" must be a list"));
    const QJsonArray list = animations.toArray();
    // Checked before any is read: a file of a hundred thousand is refused at once.
    if (list.size() > MaxAnimations)
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "it has %1 animations; a library may have at most %2")
                   .arg(list.size())
                   .arg(MaxAnimations));
    QSet<QString> rowNames;
    for (qsizetype index = 0; index < list.size(); ++index) {
        Animation animation = ReadAnimation(list.at(index), int(index), path);
        // Row names alone would not catch this: "walk" facing up and another "walk" facing down
        // make different rows. Animations are looked up by name, though, in SheetRowOf and for
        // "rpgmaker", so a name must mean one animation.
        for (const Animation& earlier : layout.Animations)
            if (earlier.Name == animation.Name)
                Refuse(path, QCoreApplication::translate("varnhold::Animation", "two animations are named \"%1\"")
                                 .arg(animation.Name));
        // "walk" facing "down" and an animation named "walk_down" would give two rows one name.
        for (const QString& name : RowNamesOf(animation)) {
            if (rowNames.contains(name))
                Refuse(path,
                       QCoreApplication::translate("varnhold::Animation", "two rows of the sheet would be named \"%1\"")
                           .arg(name));
            // Names are added as they are checked, so clashes inside one animation are found as
            // well as those with earlier ones.
            rowNames.insert(name);
        }
        layout.Animations.push_back(std::move(animation));
    }
}

// The mirrors each animation keeps: the library's for each direction the animation faces, its own
// over them, less every one that cannot be met, each of which is one problem left out.
void ResolveMirrors(const std::map<QString, QString>& library, const QString& path, LibraryLayout& layout)
{
    const QString file = QFileInfo(path).fileName();
    const auto leaveOut = [&](const QString& message) {
        // No part is named, because a mirror concerns a whole row of the sheet and not one part.
        layout.LeftOut.push_back({std::nullopt, path, QStringLiteral("%1: %2").arg(file, message)});
    };
    for (Animation& animation : layout.Animations) {
        const auto faces = [&](const QString& direction) {
            return std::find(animation.Directions.begin(), animation.Directions.end(), direction)
                   != animation.Directions.end();
        };
        std::map<QString, QString> mirrors;
        // A library mirror for a direction this animation does not face is passed over without a
        // message, since it speaks for all animations at once. The same entry in the animation's
        // own "mirror" is reported below.
        for (const auto& [mirrored, source] : library)
            if (faces(mirrored))
                mirrors[mirrored] = source;
        for (const auto& [mirrored, source] : animation.Mirrors) {
            if (!faces(mirrored)) {
                leaveOut(
                    QCoreApplication::translate("varnhold::Animation",
                                                "\"mirror\" of \"%1\" names \"%2\", a direction \"%1\" does not face")
                        .arg(animation.Name, mirrored));
                continue;
            }
            // Written after the library's, so the animation's own choice of source wins for the
            // same direction.
            mirrors[mirrored] = source;
        }
        // Done before chains are looked for, because a direction whose mirror is dropped here
        // counts as drawn. If "up" was to come from a direction not faced, "up" is drawn, and
        // "down" may then be taken from "up".
        for (auto each = mirrors.begin(); each != mirrors.end();) {
            if (!faces(each->second)) {
                leaveOut(
                    QCoreApplication::translate("varnhold::Animation",
                                                "\"%1\" of \"%2\" is to be taken from \"%3\", a direction \"%2\" does "
                                                "not face; it is drawn as it is")
                        .arg(each->first, animation.Name, each->second));
                each = mirrors.erase(each);
            } else {
                ++each;
            }
        }
        // A mirror taken from a mirrored direction: round in a loop, or a chain that ends on a
        // drawn one. Neither is flipped, for a loop has no drawn row and a chain flips twice.
        std::map<QString, QString> kept;
        QSet<QString> inLoopsTold;
        for (const auto& [mirrored, source] : mirrors) {
            // Tested against the full set and not against what is kept so far, so the outcome does
            // not hang on the order of names. With a from b and b from c, b is kept and a is left
            // out.
            if (!mirrors.contains(source)) {
                kept[mirrored] = source;
                continue;
            }
            // A loop is met once for each of its directions but told once.
            if (inLoopsTold.contains(mirrored))
                continue;
            QStringList round{mirrored};
            QString next = source;
            // Follows the sources until one is drawn or comes up a second time. The second
            // condition is what ends the walk when a chain runs into a loop: with a from b, b from
            // c and c from b, the walk from a stops at b.
            while (mirrors.contains(next) && !round.contains(next)) {
                round << next;
                next = mirrors.at(next);
            }
            // Back at the start means this direction is part of the loop. For left from right and
            // right from left, the walk collects left and right and returns to left, and the
            // message reads left → right → left. A direction taken from itself is a loop of one.
            if (next == mirrored) {
                for (const QString& direction : round)
                    inLoopsTold.insert(direction);
                leaveOut(QCoreApplication::translate(
                             "varnhold::Animation",
                             "the mirrors of \"%1\" go round in a loop (%2 → %3); those directions are "
                             "drawn as they are")
                             .arg(animation.Name, round.join(QStringLiteral(" → ")), mirrored));
            } else {
                leaveOut(QCoreApplication::translate(
                             "varnhold::Animation",
                             "\"%1\" of \"%2\" is to be taken from \"%3\", which is itself mirrored; "
                             "\"%1\" is drawn as it is until it names a drawn direction")
                             .arg(mirrored, animation.Name, source));
            }
        }
        // From here on each mirror's source is a direction the animation faces and that has no
        // mirror of its own.
        animation.Mirrors = std::move(kept);
    }
}

// A marker colour as "#rrggbb"; nothing for any other text.
std::optional<Rgb> MarkerColour(const QJsonValue& value)
{
    const QString text = value.toString();
    // The length is tested before the first character is read, as text that is empty, which any
    // value that is not a string gives, has none.
    if (!value.isString() || text.size() != 7 || text.front() != QLatin1Char('#'))
        return std::nullopt;
    bool ok = false;
    const uint colour = text.mid(1).toUInt(&ok, 16);
    // The conversion alone is too lenient: in base 16 it takes a "0x" prefix, so "#0xff00" would
    // pass as a colour. Each of the six characters must therefore be a hex digit, in either case.
    if (!ok || std::any_of(text.cbegin() + 1, text.cend(), [](QChar c) { return !std::isxdigit(c.toLatin1()); }))
        return std::nullopt;
    return Rgb(colour);
}

// Reads each point's name and marker colour. A colour must lead back to one point, so any fault
// here, a shared colour included, refuses the whole file.
void ReadPoints(const QJsonValue& points, const QString& path, LibraryLayout& layout)
{
    const QString rule = QCoreApplication::translate(
        "varnhold::Animation", "\"points\" must be an object naming each point's marker colour, as in "
                               "{\"hand_right\": \"#ff0000\"}");
    if (!points.isObject())
        Refuse(path, rule);
    const QJsonObject object = points.toObject();
    if (object.size() > MaxPoints)
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "it names %1 points; a library may have at most %2")
                   .arg(object.size())
                   .arg(MaxPoints));
    // The way back from colour to point, kept only to find a colour used twice and to name both
    // points in the message. It compares numbers, so "#FF0000" and "#ff0000" clash.
    std::map<Rgb, QString> pointOfColour;
    for (auto each = object.begin(); each != object.end(); ++each) {
        const QString name
            = Name(QJsonValue(each.key()), QCoreApplication::translate("varnhold::Animation", "a point's name"), path);
        const std::optional<Rgb> colour = MarkerColour(each.value());
        if (!colour)
            Refuse(path, QCoreApplication::translate(
                             "varnhold::Animation",
                             "the marker colour of the point \"%1\" must be written \"#rrggbb\", as in "
                             "\"#ff0000\"")
                             .arg(name));
        // The key colour stands for transparent pixels, so a marker in it could not be told from
        // empty ground.
        if (*colour == KeyColour)
            Refuse(path, QCoreApplication::translate(
                             "varnhold::Animation",
                             "the point \"%1\" is marked in white, which is transparent; choose another "
                             "colour")
                             .arg(name));
        if (pointOfColour.contains(*colour))
            Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                     "the points \"%1\" and \"%2\" are marked in one colour")
                             .arg(pointOfColour.at(*colour), name));
        pointOfColour[*colour] = name;
        layout.Points[name] = *colour;
    }
}

// Each entry is either the name of a point or an object with "point" and, if wanted, "behind". A
// value of the wrong shape refuses the file; an unknown part or point costs only that entry. Needs
// the points already read.
void ReadAttach(const QJsonValue& attach, const QString& path, LibraryLayout& layout)
{
    const QString file = QFileInfo(path).fileName();
    if (!attach.isObject())
        Refuse(path, QCoreApplication::translate(
                         "varnhold::Animation",
                         "\"attach\" must be an object naming, for each part, the point it follows, as in "
                         "{\"Item right\": \"hand_right\"}"));
    const QJsonObject object = attach.toObject();
    for (auto each = object.begin(); each != object.end(); ++each) {
        Attachment attachment;
        const QString what
            = QCoreApplication::translate("varnhold::Animation", "the point \"attach\" gives \"%1\"").arg(each.key());
        if (each.value().isObject()) {
            const QJsonObject entry = each.value().toObject();
            attachment.Point = Name(entry.value(QLatin1String("point")), what, path);
            const QJsonValue behind = entry.value(QLatin1String("behind"));
            if (!behind.isUndefined() && !behind.isArray())
                Refuse(path,
                       QCoreApplication::translate("varnhold::Animation",
                                                   "\"behind\" of \"%1\" in \"attach\" must be a list of directions")
                           .arg(each.key()));
            // An undefined "behind" gives an empty list, so the loop does nothing. The directions
            // are not compared with those the animations face: one that no animation has simply
            // never matches in DrawsBehind.
            for (const QJsonValue& direction : behind.toArray())
                attachment.Behind.push_back(
                    Name(direction,
                         QCoreApplication::translate("varnhold::Animation", "a direction \"%1\" is drawn behind in")
                             .arg(each.key()),
                         path));
        } else {
            attachment.Point = Name(each.value(), what, path);
        }
        // Looked up after the entry has been read, so a malformed entry refuses the file even when
        // its key names no part.
        const std::optional<Part> part = PartNamed(each.key());
        if (!part) {
            layout.LeftOut.push_back(
                {std::nullopt, path,
                 QCoreApplication::translate("varnhold::Animation", "%1: \"attach\" names \"%2\", which is not a part")
                     .arg(file, each.key())});
            continue;
        }
        // Without a "points" object there are no points at all, and each attachment to a known
        // part ends here.
        if (!layout.Points.contains(attachment.Point)) {
            layout.LeftOut.push_back(
                {part, path,
                 QCoreApplication::translate(
                     "varnhold::Animation",
                     "%1: %2 is attached to the point \"%3\", which \"points\" does not name; its one-cell "
                     "pictures are drawn unchanged on every frame")
                     .arg(file, PartName(*part), attachment.Point)});
            continue;
        }
        layout.Attach[*part] = std::move(attachment);
    }
}

// Takes the name of an animation, not of a row: "walk" and not "walk_down". It needs the
// animations already read, and in a library without any, each name is refused.
void ReadRpgMaker(const QJsonValue& rpgMaker, const QString& path, LibraryLayout& layout)
{
    layout.RpgMaker = Name(rpgMaker, QStringLiteral("\"rpgmaker\""), path);
    if (std::none_of(layout.Animations.begin(), layout.Animations.end(),
                     [&](const Animation& animation) { return animation.Name == layout.RpgMaker; }))
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "\"rpgmaker\" names \"%1\", which is not one of its animations")
                         .arg(layout.RpgMaker));
}

} // namespace

void RefuseLibraryFile(const QString& path, const QString& fault)
{
    // The message shows the file's name alone, while the Error carries the full path. Both texts
    // are put in by one call, so a "%1" inside a name quoted in the fault is not taken for a
    // placeholder.
    throw Error(QCoreApplication::translate(
                    "varnhold::Animation",
                    "%1 is not a library file Varnhold can use: %2; the library is read as a classic one "
                    "until it is mended")
                    .arg(QFileInfo(path).fileName(), fault),
                path);
}

LibraryLayout DecodeLibraryLayout(const QByteArray& bytes, const QString& path)
{
    return DecodeLibraryLayout(LayoutObject(bytes, path), path);
}

// The order of the steps matters: the origin needs the tile, "rpgmaker" and the mirrors need the
// animations, and the attachments need the points. Other than the tile, each key may be left out.
LibraryLayout DecodeLibraryLayout(const QJsonObject& object, const QString& path)
{
    CheckFormat(object, path);
    LibraryLayout layout;
    ReadTile(object.value(QLatin1String("tile")), path, layout);
    if (const QJsonValue origin = object.value(QLatin1String("origin")); !origin.isUndefined())
        ReadOrigin(origin, path, layout);
    if (const QJsonValue animations = object.value(QLatin1String("animations")); !animations.isUndefined())
        ReadAnimations(animations, path, layout);
    if (const QJsonValue rpgMaker = object.value(QLatin1String("rpgmaker")); !rpgMaker.isUndefined())
        ReadRpgMaker(rpgMaker, path, layout);
    std::map<QString, QString> libraryMirrors;
    if (const QJsonValue mirror = object.value(QLatin1String("mirror")); !mirror.isUndefined())
        libraryMirrors = MirrorEntries(mirror, QStringLiteral("\"mirror\""), path);
    // Called even when the library names no mirrors, because the animations' own are still as
    // written and may hold loops or directions not faced.
    ResolveMirrors(libraryMirrors, path, layout);
    if (const QJsonValue points = object.value(QLatin1String("points")); !points.isUndefined())
        ReadPoints(points, path, layout);
    if (const QJsonValue attach = object.value(QLatin1String("attach")); !attach.isUndefined())
        ReadAttach(attach, path, layout);
    // Widened before multiplying: 50000 by 50000 is 2,500,000,000, more than a 32-bit int holds.
    // Tile sizes and counts are bounded one by one above, but only this bounds their product.
    const long long sheetPixels = static_cast<long long>(layout.SheetWidth()) * layout.SheetHeight();
    if (sheetPixels > MaxImagePixels)
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "a sheet of %1 × %2 pixels is larger than any picture Varnhold holds")
                         .arg(layout.SheetWidth())
                         .arg(layout.SheetHeight()));
    return layout;
}

// Looks at whether the keys are there, not at their values, so a malformed "tile" counts. An
// object with only "points", "attach" or "mirror" gives false.
bool SaysAnythingOfTheLayout(const QJsonObject& object)
{
    return object.contains(QLatin1String("tile")) || object.contains(QLatin1String("animations"))
        || object.contains(QLatin1String("origin"));
}

} // namespace varnhold
