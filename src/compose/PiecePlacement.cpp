/*
 * Works out where a part's picked variant lands on the tile, and answers from that which part
 * shows at a pixel and which pieces stick out. The variant's trimmed box goes through PlaceOnTile
 * to become an unclipped rectangle in tile pixels; hit testing and the cut-off messages for a
 * still tile both start from that rectangle. With an animated layout the messages rest on the
 * offset alone. Nothing is kept between calls: NewCutOffs compares two sets of messages that its
 * caller holds.
 */
#include "compose/PiecePlacement.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "compose/VariantBounds.h"
#include "animation/LibraryLayout.h"
#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace varnhold {

// A centred part ignores BaseX, and an odd remainder goes to the right: a box 3 pixels narrower
// than the tile starts at 1 and leaves 2 free after it.
TileRect PlaceOnTile(Part part, const Rect& box, const PartChoice& choice)
{
    // Truncating division: a piece one pixel wider than the tile sits at 0, not -1.
    const long long left = (Centred[part] ? (TileSize - box.Width()) / 2 : BaseX[part]) + static_cast<long long>(choice.OffsetX);
    // Widened before the sum, so that an offset near the end of its range cannot overflow.
    const long long top = static_cast<long long>(BaseY[part]) + choice.OffsetY;
    return {left, top, left + box.Width(), top + box.Height()};
}

namespace {

// Shared by both PlacePiece overloads, which differ only in where the trimmed box comes from.
// boxOf is asked only for a cell above 0 in a strip that has a cell width.
template <typename BoxOf>
std::optional<PlacedPiece> PlacePieceWith(const PartStrips& strips, const Composition& composition, Part part,
                                          BoxOf boxOf)
{
    const Strip& strip = strips[part];
    const int cell = PickedCell(composition, part, strip);
    if (strip.CellWidth <= 0 || cell <= 0)
        return std::nullopt;
    const Rect source = boxOf(cell);
    if (source.IsEmpty())
        return std::nullopt; // an all-white cell: nothing to draw
    return PlacedPiece{source, PlaceOnTile(part, source, composition.Parts[part])};
}

} // namespace

std::optional<PlacedPiece> PlacePiece(const PartStrips& strips, const Composition& composition, Part part)
{
    return PlacePieceWith(strips, composition, part, [&](int cell) { return VariantBounds(strips[part], cell); });
}

std::optional<PlacedPiece> PlacePiece(const PartStrips& strips, const Composition& composition, Part part,
                                      PieceBoxes& boxes)
{
    return PlacePieceWith(strips, composition, part, [&](int cell) { return boxes.Of(part, cell); });
}

std::optional<Part> PartAtTilePixel(const PartStrips& strips, const Composition& composition, int x, int y)
{
    if (x < 0 || y < 0 || x >= TileSize || y >= TileSize)
        return std::nullopt;
    // Later parts cover earlier ones, so the first found from the end is the one that shows.
    for (auto part = composition.Order.rbegin(); part != composition.Order.rend(); ++part) {
        const std::optional<PlacedPiece> placed = PlacePiece(strips, composition, *part);
        if (!placed || IsOffTile(placed->OnTile))
            continue;
        const TileRect& onTile = placed->OnTile;
        if (x < onTile.Left || x >= onTile.Right || y < onTile.Top || y >= onTile.Bottom)
            continue;
        // Recolouring never makes a transparent pixel drawn or a drawn one transparent, so the
        // strip's own pixel decides.
        const int intoPiece = int(x - onTile.Left);
        // Mirroring happens inside the trimmed box, so the place on the tile stays the same. With
        // Source from 64 to 74, right exclusive, the piece's first column reads 73 when mirrored
        // and its tenth reads 64.
        const int sourceX = composition.Parts[*part].Mirror ? placed->Source.Right - 1 - intoPiece
                                                            : placed->Source.Left + intoPiece;
        const int sourceY = placed->Source.Top + int(y - onTile.Top);
        if (!IsKeyPixel(strips[*part].Pixels.ScanLine(sourceY)[sourceX]))
            return *part;
    }
    return std::nullopt;
}

// Needs a box of non-negative size, as std::clamp requires ordered bounds; CutOffMessage calls
// this only after IsOffTile has ruled out boxes without width or height. A box 20 wide at Left -5
// gives 5 on the left, and at Left -100 gives 20.
TileOverhang OverhangOf(const TileRect& onTile)
{
    const auto past = [](long long beyond, long long extent) { return std::clamp<long long>(beyond, 0, extent); };
    return {past(-onTile.Left, onTile.Width()), past(-onTile.Top, onTile.Height()),
            past(onTile.Right - TileSize, onTile.Width()), past(onTile.Bottom - TileSize, onTile.Height())};
}

bool IsOffTile(const TileRect& onTile)
{
    // Right and bottom are exclusive, so a piece whose Right is 0 ends at column -1 and shows
    // nothing.
    return onTile.Right <= 0 || onTile.Bottom <= 0 || onTile.Left >= TileSize || onTile.Top >= TileSize
           || onTile.Width() <= 0 || onTile.Height() <= 0;
}

QString CutOffMessage(Part part, const TileRect& onTile)
{
    if (IsOffTile(onTile))
        return QCoreApplication::translate("varnhold::Compose", "%1 is off the tile: none of it shows")
            .arg(PartName(part));
    const TileOverhang overhang = OverhangOf(onTile);
    if (overhang.IsEmpty())
        return {};
    // The first side carries the unit, the others only their number: "16 pixels on the right, 8 at
    // the bottom".
    QStringList sides;
    // Relies on being called in reading order, since an empty list is what marks the first side.
    // The text in where is translated here, at run time; QT_TRANSLATE_NOOP at the calls only marks
    // it for the translators.
    const auto side = [&](long long pixels, const char* where) {
        if (pixels == 0)
            return;
        const QString count = sides.isEmpty() ? QStringLiteral("%1 %2").arg(pixels).arg(
                                  pixels == 1 ? QCoreApplication::translate("varnhold::Compose", "pixel")
                                              : QCoreApplication::translate("varnhold::Compose", "pixels"))
                                              : QString::number(pixels);
        sides << QStringLiteral("%1 %2").arg(count, QCoreApplication::translate("varnhold::Compose", where));
    };
    side(overhang.Left, QT_TRANSLATE_NOOP("varnhold::Compose", "on the left"));
    side(overhang.Top, QT_TRANSLATE_NOOP("varnhold::Compose", "at the top"));
    side(overhang.Right, QT_TRANSLATE_NOOP("varnhold::Compose", "on the right"));
    side(overhang.Bottom, QT_TRANSLATE_NOOP("varnhold::Compose", "at the bottom"));
    return QCoreApplication::translate("varnhold::Compose", "%1 is cut off: %2")
        .arg(PartName(part), sides.join(QStringLiteral(", ")));
}

bool IsNudgedOffEveryFrame(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                           Part part)
{
    const PartChoice& choice = composition.Parts[part];
    // One axis is enough to hide the piece. The sign does not matter, which also covers flipped
    // frames, nudged the other way. At a tile width of 32, an offset of 31 can still leave a
    // column showing, 32 cannot. Widening comes before std::abs because the lowest int has no
    // positive counterpart.
    return PickedCell(composition, part, strips[part]) != 0
        && (std::abs(static_cast<long long>(choice.OffsetX)) >= layout.TileWidth
            || std::abs(static_cast<long long>(choice.OffsetY)) >= layout.TileHeight);
}

PerPart<QString> CutOffMessages(const PartStrips& strips, const LibraryLayout* layout, const Composition& composition)
{
    PerPart<QString> messages;
    if (layout) {
        for (Part part : AllParts)
            if (IsNudgedOffEveryFrame(strips, *layout, composition, part))
                messages[part]
                    = QCoreApplication::translate("varnhold::Compose", "%1 is off the tile: none of it shows")
                          .arg(PartName(part));
        return messages;
    }
    // A part that draws nothing has no placement and keeps its empty message, so it is not
    // reported as off the tile.
    for (Part part : AllParts)
        if (const std::optional<PlacedPiece> placed = PlacePiece(strips, composition, part))
            messages[part] = CutOffMessage(part, placed->OnTile);
    return messages;
}

// Compares the finished texts, so a piece cut by 16 pixels before and 17 now is told again, while
// one that fits again adds nothing.
QString NewCutOffs(const PerPart<QString>& before, const PerPart<QString>& after)
{
    QStringList news;
    for (Part part : AllParts)
        if (!after[part].isEmpty() && after[part] != before[part])
            news << after[part];
    return news.join(QStringLiteral("; "));
}

} // namespace varnhold
