#pragma once

#include "window/MainWindowOptions.h"

namespace varnhold {

// Qt's own dialog, the same on every desktop, asking for one file to save to (saving) or to open.
// Empty when the artist cancels. There is no question before overwriting: the caller replaces the
// file, as the artist who exports the same tile again and again expects.
QString AskForFileWithQtDialog(QWidget* window, const SaveFileRequest& request, bool saving);

// Qt's own dialog for choosing several existing files at once; empty when the artist cancels.
QStringList AskForFilesWithQtDialog(QWidget* window, const SaveFileRequest& request);

} // namespace varnhold
