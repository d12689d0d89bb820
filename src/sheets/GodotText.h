#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

// A string as Godot's text resources and scenes write one: quoted, quotes and backslashes
// escaped, in UTF-8.
QByteArray GodotString(const QString& text);

} // namespace varnhold
