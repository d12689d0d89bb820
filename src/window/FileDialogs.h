#pragma once

#include "window/MainWindowOptions.h"

namespace varnhold {

// The dialogs of the window's own use, where its options give none of their own (a test gives
// its answers there).
//
// The desktop's own dialog wherever Qt has one to ask (the portal's, which main chooses where it
// can, GTK's or KDE's through their platform themes), Qt's own elsewhere and wherever the
// application sets Qt::AA_DontUseNativeDialogs, as the tests do. A save dialog that also offers
// the scale is always Qt's: no desktop's dialog takes a row of ours. Every file chosen goes into
// the desktop's list of recently used files, as the desktop's own dialogs do.

// Asks for one file to save to (saving) or to open. Empty when the artist cancels. There is no
// question before overwriting: the caller replaces the file, as the artist who exports the same
// tile again and again expects.
QString AskForFileWithDesktopDialog(QWidget* window, const SaveFileRequest& request, bool saving);

// Asks for several existing files at once; empty when the artist cancels.
QStringList AskForFilesWithDesktopDialog(QWidget* window, const SaveFileRequest& request);

// Asks for a folder, starting in start; empty when the artist cancels.
QString AskForFolderWithDesktopDialog(QWidget* window, const QString& title, const QString& start);

} // namespace varnhold
