#pragma once

#include <QString>

class QWidget;

namespace varnhold {

// The two boxes Varnhold ever shows, both titled with the application's title and closed with OK.
// An error that ended what the artist asked for: error icon.
void ShowErrorBox(QWidget* owner, const QString& message);
// Something the artist should know but that stopped nothing: warning icon.
void ShowWarningBox(QWidget* owner, const QString& message);

} // namespace varnhold
