/*
 * Turns the editing commands of the window into new compositions: each is computed from the
 * current one and handed to commit() with the part it concerns. The selected part is shared state:
 * picking sets it, and nudging, putting back and moving act on it or do nothing when there is
 * none. Undo and redo skip commit() and go through historyStepped() instead.
 */
#include "window/MainWindow.h"

#include "window/VariantPicker.h"

#include <QScrollArea>

#include <random>

namespace varnhold {

void MainWindow::pickVariant(Part part, int cell)
{
    // The nudge pad then moves the part just picked.
    selectedPart_ = part;
    commit(PickCell(composition(), part, cell, strips_[part]), part);
    showDrawOrder();
}

void MainWindow::stepPick(Part part, int by)
{
    selectedPart_ = part;
    commit(StepPick(composition(), part, by, strips_[part]), part);
    showDrawOrder();
    // Stepping can land on a cell outside the visible stretch of the picker.
    scrollPickIntoView(part);
}

void MainWindow::stepSelectedPick(int by)
{
    if (selectedPart_)
        stepPick(*selectedPart_, by);
}

void MainWindow::scrollPickIntoView(Part part)
{
    VariantPicker* picker = pickers_[part];
    if (!picker || picker->cellWidth() <= 0)
        return;
    // A variant takes two cell widths. With cells 32 wide and variant 3 picked, its left edge is
    // 192 and its middle 224; a margin of 33 on both sides shows the whole 64 and one pixel
    // beyond.
    const int cellLeft = 2 * picker->cellWidth() * PickedCell(composition(), part, strips_[part]);
    pickerPanels_[part]->ensureVisible(cellLeft + picker->cellWidth(), 0, picker->cellWidth() + 1, 0);
    pickerColumn_->ensureWidgetVisible(pickerPanels_[part], 0, 0);
}

void MainWindow::nudgeSelectedPart(Nudge direction)
{
    if (selectedPart_)
        commit(NudgePart(composition(), *selectedPart_, direction), selectedPart_);
}

void MainWindow::putSelectedPartBack()
{
    if (selectedPart_)
        commit(PutBack(composition(), *selectedPart_), selectedPart_);
}

void MainWindow::moveSelectedPart(Step step)
{
    if (selectedPart_)
        commit(MovePart(composition(), *selectedPart_, step), selectedPart_);
}

void MainWindow::moveSelectedPartTo(int row)
{
    if (selectedPart_)
        commit(MovePartTo(composition(), *selectedPart_, row), selectedPart_);
}

void MainWindow::makeRandomCharacter()
{
    // Seeded once per run, at the first use; later characters continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    commit(RandomCharacter(composition(), strips_,
                           [](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator); }),
           std::nullopt);
}

void MainWindow::undo()
{
    if (history_.CanUndo())
        historyStepped(history_.Undo());
}

void MainWindow::redo()
{
    if (history_.CanRedo())
        historyStepped(history_.Redo());
}

// The picks are matched to the strips before compositionChanged(), so that what follows sees only
// the adjusted composition. A step that names no part leaves the selection alone.
void MainWindow::historyStepped(std::optional<Part> part)
{
    // A step may name a file that has gone since: the part is then left empty.
    history_.ReplaceCurrent(MatchPicksToStrips(composition(), strips_));
    // The drawing-order list selects the part that changed.
    if (part)
        selectedPart_ = part;
    compositionChanged();
}

} // namespace varnhold
