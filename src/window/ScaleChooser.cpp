/*
 * A spin box for the export scale that can be added to a file dialog, with the resulting picture
 * size beside it when the caller knows the source size. The label follows the spin box through
 * showSize, and the caller reads scale() from the chooser that AddTo returns.
 */
#include "window/ScaleChooser.h"

#include "compose/ScaleUp.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace varnhold {

ScaleChooser::ScaleChooser(int scale, const QSize& size, QWidget* parent) : QWidget(parent), size_(size)
{
    scaleBox_ = new QSpinBox(this);
    scaleBox_->setObjectName(QStringLiteral("exportScaleBox"));
    scaleBox_->setRange(SmallestScale, LargestScale);
    // Set after the range, because a spin box clamps a value to the range it has at that moment.
    scaleBox_->setValue(scale);
    scaleBox_->setSuffix(tr("×"));
    scaleBox_->setToolTip(tr("Every pixel is written as a block this many pixels wide and tall, never smoothed"));
    auto* label = new QLabel(tr("&Scale:"), this);
    label->setBuddy(scaleBox_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(scaleBox_);
    // showSize needs the label, so it is connected and called only here. An empty size, with
    // either side 0 or less, gets neither.
    if (!size_.isEmpty()) {
        sizeLabel_ = new QLabel(this);
        sizeLabel_->setObjectName(QStringLiteral("exportSizeLabel"));
        row->addWidget(sizeLabel_);
        connect(scaleBox_, &QSpinBox::valueChanged, this, &ScaleChooser::showSize);
        showSize();
    }
    row->addStretch();
}

// A 32×48 picture at scale 4 reads 128×192.
void ScaleChooser::showSize()
{
    // The scale carries over from the last export: the size written says so before it is written.
    sizeLabel_->setText(tr("written at %1×%2 pixels").arg(size_.width() * scale()).arg(size_.height() * scale()));
}

int ScaleChooser::scale() const
{
    return scaleBox_->value();
}

ScaleChooser* ScaleChooser::AddTo(QFileDialog& dialog, int scale, const QSize& size)
{
    // The dialog is the parent and deletes the chooser with itself, so the returned pointer is
    // good only while the dialog lives.
    auto* chooser = new ScaleChooser(scale, size, &dialog);
    // Qt's own dialog lays its rows out on a grid: one more row spans it.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(chooser, grid->rowCount(), 0, 1, grid->columnCount());
    else if (dialog.layout())
        dialog.layout()->addWidget(chooser);
    return chooser;
}

} // namespace varnhold
