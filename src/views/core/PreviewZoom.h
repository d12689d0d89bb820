#pragma once

#include <QRect>
#include <QSize>

namespace varnhold {

// The preview shows each tile pixel as a square of zoom × zoom screen pixels, zoom a whole number
// so that every square is the same size.
constexpr int SmallestZoom = 4;
constexpr int DefaultZoom = 8;
// Where the window has no room for the whole tile at the zoom asked for, the preview scrolls; up
// to 32×, where a tile pixel is as large as a fingertip on the screen.
constexpr int LargestScrolledZoom = 32;
// The classic tile, which the zooms above are counted for.
constexpr QSize ClassicTileSize{32, 32};

// A library's tiles may be of another size (16 to 256 pixels a side). The preview then shows them
// as large on the screen as it shows the classic tile: it starts where its longer side is as long
// as the classic tile's at 8× (256 pixels), and zooms out no further than where it is as long as
// at 4× (128 pixels), never below 1×. For the classic tile these are 8× and 4×.
int DefaultZoomFor(const QSize& tile);
int SmallestZoomFor(const QSize& tile);

// The largest zoom at which the whole tile fits in a view of that size; never below the tile's
// smallest zoom, so a view too small for even that shows what fits.
int LargestZoom(const QSize& view, const QSize& tile = ClassicTileSize);
// The zoom a view of that size shows when wanted is asked for: wanted, brought within the tile's
// smallest zoom and LargestZoom(view).
int ShownZoom(int wanted, const QSize& view, const QSize& tile = ClassicTileSize);
// The zoom by steps (by > 0 in, by < 0 out) from the zoom shown, within the same bounds. The steps
// are the powers of two and the halfway zooms between them (… 4, 6, 8, 12, 16, 24, 32 …), so
// that each makes the tile about as much larger as the last did; a zoom between two steps (one
// Fit chose) goes to the next step on the side asked for.
int StepZoom(int shown, int by, const QSize& view, const QSize& tile = ClassicTileSize);

// Where the magnified tile stands in the view: centred, or from the top-left corner along a side
// where it does not fit, so that its corner is never cut off.
QRect TileArea(int zoom, const QSize& view, const QSize& tile = ClassicTileSize);

} // namespace varnhold
