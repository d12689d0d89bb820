#pragma once

#include <QString>

namespace varnhold {

// How names that come from files and folders (a variant named in a composition, a path on disk)
// are put into a message, in a box or on a terminal: whatever they hold, they can neither break
// the message's lines nor steer the terminal, and a name of a million characters costs the
// message no more than a line.

// What happens to a line break: escaped inside a name, kept between the lines of a message that
// are our own.
enum class LineBreaks { Escaped, Kept };

// Every control character (and each character that reorders or breaks text: line and paragraph
// separators, bidirectional overrides) written as an escape that shows: "\n", "\t", "\r",
// "\x1B", "\u202E". Everything else is left as it is.
QString EscapeControls(const QString& text, LineBreaks lineBreaks = LineBreaks::Escaped);

// The longest a name is shown in a message that must fit the screen.
constexpr int ShownNameLength = 100;
// The longest a name is shown in a message's details: longer than any path the system allows,
// so that only names no file can have are cut.
constexpr int DetailedNameLength = 4096;

// The name escaped, then cut to at most length characters by giving up its middle to "…": the
// start of a path says where, its end which file.
QString ShownName(const QString& name, int length = ShownNameLength);

} // namespace varnhold
