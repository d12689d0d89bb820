#pragma once

#include "Library.h"

#include <QDir>

namespace varnhold::testing {

// 8 × 8 cells; walk faces down, left, right and up for 3 frames, as RPG Maker's characters do;
// hurt is one row of two frames. The sheet is 3 × 5 cells.
inline const QByteArray TinyWalkingLibraryFile = R"({"format": "varnhold-library", "version": 1, "tile": [8, 8], "animations": [
    {"name": "walk", "directions": ["down", "left", "right", "up"], "frames": 3, "ms": 100},
    {"name": "hurt", "frames": 2, "ms": 50, "loop": false}]})";

// The body's cell at (row, column) holds one pixel at (row + 1, column + 2) within the cell, of
// the colour 0x00R00C with R the row and C the column counted from 1: (0, 0) is 0x000001, (3, 2)
// 0x003003.
constexpr Rgb WalkingBelt = 0xAA5500;

// A library of that layout under folder: a head whose sheet is the body above, and a one-cell
// belt that every frame draws. Beside it (in parent) knight.varnhold, the belt nudged five pixels
// right and six down so that it lands on every frame at (5, 6) and (6, 6), clear of the body.
inline void WriteTinyWalkingLibrary(const QString& folder)
{
    QDir().mkpath(folder);
    WriteBytes(folder + "library.json", TinyWalkingLibraryFile);
    Image body(24, 40);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            body.SetPixel(column * 8 + row + 1, row * 8 + column + 2, Rgb((row * 0x1000) + 0x01 + column));
    QDir().mkpath(folder + "Head");
    WriteBmp(folder + "Head/body.bmp", body);
    QDir().mkpath(folder + "Torso");
    WriteBmp(folder + "Torso/belt.bmp",
             MakeImage(8, 8, KeyColour, [](int x, int y) { return y == 0 && x < 2 ? WalkingBelt : KeyColour; }));
}

inline QByteArray WalkingKnightComposition()
{
    return CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [0, 0]},
                              "Torso": {"variant": "belt.bmp", "offset": [5, 6]})");
}

} // namespace varnhold::testing
