/*
 * Works out the grid of a sheet and measures it against the largest side allowed. LayOutSheet
 * settles count, columns and padding first, then derives rows and pixel sides from the settled
 * values. Frame and SheetTooLarge work from such a finished layout. Side and TilesAlongLargestSide
 * apply the same formula in opposite directions, so the column counts a refusal suggests agree
 * with the sides as measured.
 */
#include "sheets/SheetLayout.h"

#include <QCoreApplication>

#include <algorithm>

namespace varnhold {
namespace {

// How many tiles fit along a side of at most LargestSheetSide: n tiles take
// n * (tile + padding) + padding pixels.
long long TilesAlongLargestSide(int padding, int tileSide)
{
    // The division drops a tile that would fit only in part: with padding 2 and tiles of 64, 16382
    // / 66 gives 248, which take 16370 pixels.
    return std::max(0LL, (LargestSheetSide - static_cast<long long>(padding)) / (static_cast<long long>(tileSide) + padding));
}

long long Side(long long tiles, int padding, int tileSide)
{
    return tiles * (static_cast<long long>(tileSide) + padding) + padding;
}

} // namespace

// Needs Columns above 0, as LayOutSheet makes it. With 3 columns, padding 2 and tiles of 64, index
// 4 is column 1 of row 1, so left and top are both 68.
Rect SheetLayout::Frame(int index) const
{
    const int column = index % Columns;
    const int row = index / Columns;
    const int left = Padding + column * (TileWidth + Padding);
    const int top = Padding + row * (TileHeight + Padding);
    return {left, top, left + TileWidth, top + TileHeight};
}

int SquareGridColumns(int count)
{
    int columns = 1;
    // Widened before multiplying, since 46341 squared no longer fits an int. For 5 tiles, 1 and 4
    // fall short and 9 ends the loop at 3 columns.
    while (static_cast<long long>(columns) * columns < count)
        ++columns;
    return columns;
}

SheetLayout LayOutSheet(int count, std::optional<int> columns, int padding, int tileSide)
{
    return LayOutSheet(count, columns, padding, tileSide, tileSide);
}

SheetLayout LayOutSheet(int count, std::optional<int> columns, int padding, int tileWidth, int tileHeight)
{
    SheetLayout layout;
    layout.Count = std::max(count, 1);
    layout.Columns = std::clamp(columns.value_or(SquareGridColumns(layout.Count)), 1, layout.Count);
    // Rounds up so that a part-filled last row counts: 5 tiles in 3 columns make 2 rows.
    layout.Rows = (layout.Count + layout.Columns - 1) / layout.Columns;
    layout.Padding = std::max(padding, 0);
    layout.TileWidth = tileWidth;
    layout.TileHeight = tileHeight;
    layout.Width = Side(layout.Columns, layout.Padding, tileWidth);
    layout.Height = Side(layout.Rows, layout.Padding, tileHeight);
    return layout;
}

std::optional<QString> SheetTooLarge(const SheetLayout& layout)
{
    if (layout.Width <= LargestSheetSide && layout.Height <= LargestSheetSide)
        return std::nullopt;
    const QString what
        = QCoreApplication::translate("varnhold::Sheets",
                                      "the sheet would be %1 × %2 pixels, larger than %3 on a side, the largest "
                                      "texture most engines load")
              .arg(layout.Width)
              .arg(layout.Height)
              .arg(LargestSheetSide);
    const long long across = TilesAlongLargestSide(layout.Padding, layout.TileWidth);
    const long long down = TilesAlongLargestSide(layout.Padding, layout.TileHeight);
    // As few columns as keep the rows within the height, as many as stay within the width.
    const long long fewest = down == 0 ? 0 : (layout.Count + down - 1) / down;
    const long long most = std::min<long long>(across, layout.Count);
    // Beyond a side that holds no tile, this catches too many tiles for any grid: 5 tiles of 8192
    // without padding need 3 columns, but only 2 fit across.
    if (across == 0 || down == 0 || fewest > most)
        return QCoreApplication::translate("varnhold::Sheets",
                                           "%1; no --columns fits %2 %3 with --padding %4: at most %5 fit in one sheet")
            .arg(what)
            .arg(layout.Count)
            .arg(layout.Count == 1 ? QCoreApplication::translate("varnhold::Sheets", "tile")
                                   : QCoreApplication::translate("varnhold::Sheets", "tiles"))
            .arg(layout.Padding)
            .arg(across * down);
    if (fewest == most)
        return QCoreApplication::translate("varnhold::Sheets", "%1; --columns %2 would fit").arg(what).arg(fewest);
    return QCoreApplication::translate("varnhold::Sheets", "%1; --columns from %2 to %3 would fit")
        .arg(what)
        .arg(fewest)
        .arg(most);
}

} // namespace varnhold
