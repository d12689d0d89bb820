#pragma once

#include "library/StartupProblem.h"

#include <QByteArray>
#include <QJsonObject>
#include <QPoint>
#include <QString>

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

// The bounds a library file is held to, so that no file can make reading it hang or fill memory.
constexpr int MinTileSide = 8;
constexpr int MaxTileSide = 256;
constexpr int MaxAnimations = 256;
constexpr int MaxDirections = 16;
constexpr int MaxFrames = 256;
constexpr int MaxFrameMs = 60000;
constexpr int MaxNameLength = 64;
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
