#pragma once

#include <QDateTime>
#include <QString>

namespace varnhold {

// A file the artist chose, as the desktop's list of recently used files keeps it: the list that
// GTK's and the portal's file dialogs, file managers and "Recent" places show.
struct RecentlyUsedFile {
    QString Path;
    QString MimeType;
    // The program that used it, by name and by its command ("varnhold %u").
    QString Application;
    QString Exec;
    QDateTime When;
};

// The list's file: recently-used.xbel in the user's data folder ($XDG_DATA_HOME).
QString RecentlyUsedListFile();

// Adds file to the XBEL list at listFile (freedesktop's desktop bookmarks), as GLib's
// GBookmarkFile writes it, or, when it is there already, marks it used again and counts one more
// use by the application. Every other entry is kept as it was. A list that cannot be read as XBEL
// is left alone rather than replaced; false then, and when the list cannot be written.
bool AddToRecentlyUsed(const QString& listFile, const RecentlyUsedFile& file);

} // namespace varnhold
