#pragma once

#include <QWidget>

class QFileDialog;
class QSpinBox;

namespace varnhold {

// The scale an export is written at, from 1 (as drawn) to 16, every pixel a block: a row the
// window's save dialogs show under their file type.
class ScaleChooser : public QWidget {
    Q_OBJECT

public:
    explicit ScaleChooser(int scale, QWidget* parent = nullptr);
    int scale() const;

    // Puts a chooser starting at scale under the dialog's own rows (Qt's dialog, not the desktop's).
    static ScaleChooser* AddTo(QFileDialog& dialog, int scale);

private:
    QSpinBox* scaleBox_ = nullptr;
};

} // namespace varnhold
