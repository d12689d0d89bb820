/*
 * Puts a string into the quoted form that Godot's text files use.
 */
#include "sheets/GodotText.h"

namespace varnhold {

QByteArray GodotString(const QString& text)
{
    QString escaped = text;
    // Backslashes go first, or those added before the quotes would be doubled.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return '"' + escaped.toUtf8() + '"';
}

} // namespace varnhold
