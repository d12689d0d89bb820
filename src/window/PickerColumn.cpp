#include "window/PickerColumn.h"

#include "catalogue/Catalogue.h"
#include "palettes/Palettes.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/ToolTips.h"
#include "window/LockIcon.h"
#include "window/PaletteChooser.h"
#include "window/VariantPicker.h"
#include "window/core/PickerGeometry.h"
#include "window/core/WindowColours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace varnhold {
namespace {

// Right of the pickers: room for the column's scroll bar.
constexpr int PickerRightMargin = 16;
// A whole notch of a mouse wheel.
constexpr int WheelNotch = 120;

QLabel* HeaderLabel(QWidget* parent, const QString& name, Part part)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name + QLatin1Char(' ') + PartName(part));
    // The line above a picker: as high as the gap between two pickers, so the pickers stand where
    // they would without it.
    label->setFixedHeight(PickerGap);
    return label;
}

QLabel* ProblemMark(QWidget* parent, const QString& name)
{
    auto* mark = new QLabel(parent);
    mark->setObjectName(name);
    mark->setFixedHeight(PickerGap);
    QPalette markColours = mark->palette();
    markColours.setColor(QPalette::WindowText, ProblemColourOn(markColours));
    mark->setPalette(markColours);
    mark->hide();
    return mark;
}

// The tooltip says what a click would do, so it follows the lock.
QString KeepToolTip(bool kept)
{
    return kept ? PickerColumn::tr("Kept through Random character: click to let Random draw this part again")
                : PickerColumn::tr("Keep this part through Random character");
}

QToolButton* KeepButton(QWidget* parent, Part part)
{
    auto* lock = new QToolButton(parent);
    lock->setObjectName(QStringLiteral("keepButton ") + PartName(part));
    lock->setCheckable(true);
    lock->setAutoRaise(true);
    // Reached by the mouse and by Part → Keep through Random: the Tab order stays the pickers'.
    lock->setFocusPolicy(Qt::NoFocus);
    lock->setIcon(LockIcon(lock->palette().color(QPalette::ButtonText)));
    lock->setIconSize(QSize(LockIconSize, LockIconSize));
    // Within the line above the picker, as the name is: the pickers stand where they stood.
    lock->setFixedSize(PickerGap, PickerGap);
    lock->setToolTip(KeepToolTip(false));
    lock->setAccessibleName(PickerColumn::tr("Keep %1 through Random character").arg(PartName(part)));
    return lock;
}

void MakeBold(QLabel* label)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

// The artist may be in the middle of saving: told beside the picker, never in a box.
void ShowProblems(QLabel* mark, const std::vector<StartupProblem>& problems)
{
    if (problems.empty()) {
        mark->hide();
        return;
    }
    QStringList lines;
    for (const StartupProblem& problem : problems)
        lines << QStringLiteral("%1: %2").arg(ShownName(problem.Path), ShownName(problem.Message));
    mark->setText(PickerColumn::tr("⚠ %n file(s) could not be read", nullptr, int(problems.size())));
    mark->setToolTip(PlainToolTip(lines.join(QLatin1Char('\n'))));
    mark->show();
}

// A choice kept by name whose file is not there now: told beside the picker, in the same colour
// as what could not be read, and gone by itself when the file is back.
void ShowMissing(QLabel* mark, const QStringList& lines)
{
    if (lines.isEmpty()) {
        mark->hide();
        return;
    }
    mark->setText(PickerColumn::tr("⚠ missing"));
    QStringList shown;
    for (const QString& line : lines)
        shown << ShownName(line, DetailedNameLength);
    mark->setToolTip(PlainToolTip(shown.join(QLatin1Char('\n'))));
    mark->show();
}

} // namespace

// The stack has no parent until setWidget hands it to the scroll area at the end, once its layout
// is filled. The ramps section is added first because the layout's order is the order on the
// screen.
PickerColumn::PickerColumn(QWidget* parent) : QScrollArea(parent), stack_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
    // The scroll area must leave the stack's size alone, as fitStack sets it.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stack_->setObjectName(QStringLiteral("pickerStack"));

    stackLayout_ = new QVBoxLayout(stack_);
    // The header line takes up the last PickerGap above a picker, so it is taken off the top
    // margin: with the ramps hidden and a header of one line, the first panel begins at
    // FirstPickerTop.
    stackLayout_->setContentsMargins(PickerLeft, FirstPickerTop - PickerGap, PickerRightMargin, PickerGap);
    stackLayout_->setSpacing(0);
    addRampsSection();
    for (Part part : AllParts)
        addPicker(part);
    // Takes up the height left over when the column is taller than its pickers, so that they stay
    // together at the top.
    stackLayout_->addStretch(1);
    setWidget(stack_);
}

void PickerColumn::addRampsSection()
{
    // Above the pickers, as the ramps recolour every part; absent, and nothing below it moved,
    // for a library without them.
    rampsSection_ = new QWidget(stack_);
    rampsSection_->setObjectName(QStringLiteral("rampsSection"));
    auto* section = new QVBoxLayout(rampsSection_);
    // The space below the ramps belongs to the section itself, so it goes when the section is
    // hidden.
    section->setContentsMargins(0, 0, 0, PickerGap / 2);
    section->setSpacing(0);

    auto* title = new QLabel(tr("Ramps"), rampsSection_);
    title->setObjectName(QStringLiteral("rampsTitle"));
    title->setFixedHeight(PickerGap);
    MakeBold(title);
    rampProblemMark_ = ProblemMark(rampsSection_, QStringLiteral("rampProblemMark"));
    rampMissingMark_ = ProblemMark(rampsSection_, QStringLiteral("rampMissingMark"));
    auto* header = new QHBoxLayout;
    header->setSpacing(PickerGap);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(rampMissingMark_);
    header->addWidget(rampProblemMark_);
    section->addLayout(header);

    rampRows_ = new QVBoxLayout;
    rampRows_->setSpacing(2);
    section->addLayout(rampRows_);
    rampsSection_->hide();
    stackLayout_->addWidget(rampsSection_);
}

void PickerColumn::addPicker(Part part)
{
    QLabel* name = HeaderLabel(stack_, QStringLiteral("partName"), part);
    name->setText(PartName(part));
    MakeBold(name);

    QLabel* mark = ProblemMark(stack_, QStringLiteral("problemMark ") + PartName(part));
    QLabel* missing = ProblemMark(stack_, QStringLiteral("missingMark ") + PartName(part));

    // Beside the name, within the line above the picker: the pickers stand where they stood.
    auto* chooser = new PaletteChooser(stack_);
    chooser->setObjectName(QStringLiteral("paletteChooser ") + PartName(part));
    chooser->setAccessibleName(tr("Palettes of %1").arg(PartName(part)));
    connect(chooser, &PaletteChooser::paletteClicked, this,
            [this, part](const QString& palette) { emit paletteClicked(part, palette); });

    // A chooser too long for the line wraps onto more lines; the marks keep their own room.
    // The lock just after the name, where the eye reading the name finds it on the widest window.
    QToolButton* lock = KeepButton(stack_, part);
    connect(lock, &QToolButton::clicked, this, [this, part] { emit keepClicked(part); });
    auto* header = new QHBoxLayout;
    header->setSpacing(PickerGap);
    auto* named = new QHBoxLayout;
    named->setSpacing(2);
    named->addWidget(name, 0, Qt::AlignTop);
    named->addWidget(lock, 0, Qt::AlignTop);
    header->addLayout(named);
    header->addWidget(chooser, 0, Qt::AlignTop);
    header->addStretch(1);
    header->addWidget(missing, 0, Qt::AlignTop);
    header->addWidget(mark, 0, Qt::AlignTop);
    stackLayout_->addLayout(header);

    auto* panel = new PickerPanel(this, stack_);
    panel->setObjectName(QStringLiteral("pickerPanel ") + PartName(part));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setBackgroundRole(QPalette::Window);
    panel->setWidgetResizable(false);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panel->setFixedHeight(PickerPanelHeight(0, 0, 0));
    panel->horizontalScrollBar()->setTracking(true);
    stackLayout_->addWidget(panel);

    auto* picker = new VariantPicker(part);
    picker->setObjectName(QStringLiteral("picker ") + PartName(part));
    picker->setAccessibleName(tr("Variants of %1").arg(PartName(part)));
    panel->setWidget(picker);
    picker->installEventFilter(this);
    panel->viewport()->installEventFilter(this);
    connect(picker, &VariantPicker::cellClicked, this, [this, part](int cell) { emit cellClicked(part, cell); });
    connect(picker, &VariantPicker::stepRequested, this, [this, part](int by) { emit stepRequested(part, by); });
    connect(picker, &VariantPicker::filesDropped, this,
            [this, part](const QList<QUrl>& urls) { emit filesDropped(part, urls); });
    connect(panel, &PickerPanel::menuRequested, this,
            [this, part](const QPoint& at) { emit menuRequested(part, at); });

    panels_[part] = panel;
    pickers_[part] = picker;
    names_[part] = name;
    problemMarks_[part] = mark;
    missingMarks_[part] = missing;
    paletteChoosers_[part] = chooser;
    keepButtons_[part] = lock;
}

void PickerColumn::setKept(Part part, bool kept)
{
    keepButtons_[part]->setChecked(kept);
    keepButtons_[part]->setToolTip(KeepToolTip(kept));
}

void PickerColumn::setStrip(Part part, const Strip& strip)
{
    pickers_[part]->setStrip(strip);
    if (strip.CellWidth > 0)
        panels_[part]->horizontalScrollBar()->setSingleStep(
            PickerLineStep(pickers_[part]->averageCellWidth(), pickerZoom_));
    fitStack();
}

void PickerColumn::setProblems(Part part, const std::vector<StartupProblem>& problems)
{
    ShowProblems(problemMarks_[part], problems);
}

void PickerColumn::setMissing(Part part, const QStringList& missing)
{
    ShowMissing(missingMarks_[part], missing);
}

void PickerColumn::setMissingRampPalettes(const QStringList& missing)
{
    // The mark is set first, as updateRampsSection reads whether it is hidden.
    ShowMissing(rampMissingMark_, missing);
    updateRampsSection();
}

void PickerColumn::setPalettes(Part part, const PaletteSet& palettes)
{
    paletteChoosers_[part]->setPalettes(palettes);
}

void PickerColumn::setRamps(const std::vector<Ramp>& ramps, const std::vector<StartupProblem>& problems)
{
    while (rampLines_.size() < ramps.size()) {
        const std::size_t line = rampLines_.size();
        auto* name = new QLabel(rampsSection_);
        name->setFixedHeight(PickerGap);
        auto* chooser = new PaletteChooser(rampsSection_);
        connect(chooser, &PaletteChooser::paletteClicked, this,
                [this, line](const QString& palette) { emit rampPaletteClicked(rampNames_[line], palette); });
        auto* row = new QHBoxLayout;
        row->setSpacing(PickerGap);
        row->addWidget(name, 0, Qt::AlignTop);
        row->addWidget(chooser, 0, Qt::AlignTop);
        row->addStretch(1);
        rampRows_->addLayout(row);
        rampLines_.emplace_back(name, chooser);
    }
    rampNames_.clear();
    rampLineByName_.clear();
    for (std::size_t line = 0; line < rampLines_.size(); ++line) {
        const auto& [name, chooser] = rampLines_[line];
        const bool used = line < ramps.size();
        if (used) {
            rampNames_.push_back(ramps[line].Name);
            if (const QString folded = ramps[line].Name.toCaseFolded(); !rampLineByName_.contains(folded))
                rampLineByName_.insert(folded, line);
            name->setText(ShownName(ramps[line].Name));
            chooser->setObjectName(QStringLiteral("rampChooser ") + ramps[line].Name);
            chooser->setAccessibleName(tr("Palettes of the %1 ramp").arg(ShownName(ramps[line].Name)));
            chooser->setPalettes(ramps[line].Set);
        } else {
            chooser->setObjectName(QString());
            chooser->setPalettes(PaletteSet());
        }
        name->setVisible(used);
    }
    ShowProblems(rampProblemMark_, problems);
    hasRamps_ = !ramps.empty();
    updateRampsSection();
}

void PickerColumn::updateRampsSection()
{
    // The marks are asked isHidden, not isVisible: a child of a hidden section is never visible,
    // so a mark just shown could not bring the section back. isHidden tells only what was asked of
    // the mark itself.
    rampsSection_->setVisible(hasRamps_ || !rampProblemMark_->isHidden() || !rampMissingMark_->isHidden());
    fitStack();
}

PaletteChooser* PickerColumn::rampChooser(const QString& ramp) const
{
    const auto found = rampLineByName_.constFind(ramp.toCaseFolded());
    return found == rampLineByName_.constEnd() ? nullptr : rampLines_[found.value()].second;
}

void PickerColumn::setCheckerboardShown(bool shown)
{
    for (Part part : AllParts)
        pickers_[part]->setCheckerboardShown(shown);
}

void PickerColumn::scrollPickIntoView(Part part)
{
    const VariantPicker* picker = pickers_[part];
    if (picker->cellWidth() <= 0)
        return;
    // Two scrolls: the panel moves sideways to the cell, then the column moves up or down to the
    // panel.
    scrollPickedCellIntoPanel(part);
    ensureWidgetVisible(panels_[part], 0, 0);
}

void PickerColumn::scrollPickedCellIntoPanel(Part part)
{
    const VariantPicker* picker = pickers_[part];
    if (picker->cellWidth() <= 0)
        return;
    const QRect cell = picker->cellRect(picker->picked());
    panels_[part]->ensureVisible(cell.center().x(), 0, cell.width() / 2 + 1, 0);
}

void PickerColumn::setPickerZoom(int zoom)
{
    zoom = BoundedPickerZoom(zoom);
    if (zoom == pickerZoom_)
        return;
    pickerZoom_ = zoom;
    for (Part part : AllParts) {
        pickers_[part]->setZoom(zoom);
        if (pickers_[part]->cellWidth() > 0)
            panels_[part]->horizontalScrollBar()->setSingleStep(
                PickerLineStep(pickers_[part]->averageCellWidth(), zoom));
    }
    fitStack();
    for (Part part : AllParts)
        scrollPickedCellIntoPanel(part);
    emit pickerZoomChanged(zoom);
}

void PickerColumn::zoomByWheel(QWheelEvent* event)
{
    // Notches add up, so a touchpad's small turns zoom too.
    wheelTurn_ += event->angleDelta().y();
    // Division rounds toward zero and the rest is kept, in both directions: three turns of -50
    // make -150, which is one step down with -30 left over.
    const int steps = wheelTurn_ / WheelNotch;
    wheelTurn_ -= steps * WheelNotch;
    if (steps != 0)
        setPickerZoom(pickerZoom_ + steps);
    event->accept();
}

void PickerColumn::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier))
        zoomByWheel(event);
    else
        QScrollArea::wheelEvent(event);
}

bool PickerColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        for (Part part : AllParts)
            if (watched == pickers_[part]) {
                // The part's name while its picker has the keyboard: told above the cells, never
                // over them, so that no mark hides a pixel of a variant (a sheet fills its cell to
                // the edge). Back to the window's own colours after, so that the name follows a
                // change of them.
                QPalette colours;
                if (event->type() == QEvent::FocusIn)
                    colours.setColor(QPalette::WindowText, FocusColourOn(palette()));
                names_[part]->setPalette(colours);
            }
    // Over a picker the wheel would first scroll its panel: Ctrl with it is taken here before.
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            zoomByWheel(wheel);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void PickerColumn::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void PickerColumn::followPalette()
{
    const QColor problem = ProblemColourOn(palette());
    std::vector<QLabel*> marks{rampProblemMark_, rampMissingMark_};
    for (Part part : AllParts)
        marks.insert(marks.end(), {problemMarks_[part], missingMarks_[part]});
    for (QLabel* mark : marks) {
        if (!mark)
            continue;
        QPalette colours = mark->palette();
        colours.setColor(QPalette::WindowText, problem);
        mark->setPalette(colours);
    }
    for (Part part : AllParts)
        if (QToolButton* lock = keepButtons_[part])
            lock->setIcon(LockIcon(palette().color(QPalette::ButtonText)));
}

void PickerColumn::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that fitStack sees the viewport's new height.
    QScrollArea::resizeEvent(event);
    fitStack();
}

void PickerColumn::fitPanelHeights()
{
    for (Part part : AllParts) {
        PickerPanel* panel = panels_[part];
        const VariantPicker* picker = pickers_[part];
        const int frame = 2 * panel->frameWidth();
        // The strip scrolls when it is wider than the room inside the frame: with a panel 300 wide
        // and a frame of 2 on each side, a picker of 296 fits and one of 297 scrolls. The bar's
        // height comes from its size hint, as the bar may not be showing yet.
        const bool scrolls = picker->width() > panel->width() - frame;
        const int scrollBar = scrolls ? panel->horizontalScrollBar()->sizeHint().height() : 0;
        const int height = PickerPanelHeight(picker->height(), frame, scrollBar);
        // An unchanged height is not set again, which spares the layout needless work.
        if (panel->height() != height)
            panel->setFixedHeight(height);
    }
}

void PickerColumn::fitStack()
{
    // Twice: the panels' widths follow the stack's, and whether a strip scrolls, so its panel's
    // height, follows the panel's width; a wrapped palette line's height follows the width too.
    for (int pass = 0; pass < 2; ++pass) {
        const int width = this->width();
        const int needed = stackLayout_->hasHeightForWidth() ? stackLayout_->totalHeightForWidth(width)
                                                             : stackLayout_->totalMinimumSize().height();
        // At least as high as the viewport, so a short stack fills the column; higher when its
        // contents need it, which is what gives the column something to scroll.
        const QSize fitted(width, std::max({viewport()->height(), needed, stackLayout_->totalMinimumSize().height()}));
        if (stack_->size() != fitted)
            stack_->resize(fitted);
        // The pickers stand in their new places at once, not at the next turn of the event loop.
        stackLayout_->activate();
        fitPanelHeights();
    }
}

} // namespace varnhold
