#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

namespace varnhold {

// Room for a window manager's frame and title bar around a window's client area.
constexpr QMargins WindowFrameAllowance{8, 40, 8, 8};

// Where the window opens, as its client area: where it was left last time (saved) when there is
// one, else its default size in the middle of area. Either way it is shrunk to fit area with room
// for the window manager's frame around it, and moved into area when it would stand partly
// outside, so that a window left on a larger or another screen still opens whole on this one.
QRect PlaceWindow(const std::optional<QRect>& saved, QSize defaultSize, const QRect& area, const QMargins& frame);

// Where a window that stands beside the main one (the party, the credits, the keys) opens, as its
// client area of size: right of the main window's frame (main), else left of it, when the screen
// has room there; else within area where it covers as little of keepClear (the views, which the
// artist watches while using it) as it can, the one nearest the screen's right edge first. Never larger than area.
QRect PlaceBeside(QSize size, const QRect& main, const QRect& keepClear, const QRect& area, const QMargins& frame);

} // namespace varnhold
