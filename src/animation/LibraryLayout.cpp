#include "animation/LibraryLayout.h"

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
#include <cmath>

namespace varnhold {
namespace {

[[noreturn]] void Refuse(const QString& path, const QString& fault)
{
    RefuseLibraryFile(path, fault);
}

// A whole number from low to high, or nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int low, int high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < low || number > high)
        return std::nullopt;
    return int(number);
}

// A name that becomes part of file names and of what engines read: shown text only.
QString Name(const QJsonValue& value, const QString& what, const QString& path)
{
    if (!value.isString() || value.toString().isEmpty())
        Refuse(path,
               QCoreApplication::translate("varnhold::Animation", "%1 must be a text that is not empty").arg(what));
    const QString name = value.toString();
    if (name.size() > MaxNameLength)
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "%1 \"%2…\" is longer than %3 characters")
                         .arg(what, name.left(20))
                         .arg(MaxNameLength));
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "%1 holds a control character").arg(what));
    return name;
}

std::vector<int> Durations(const QJsonValue& value, int frames, const QString& animation, const QString& path)
{
    const QString rule
        = QCoreApplication::translate("varnhold::Animation",
                                      "\"ms\" of \"%1\" must be one whole number of milliseconds from 1 to %2, or a "
                                      "list of %3, one per frame")
              .arg(animation)
              .arg(MaxFrameMs)
              .arg(frames);
    if (const std::optional<int> ms = WholeNumber(value, 1, MaxFrameMs))
        return std::vector<int>(std::size_t(frames), *ms);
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
    animation.Loop = loop.toBool(true);
    return animation;
}

} // namespace

std::vector<SheetRow> LibraryLayout::Rows() const
{
    std::vector<SheetRow> rows;
    if (Animations.empty()) {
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

int LibraryLayout::RowCount() const
{
    int rows = 0;
    for (const Animation& animation : Animations)
        rows += std::max(int(animation.Directions.size()), 1);
    return std::max(rows, 1);
}

int LibraryLayout::ColumnCount() const
{
    int columns = 1;
    for (const Animation& animation : Animations)
        columns = std::max(columns, animation.Frames);
    return columns;
}

QPoint BottomCentre(int tileWidth, int tileHeight)
{
    return {tileWidth / 2, tileHeight - 1};
}

QPoint LibraryLayout::OriginPixel() const
{
    return Origin.value_or(BottomCentre(TileWidth, TileHeight));
}

LibraryLayout LibraryLayout::ScaledBy(int scale) const
{
    LibraryLayout scaled = *this;
    scaled.TileWidth *= scale;
    scaled.TileHeight *= scale;
    scaled.Origin = OriginPixel() * scale;
    return scaled;
}

Animation LibraryLayout::AnimationOfRow(int row) const
{
    const std::vector<SheetRow> rows = Rows();
    if (Animations.empty() || row < 0 || row >= int(rows.size()))
        return OneFrameStill();
    return Animations[std::size_t(rows[std::size_t(row)].AnimationIndex)];
}

const Animation& OneFrameStill()
{
    static const Animation still{QString(), {}, 1, {100}, true};
    return still;
}

QString NameOfRow(const SheetRow& row)
{
    return row.Name.isEmpty() ? QStringLiteral("still") : row.Name;
}

std::optional<int> SheetRowOf(const LibraryLayout& layout, const QString& animation, const QString& direction)
{
    const std::vector<SheetRow> rows = layout.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (layout.Animations.size() > std::size_t(rows[row].AnimationIndex)
            && layout.Animations[std::size_t(rows[row].AnimationIndex)].Name == animation
            && rows[row].Direction == direction)
            return int(row);
    return std::nullopt;
}

namespace {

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

void CheckFormat(const QJsonObject& object, const QString& path)
{
    const QJsonValue format = object.value(QLatin1String("format"));
    if (!format.isUndefined() && format.toString() != QLatin1String("varnhold-library"))
        Refuse(path, QCoreApplication::translate("varnhold::Animation", "\"format\" must be \"varnhold-library\""));
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!version.isUndefined() && WholeNumber(version, 1, 1) != 1)
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "\"version\" must be 1, the only version this Varnhold reads"));
}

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
            rowNames.insert(name);
        }
        layout.Animations.push_back(std::move(animation));
    }
}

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
    const long long sheetPixels = static_cast<long long>(layout.SheetWidth()) * layout.SheetHeight();
    if (sheetPixels > MaxImagePixels)
        Refuse(path, QCoreApplication::translate("varnhold::Animation",
                                                 "a sheet of %1 × %2 pixels is larger than any picture Varnhold holds")
                         .arg(layout.SheetWidth())
                         .arg(layout.SheetHeight()));
    return layout;
}

bool SaysAnythingOfTheLayout(const QJsonObject& object)
{
    return object.contains(QLatin1String("tile")) || object.contains(QLatin1String("animations"))
        || object.contains(QLatin1String("origin"));
}

} // namespace varnhold
