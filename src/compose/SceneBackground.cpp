#include "compose/SceneBackground.h"


#include <algorithm>
#include <array>

namespace varnhold {
namespace {

// The row or column of a picture `length` pixels long that the zoomed view's row or column `i`
// shows, by nearest neighbour: each zoomed pixel takes the colour of the pixel it falls in.
// 64-bit, as a background may be millions of pixels long.
int SourceOf(int i, int length)
{
    return int(static_cast<long long>(i) * length / ZoomedSceneSize);
}

} // namespace

SceneBackground PrepareSceneBackground(const Image& background)
{
    SceneBackground scene;
    if (background.IsEmpty())
        return scene;
    scene.Width = background.Width();
    scene.Height = background.Height();
    scene.TopLeft = Image(std::min(scene.Width, SceneViewSize), std::min(scene.Height, SceneViewSize));
    scene.TopLeft.Draw(0, 0, background);
    scene.Zoomed = Image(ZoomedSceneSize, ZoomedSceneSize);
    for (int row = 0; row < ZoomedSceneSize; ++row) {
        const std::uint32_t* from = background.ScanLine(SourceOf(row, scene.Height));
        std::uint32_t* to = scene.Zoomed.ScanLine(row);
        for (int column = 0; column < ZoomedSceneSize; ++column)
            to[column] = from[SourceOf(column, scene.Width)];
    }
    return scene;
}

Image BuildScene(const SceneBackground& background, const Image& tile)
{
    Image scene = background.TopLeft;
    scene.DrawKeyed(SceneTileStart(tile.Width()), SceneTileStart(tile.Height()), tile);
    return scene;
}

Image BuildZoomedScene(const SceneBackground& background, const Image& tile)
{
    if (background.IsEmpty())
        return {};
    Image scene = background.Zoomed;
    if (tile.IsEmpty())
        return scene;
    // Zoomed pixels whose scene pixel lies on the tile, inside the background, show the tile's
    // pixel unless it is white; the rest keep the background's.
    std::array<int, ZoomedSceneSize> tileColumn{};
    std::array<int, ZoomedSceneSize> tileRow{};
    const int tileLeft = SceneTileStart(tile.Width());
    const int tileTop = SceneTileStart(tile.Height());
    const int tileRight = std::min(tileLeft + tile.Width(), background.Width);
    const int tileBottom = std::min(tileTop + tile.Height(), background.Height);
    for (int i = 0; i < ZoomedSceneSize; ++i) {
        const int x = SourceOf(i, background.Width);
        const int y = SourceOf(i, background.Height);
        tileColumn[i] = x >= tileLeft && x < tileRight ? x - tileLeft : -1;
        tileRow[i] = y >= tileTop && y < tileBottom ? y - tileTop : -1;
    }
    for (int row = 0; row < ZoomedSceneSize; ++row) {
        if (tileRow[row] < 0)
            continue;
        const std::uint32_t* from = tile.ScanLine(tileRow[row]);
        std::uint32_t* to = scene.ScanLine(row);
        for (int column = 0; column < ZoomedSceneSize; ++column) {
            if (tileColumn[column] < 0)
                continue;
            const std::uint32_t pixel = from[tileColumn[column]];
            if (!IsKeyPixel(pixel))
                to[column] = pixel;
        }
    }
    return scene;
}

} // namespace varnhold
