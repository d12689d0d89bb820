#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPlainTextEdit;

namespace varnhold {

class Document;

// Who made each variant the character being edited draws, in the sheet's credits format, to read
// and copy. It follows the character and the library while open, as the pickers do: whenever the
// picks change or a part folder is read again, the library's credits files are read again off the
// window's thread, and what the newest reading says is shown.
class CreditsWindow : public QDialog {
    Q_OBJECT

public:
    CreditsWindow(const Document* document, QWidget* parent);

    // Reads the credits files again and shows the credits once they are read.
    void refresh();

signals:
    // The credits of a reading are shown.
    void creditsShown();
    // The credits shown were put on the clipboard.
    void copied();

private:
    void startReading();

    const Document* document_;
    QPlainTextEdit* text_;
    QLabel* problems_;
    // One reading at a time: a change while one runs is read once it ends, however many there were.
    bool reading_ = false;
    bool readAgain_ = false;
};

} // namespace varnhold
