#pragma once

#include <QString>

class QWidget;

namespace varnhold {

// The boxes Varnhold shows, titled with the application's title. Two tell and are closed with OK:
// An error that ended what the artist asked for: error icon.
void ShowErrorBox(QWidget* owner, const QString& message);
// Something the artist should know but that stopped nothing: warning icon. The summary is the
// box's text and fits the screen; the details, however long, sit behind "Show Details...", where
// they scroll and can be copied.
void ShowWarningBox(QWidget* owner, const QString& summary, const QString& details);
// One asks before files of the artist's are replaced: true for "Replace", false for "Cancel",
// the default.
bool AskToReplace(QWidget* owner, const QString& question);
// One asks before a tile is written where it would surprise the artist: true for "Export",
// false for "Cancel", the default.
bool AskToExport(QWidget* owner, const QString& question);

// One asks whether to switch to another library: true for "Open library", false for "Cancel".
bool AskToSwitchLibrary(QWidget* owner, const QString& question);
// One tells of a write that failed and offers another file: true for choose ("Save As…"), false
// for "Cancel", the default.
bool AskToChooseAnotherFile(QWidget* owner, const QString& message, const QString& choose);

} // namespace varnhold
