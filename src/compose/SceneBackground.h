#pragma once

#include "platform/core/Image.h"

namespace varnhold {

// Where the tile sits on the background: the middle square of a 96×96 background.
constexpr int SceneTileLeft = 32;
constexpr int SceneTileTop = 32;

// How much of the scene each view shows: the test view the top-left 96×96 at 1×, the zoomed view
// the whole scene stretched to 192×192.
constexpr int SceneViewSize = 96;
constexpr int ZoomedSceneSize = 192;

// Where a tile that many pixels wide (or high) starts across (or down) the background: centred on
// the 96×96 the test view shows, which for the classic 32-pixel tile is SceneTileLeft. A tile
// larger than that shows its middle.
constexpr int SceneTileStart(int tileExtent)
{
    return (SceneViewSize - tileExtent) / 2;
}

// The background as the two views show it, kept in place of the background itself, so that
// holding it and drawing the tile on it cost the same whatever size Background.bmp declares.
struct SceneBackground {
    Image TopLeft;   // the background's top-left 96×96, or all of it when smaller
    Image Zoomed;    // all of it stretched to 192×192 by nearest neighbour
    int Width = 0;   // the background's own size, which places the tile in the zoomed view
    int Height = 0;
    bool IsEmpty() const { return TopLeft.IsEmpty(); }
};

// Empty when there is no background.
SceneBackground PrepareSceneBackground(const Image& background);

// The test view's picture: the tile's non-white pixels drawn at (32, 32) on the background's
// top-left corner (a tile of another size centred there), cut off at its edges. Empty when there
// is no background.
Image BuildScene(const SceneBackground& background, const Image& tile);

// The zoomed view's picture, 192×192: pixel for pixel what stretching the background with the
// tile drawn on it as BuildScene draws it to 192×192 by nearest neighbour gives. Empty when there
// is no background.
Image BuildZoomedScene(const SceneBackground& background, const Image& tile);

} // namespace varnhold
