#pragma once

#include "catalogue/Part.h"
#include "platform/core/Rect.h"

#include <QString>

#include <optional>

namespace varnhold {

struct Composition;
struct LibraryLayout;
class PieceBoxes;
struct PartChoice;
struct Strip;
using PartStrips = PerPart<Strip>;

// A rectangle in tile pixels, right and bottom exclusive. 64-bit, because an offset may carry a
// piece far beyond the tile.
struct TileRect {
    long long Left = 0;
    long long Top = 0;
    long long Right = 0;
    long long Bottom = 0;

    long long Width() const { return Right - Left; }
    long long Height() const { return Bottom - Top; }
    friend bool operator==(const TileRect&, const TileRect&) = default;
};

// Where a part's picked variant is drawn.
struct PlacedPiece {
    // The variant trimmed to its non-white box, in strip coordinates.
    Rect Source;
    // That box where it lands on the tile, not clipped: the part's catalogue place plus its offset.
    TileRect OnTile;
};

// Where a piece of part, its variant trimmed to box, lands on the tile: the part's catalogue place
// plus the offset the artist chose. The one placement the composer draws by, so that what the
// window outlines is what the tile shows.
TileRect PlaceOnTile(Part part, const Rect& box, const PartChoice& choice);
// Where part's picked variant lands on the tile; nothing when the part draws nothing (no pick, or
// a variant without a visible pixel).
std::optional<PlacedPiece> PlacePiece(const PartStrips& strips, const Composition& composition, Part part);
// The same, the variant's trimmed box taken from boxes, which were made for the same strips.
std::optional<PlacedPiece> PlacePiece(const PartStrips& strips, const Composition& composition, Part part,
                                      PieceBoxes& boxes);

// The part whose drawn pixel shows at the tile pixel (x, y): the last in the drawing order whose
// piece has a pixel there that is not transparent. Nothing where no part draws, or off the tile.
std::optional<Part> PartAtTilePixel(const PartStrips& strips, const Composition& composition, int x, int y);

// By how many pixels a piece reaches past each edge of the tile; 0 where it fits. A side never
// counts more than the piece's own extent.
struct TileOverhang {
    long long Left = 0;
    long long Top = 0;
    long long Right = 0;
    long long Bottom = 0;

    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    friend bool operator==(const TileOverhang&, const TileOverhang&) = default;
};
TileOverhang OverhangOf(const TileRect& onTile);
// True when no pixel of the piece is on the tile.
bool IsOffTile(const TileRect& onTile);

// In an animated library (laid out by layout), whether part is nudged so far that no frame of its
// pick shows: each frame moves by its offset within a cell of the tile's size, so an offset of a
// whole tile's width or height leaves every pixel of it off. False when nothing is picked.
bool IsNudgedOffEveryFrame(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                           Part part);

// What the artist reads about a piece that does not fit, naming the part: "Item left is cut off:
// 33 pixels on the right, 32 at the bottom". Empty when the piece fits.
QString CutOffMessage(Part part, const TileRect& onTile);
// Each part's CutOffMessage as the composition draws it; empty for a part that fits or draws nothing,
// and in an animated library (a layout given), whose frames are drawn where they stand in their
// sheets, for every part but one nudged off every frame (IsNudgedOffEveryFrame).
PerPart<QString> CutOffMessages(const PartStrips& strips, const LibraryLayout* layout, const Composition& composition);
// What the artist has not been told: the messages of after that are not those of before, in
// catalogue order, joined into one line. Empty when no part is newly cut, or cut differently.
QString NewCutOffs(const PerPart<QString>& before, const PerPart<QString>& after);

} // namespace varnhold
