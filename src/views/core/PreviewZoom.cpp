/*
 * Works out whole-number magnifications for a tile in a view, and the rectangle the magnified tile
 * takes there. SmallestZoomFor gives the lower bound, LargestZoom builds the upper one on it,
 * ShownZoom clamps to both and StepZoom walks between them. No state is kept, so a result depends
 * on the arguments alone.
 */
#include "views/core/PreviewZoom.h"

#include <algorithm>

namespace varnhold {
namespace {

// The screen pixels along the tile's longer side at the classic tile's zoom.
int ClassicExtent(int zoom)
{
    return ClassicTileSize.width() * zoom;
}

int LongerSide(const QSize& tile)
{
    // At least 1, so that an empty tile size cannot make the callers divide by zero.
    return std::max(1, std::max(tile.width(), tile.height()));
}

// Whether zoom is a power of two or three times one: 1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, …
bool IsZoomStep(int zoom)
{
    const auto powerOfTwo = [](int value) { return value > 0 && (value & (value - 1)) == 0; };
    return powerOfTwo(zoom) || (zoom % 3 == 0 && powerOfTwo(zoom / 3));
}

} // namespace

int DefaultZoomFor(const QSize& tile)
{
    // The division rounds down: a 32×32 tile gives 256 / 32 = 8, a 48×32 one 256 / 48 = 5.
    return std::max(1, ClassicExtent(DefaultZoom) / LongerSide(tile));
}

int SmallestZoomFor(const QSize& tile)
{
    return std::max(1, ClassicExtent(SmallestZoom) / LongerSide(tile));
}

int LargestZoom(const QSize& view, const QSize& tile)
{
    const int across = view.width() / std::max(1, tile.width());
    const int down = view.height() / std::max(1, tile.height());
    return std::max(SmallestZoomFor(tile), std::min(across, down));
}

int ShownZoom(int wanted, const QSize& view, const QSize& tile)
{
    // std::clamp needs its lower bound no greater than its upper one; LargestZoom keeps to that by
    // never going below SmallestZoomFor.
    return std::clamp(wanted, SmallestZoomFor(tile), LargestZoom(view, tile));
}

int StepZoom(int shown, int by, const QSize& view, const QSize& tile)
{
    const int smallest = SmallestZoomFor(tile);
    const int largest = LargestZoom(view, tile);
    // Starting from 5, one step in gives 6 and one step out gives 4; a bound ends the walk even
    // where it is no step itself.
    int zoom = ShownZoom(shown, view, tile);
    for (; by > 0 && zoom < largest; --by)
        do
            ++zoom;
        while (zoom < largest && !IsZoomStep(zoom));
    for (; by < 0 && zoom > smallest; ++by)
        do
            --zoom;
        while (zoom > smallest && !IsZoomStep(zoom));
    return zoom;
}

QRect TileArea(int zoom, const QSize& view, const QSize& tile)
{
    const int width = tile.width() * zoom;
    const int height = tile.height() * zoom;
    return {std::max(0, (view.width() - width) / 2), std::max(0, (view.height() - height) / 2), width, height};
}

} // namespace varnhold
