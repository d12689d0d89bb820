#pragma once

#include <QDialog>

class QLineEdit;

namespace varnhold {

// The editor variants open in (Part → Edit variant in…), kept in the window's settings file; empty
// for the desktop's default program for the file.
QString EditorProgram(const QString& settingsFile);
void SetEditorProgram(const QString& settingsFile, const QString& program);
// How menus name the editor: the program's name, or "the default program".
QString EditorName(const QString& program);

// Edit → Preferences…: the program that opens variants, typed or chosen with Browse…, empty for the
// desktop's default.
class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(const QString& editorProgram, QWidget* parent = nullptr);

    QString editorProgram() const;

private:
    QLineEdit* editorEdit_;
};

} // namespace varnhold
