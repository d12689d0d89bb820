/*
 * Offers a labelled spin box for the export scale and can add it as a last row to a file dialog,
 * whose caller reads the choice back through scale().
 */
#include "window/ScaleChooser.h"

#include "compose/ScaleUp.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace varnhold {

ScaleChooser::ScaleChooser(int scale, QWidget* parent) : QWidget(parent)
{
    scaleBox_ = new QSpinBox(this);
    scaleBox_->setObjectName(QStringLiteral("exportScaleBox"));
    // The range comes before the value: a spin box clamps to the range it has, which is 0 to 99 at
    // first.
    scaleBox_->setRange(SmallestScale, LargestScale);
    scaleBox_->setValue(scale);
    scaleBox_->setSuffix(tr("×"));
    scaleBox_->setToolTip(tr("Every pixel is written as a block this many pixels wide and tall, never smoothed"));
    auto* label = new QLabel(tr("&Scale:"), this);
    label->setBuddy(scaleBox_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(scaleBox_);
    row->addStretch();
}

int ScaleChooser::scale() const
{
    return scaleBox_->value();
}

ScaleChooser* ScaleChooser::AddTo(QFileDialog& dialog, int scale)
{
    // The dialog owns the chooser, so scale() must be read before the dialog goes. Grid rows count
    // from 0: with 4 rows, the new one is row 4.
    auto* chooser = new ScaleChooser(scale, &dialog);
    // Qt's own dialog lays its rows out on a grid: one more row spans it.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(chooser, grid->rowCount(), 0, 1, grid->columnCount());
    else if (dialog.layout())
        dialog.layout()->addWidget(chooser);
    return chooser;
}

} // namespace varnhold
