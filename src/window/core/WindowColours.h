#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <optional>

namespace varnhold {

// The window's colours: Classic, the greys Varnhold has always had (a light grey room for the
// art, black text on it), or Desktop, the desktop's own palette as its theme gives it. Either way
// the dialogs share the main window's colours, and the art's own white and checkerboard stay
// the art's.
enum class WindowColours { Classic, Desktop };

// The colours when the artist has not chosen: Classic on a light desktop, so that the window
// looks as it always has; the desktop's own on a dark one, which the fixed greys would leave
// unreadable under its light text.
WindowColours DefaultWindowColours(const QPalette& desktop);
// What the settings keep for each, and back: anything else is no choice.
QString WindowColoursName(WindowColours colours);
std::optional<WindowColours> WindowColoursNamed(const QString& name);

// Whether the palette is a dark one: its text lighter than its window.
bool IsDarkPalette(const QPalette& palette);

// The palette the application takes: the desktop's as it is, or Classic's greys over it, with
// every text on them black so that it reads on the grey.
QPalette PaletteOfWindowColours(WindowColours colours, const QPalette& desktop);
// The drawing-order list's ground: Classic's lighter grey, else the palette's own.
QColor ListGround(WindowColours colours, const QPalette& palette);
// The colour of a problem's mark on the palette's window: a dark red on a light one, a light red
// on a dark one.
QColor ProblemColourOn(const QPalette& palette);
// The colour of a part's name while its picker has the keyboard: a deep blue on a light window,
// a light blue on a dark one.
QColor FocusColourOn(const QPalette& palette);

// The contrast of two colours as WCAG 2 measures it, from 1 (the same) to 21 (black on white);
// normal text asks at least 4.5.
double ContrastRatio(const QColor& one, const QColor& other);
constexpr double ReadableContrast = 4.5;

} // namespace varnhold
