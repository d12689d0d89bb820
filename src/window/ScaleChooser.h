#pragma once

#include <QWidget>

class QFileDialog;
class QLabel;
class QSpinBox;

namespace varnhold {

// The scale an export is written at, from 1 (as drawn) to 16, every pixel a block: a row the
// window's save dialogs show under their file type.
class ScaleChooser : public QWidget {
    Q_OBJECT

public:
    // size, when not empty, is what is written at 1×: shown beside the scale as it is written.
    explicit ScaleChooser(int scale, const QSize& size = {}, QWidget* parent = nullptr);
    int scale() const;

    // Puts a chooser starting at scale under the dialog's own rows (Qt's dialog, not the desktop's).
    static ScaleChooser* AddTo(QFileDialog& dialog, int scale, const QSize& size = {});

private:
    void showSize();

    QSpinBox* scaleBox_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QSize size_;
};

} // namespace varnhold
