#pragma once

#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "platform/core/Image.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace varnhold {

// One animation of an animated library: a row of frames for each direction it faces.
struct Animation {
    QString Name;
    // Empty when the animation has one row, named by the animation alone.
    std::vector<QString> Directions;
    int Frames = 1;
    // How long each frame shows, in milliseconds: one for every frame.
    std::vector<int> Ms;
    bool Loop = true;
    // The directions that are never drawn but taken from another of the animation's directions
    // flipped left to right, each by the direction it is taken from: "right" → "left". Each names
    // a drawn direction; what the file says for the whole library is here too.
    std::map<QString, QString> Mirrors;

    friend bool operator==(const Animation&, const Animation&) = default;
};

// One row of an animated sheet: an animation facing one direction.
struct SheetRow {
    // "walk_down", or "hurt" for an animation without directions.
    QString Name;
    int AnimationIndex = 0;
    // The direction's name; empty for an animation without directions.
    QString Direction;

    friend bool operator==(const SheetRow&, const SheetRow&) = default;
};

// How a part that follows a point of the body is drawn: each of its one-cell pictures with its grip
// (the BottomCentre of what it draws, its white margin left out) on the point, in front of the body where the
// drawing order puts it, or behind every other part in the directions named.
struct Attachment {
    QString Point;
    std::vector<QString> Behind;

    friend bool operator==(const Attachment&, const Attachment&) = default;
};

// How an animated library's variants are laid out, read from the library.json at its root: every
// variant is a sheet of cells, one row per animation and direction in the order written, one
// column per frame, each cell TileWidth × TileHeight.
struct LibraryLayout {
    int TileWidth = 32;
    int TileHeight = 32;
    std::vector<Animation> Animations;
    // The pixel of the tile the character stands on, as the file names it ("origin"); nothing
    // for the default, OriginPixel().
    std::optional<QPoint> Origin;

    // The origin: the one named, else BottomCentre of the tile.
    QPoint OriginPixel() const;
    // The layout of the sheet at a whole scale: tiles scale × the size, the origin the scaled
    // pixel's top-left one, so that it stays on the same point of the picture.
    LibraryLayout ScaledBy(int scale) const;
    // The animation an RPG Maker character is drawn from, as "rpgmaker" names it; empty when the
    // file names none.
    QString RpgMaker;
    // The points the artist marks in the points picture (PointsPictureNames), each by the colour
    // of its marker pixel, 0xRRGGBB.
    std::map<QString, Rgb> Points;
    // The parts that follow a point, as "attach" names them.
    PerPart<std::optional<Attachment>> Attach;
    // What of the file is left out, each a problem naming the file and what is wrong, while the
    // rest of it is used: a mirror of a direction the animation lacks, a loop of mirrors, a part
    // attached to a point the file does not name.
    std::vector<StartupProblem> LeftOut;

    // The row the sheet's row is taken from flipped, when its direction is a mirrored one.
    std::optional<int> MirrorSourceRow(int row) const;
    // Whether the attached part is drawn behind every other part in the row's direction.
    bool DrawsBehind(Part part, int row) const;

    // The rows of the sheet, top to bottom. A file with a tile and no animations has one row of
    // one frame.
    std::vector<SheetRow> Rows() const;
    int RowCount() const;
    // As many columns as the longest animation has frames.
    int ColumnCount() const;
    int SheetWidth() const { return TileWidth * ColumnCount(); }
    int SheetHeight() const { return TileHeight * RowCount(); }
    // The animation the row shows; a one-frame still for a file without animations.
    Animation AnimationOfRow(int row) const;

    friend bool operator==(const LibraryLayout&, const LibraryLayout&) = default;
};

// What a library without animations shows in its one row: one frame, as a still.
const Animation& OneFrameStill();

// A row's name where a name is needed even for the one still of a library without animations.
QString NameOfRow(const SheetRow& row);

// The row of the layout's sheet that shows the animation facing direction (empty for an animation
// without directions); nothing when the layout has no such row.
std::optional<int> SheetRowOf(const LibraryLayout& layout, const QString& animation, const QString& direction);

// Where a tile of this size stands when nothing names its origin: the bottom row's middle pixel,
// which for an even width is the right one of the two middle pixels (16 of 0–31), so that a tile
// centred on a point has that pixel's top-left corner on the point.
QPoint BottomCentre(int tileWidth, int tileHeight);

inline const QString LibraryLayoutFileName = QStringLiteral("library.json");
// The picture beside the part folders in which the artist marks the points, laid out as the
// aligned sheet: the PNG, or when there is none, the bitmap.
inline const std::array<QString, 2> PointsPictureNames{QStringLiteral("Points.png"), QStringLiteral("Points.bmp")};

// The eight directions of a character seen from above, in the order the window's chooser shows
// them and its keys turn through them: clockwise from facing the viewer.
inline const std::array<QString, 8> CompassDirections{
    QStringLiteral("down"), QStringLiteral("down_left"), QStringLiteral("left"),  QStringLiteral("up_left"),
    QStringLiteral("up"),   QStringLiteral("up_right"),  QStringLiteral("right"), QStringLiteral("down_right")};

// The bounds a library file is held to, so that no file can make reading it hang or fill memory.
constexpr int MinTileSide = 8;
constexpr int MaxTileSide = 256;
constexpr int MaxAnimations = 256;
constexpr int MaxDirections = 16;
constexpr int MaxFrames = 256;
constexpr int MaxFrameMs = 60000;
constexpr int MaxNameLength = 64;
constexpr int MaxPoints = 64;
constexpr qint64 MaxLayoutFileBytes = 1024 * 1024;

// Throws the Error that says the library file at path cannot be used for fault ("it cannot be
// read"), and that the library is read as a classic one meanwhile.
[[noreturn]] void RefuseLibraryFile(const QString& path, const QString& fault);

// Reads a library file's bytes. Anything that breaks one of its rules throws Error naming path
// and what is wrong.
LibraryLayout DecodeLibraryLayout(const QByteArray& bytes, const QString& path);
// The same for the file's object, parsed already.
LibraryLayout DecodeLibraryLayout(const QJsonObject& object, const QString& path);
// Whether a library file's object names any of "tile", "animations" and "origin": one that says
// nothing of the layout (only how random characters are drawn, say) leaves the library a classic
// one; an origin belongs to a tile the file must name.
bool SaysAnythingOfTheLayout(const QJsonObject& object);

} // namespace varnhold
