#pragma once

#include "platform/core/Image.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace varnhold {

// The most colours a palette may list. A recolour palette names the few colours a part is drawn
// with; a file far beyond this is not one, and reading it must not hold the window up.
constexpr int MaxPaletteColours = 1024;
// The largest palette file read at all, comments included.
constexpr qint64 MaxPaletteFileBytes = 256 * 1024;

// The colours of a GIMP palette (.gpl), in the file's order. Reads what GIMP, Krita, Aseprite and
// palette sites write: "GIMP Palette" first (after a UTF-8 byte order mark, if any), optional
// "Name:" and "Columns:" lines, comments starting with #, blank lines, and one colour a line as
// three numbers 0–255 separated by spaces or tabs, with an optional name after them. Lines may
// end in CR LF. Anything else throws Error naming path and, for a bad line, its number.
std::vector<Rgb> DecodeGimpPalette(const QByteArray& bytes, const QString& path);
std::vector<Rgb> ReadGimpPalette(const QString& path);

} // namespace varnhold
