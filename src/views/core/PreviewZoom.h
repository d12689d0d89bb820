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

// The largest zoom at which the whole tile fits in a view of that size; never below SmallestZoom,
// so a view too small for even that shows what fits.
int LargestZoom(const QSize& view);
// The zoom a view of that size shows when wanted is asked for: wanted, brought within
// SmallestZoom and LargestZoom(view).
int ShownZoom(int wanted, const QSize& view);
// One whole step (by +1 in, -1 out) from the zoom shown, within the same bounds.
int StepZoom(int shown, int by, const QSize& view);

// Where the magnified tile stands in the view: centred, or from the top-left corner along a side
// where it does not fit, so that its corner is never cut off.
QRect TileArea(int zoom, const QSize& view);

} // namespace varnhold
