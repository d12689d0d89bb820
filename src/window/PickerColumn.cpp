#include "window/PickerColumn.h"

#include "catalogue/Catalogue.h"
#include "platform/core/ShownText.h"
#include "window/VariantPicker.h"
#include "window/core/PickerGeometry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace varnhold {
namespace {

// Right of the pickers: room for the column's scroll bar.
constexpr int PickerRightMargin = 16;
// The colour of a problem mark: a dark red that reads on the window's grey.
constexpr QRgb ProblemColour = 0x800000;

QLabel* HeaderLabel(QWidget* parent, const QString& name, Part part)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name + QLatin1Char(' ') + PartName(part));
    // The line above a picker: as high as the gap between two pickers, so the pickers stand where
    // they would without it.
    label->setFixedHeight(PickerGap);
    return label;
}

} // namespace

PickerColumn::PickerColumn(QWidget* parent) : QScrollArea(parent), stack_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stack_->setObjectName(QStringLiteral("pickerStack"));

    stackLayout_ = new QVBoxLayout(stack_);
    stackLayout_->setContentsMargins(PickerLeft, FirstPickerTop - PickerGap, PickerRightMargin, PickerGap);
    stackLayout_->setSpacing(0);
    for (Part part : AllParts)
        addPicker(part);
    stackLayout_->addStretch(1);
    setWidget(stack_);
}

void PickerColumn::addPicker(Part part)
{
    QLabel* name = HeaderLabel(stack_, QStringLiteral("partName"), part);
    name->setText(PartName(part));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    QLabel* mark = HeaderLabel(stack_, QStringLiteral("problemMark"), part);
    QPalette markColours = mark->palette();
    markColours.setColor(QPalette::WindowText, QColor(ProblemColour));
    mark->setPalette(markColours);
    mark->hide();

    auto* header = new QHBoxLayout;
    header->setSpacing(PickerGap);
    header->addWidget(name);
    header->addStretch(1);
    header->addWidget(mark);
    stackLayout_->addLayout(header);

    auto* panel = new PickerPanel(this, stack_);
    panel->setObjectName(QStringLiteral("pickerPanel ") + PartName(part));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setBackgroundRole(QPalette::Window);
    panel->setWidgetResizable(false);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panel->setFixedHeight(PickerPanelHeight(0));
    panel->horizontalScrollBar()->setTracking(true);
    stackLayout_->addWidget(panel);

    auto* picker = new VariantPicker(part);
    picker->setObjectName(QStringLiteral("picker ") + PartName(part));
    panel->setWidget(picker);
    connect(picker, &VariantPicker::cellClicked, this, [this, part](int cell) { emit cellClicked(part, cell); });
    connect(picker, &VariantPicker::stepRequested, this, [this, part](int by) { emit stepRequested(part, by); });
    connect(panel, &PickerPanel::menuRequested, this,
            [this, part](const QPoint& at) { emit menuRequested(part, at); });

    panels_[part] = panel;
    pickers_[part] = picker;
    names_[part] = name;
    problemMarks_[part] = mark;
}

void PickerColumn::setStrip(Part part, const Strip& strip)
{
    pickers_[part]->setStrip(strip);
    panels_[part]->setFixedHeight(PickerPanelHeight(strip.Pixels.Height()));
    if (strip.CellWidth > 0)
        panels_[part]->horizontalScrollBar()->setSingleStep(PickerLineStep(strip.CellWidth));
    fitStack();
}

void PickerColumn::setProblems(Part part, const std::vector<StartupProblem>& problems)
{
    // The artist may be in the middle of saving: told beside the picker, never in a box.
    QLabel* mark = problemMarks_[part];
    if (problems.empty()) {
        mark->hide();
        return;
    }
    QStringList lines;
    for (const StartupProblem& problem : problems)
        lines << QStringLiteral("%1: %2").arg(ShownName(problem.Path), ShownName(problem.Message));
    mark->setText(problems.size() == 1 ? tr("⚠ 1 file could not be read")
                                       : tr("⚠ %1 files could not be read").arg(problems.size()));
    mark->setToolTip(lines.join(QLatin1Char('\n')));
    mark->show();
}

void PickerColumn::scrollPickIntoView(Part part)
{
    const VariantPicker* picker = pickers_[part];
    if (picker->cellWidth() <= 0)
        return;
    const int cellLeft = PickerZoom * picker->cellWidth() * picker->picked();
    panels_[part]->ensureVisible(cellLeft + picker->cellWidth(), 0, picker->cellWidth() + 1, 0);
    ensureWidgetVisible(panels_[part], 0, 0);
}

void PickerColumn::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitStack();
}

void PickerColumn::fitStack()
{
    const QSize fitted(width(), std::max(viewport()->height(), stackLayout_->minimumSize().height()));
    if (stack_->size() != fitted)
        stack_->resize(fitted);
    // The pickers stand in their new places at once, not at the next turn of the event loop.
    stackLayout_->activate();
}

} // namespace varnhold
