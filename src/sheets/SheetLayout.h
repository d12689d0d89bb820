#pragma once

#include "platform/core/Rect.h"

#include <QString>

#include <optional>

namespace varnhold {

// The widest and tallest texture most game engines and graphics cards load.
constexpr int LargestSheetSide = 16384;

// Where the tiles of a sheet go: row by row, Columns a row, Padding transparent pixels between
// the tiles and around them all. Sides are long long so that a layout too large for any sheet
// can still be measured and refused.
struct SheetLayout {
    int Count = 0;
    int Columns = 0;
    int Rows = 0;
    int Padding = 0;
    int TileWidth = 0;
    int TileHeight = 0;
    long long Width = 0;
    long long Height = 0;

    // The tile at index (from 0, in the order given), left to right and top to bottom.
    Rect Frame(int index) const;
};

// The columns of the smallest square grid that holds count tiles: the rounded-up square root.
int SquareGridColumns(int count);

// Lays count tiles (at least one) of tileSide pixels out in columns columns, or in the smallest
// square grid when columns is not given. A row never holds more tiles than there are, so
// "--columns 10" with three tiles makes a sheet three tiles wide.
SheetLayout LayOutSheet(int count, std::optional<int> columns, int padding, int tileSide);
// The same for tiles tileWidth × tileHeight, as an animated library's frames may be.
SheetLayout LayOutSheet(int count, std::optional<int> columns, int padding, int tileWidth, int tileHeight);

// Why the layout cannot be a sheet, in words for the artist, or nothing when its sides are both
// within LargestSheetSide. The words say which column counts would fit, when any would.
std::optional<QString> SheetTooLarge(const SheetLayout& layout);

} // namespace varnhold
