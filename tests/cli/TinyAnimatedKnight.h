#pragma once

#include "CommandLineRun.h"

#include <QDir>

namespace varnhold::testing {

// 8 × 8 cells; walk faces down and up for 3 frames of 100, 200 and 100 ms; hurt is one row of two
// 50 ms frames that plays once. The sheet is 3 × 3 cells, hurt's third cell empty.
inline const QByteArray TinyAnimatedLibraryFile = R"({"format": "varnhold-library", "version": 1, "tile": [8, 8], "animations": [
    {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": [100, 200, 100]},
    {"name": "hurt", "frames": 2, "ms": 50, "loop": false}]})";

// The body's cell at (row, column) holds one pixel at (row + 1, column + 2) within the cell.
inline Rgb BodyColour(int row, int column)
{
    return Rgb(row * 0x1000 + 0x01 + column);
}
constexpr Rgb Belt = 0xAA5500;

// A library of that layout in lib/: a head whose sheet is the body above, and a one-cell belt
// that every frame draws; and knight.varnhold, the belt nudged one pixel right and four down, so
// that it lands on every frame at (1, 4) and (2, 4).
class TinyAnimatedKnight : public CommandLineRun {
protected:
    void SetUp() override
    {
        CommandLineRun::SetUp();
        MakeFile("lib/library.json", TinyAnimatedLibraryFile);
        Image body(24, 24);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                body.SetPixel(column * 8 + row + 1, row * 8 + column + 2, BodyColour(row, column));
        QDir().mkpath(Work() + "lib/Head");
        WriteBmp(Work() + "lib/Head/body.bmp", body);
        QDir().mkpath(Work() + "lib/Torso");
        WriteBmp(Work() + "lib/Torso/belt.bmp",
                 MakeImage(8, 8, 0xFFFFFF, [](int x, int y) { return y == 0 && x < 2 ? Belt : 0xFFFFFF; }));
        MakeFile("knight.varnhold", CompositionJson(R"("Head": {"variant": "body.bmp", "offset": [0, 0]},
                                                       "Torso": {"variant": "belt.bmp", "offset": [1, 4]})"));
    }

    RunResult Export(const QStringList& more)
    {
        return Run(QStringList{"export", "--library", "lib", "knight.varnhold"} + more);
    }
};

} // namespace varnhold::testing
