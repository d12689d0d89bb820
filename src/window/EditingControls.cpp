/*
 * Handlers for the buttons that nudge a part or move it in the drawing order. The sender's tag
 * says which way, and the selected list row says which part; without a selected row nothing
 * happens. Both end by composing the tile and then painting the preview, in that order, as the
 * preview shows the composed tile.
 */
#include "window/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "platform/widgets/Tag.h"
#include "window/core/EditingCommands.h"

#include <QListWidget>

namespace varnhold {

void MainWindow::Button1Click(QObject& sender)
{
    const int tag = TagOf(sender);
    const int row = SelectedDrawOrderRow();
    if (row < 0)
        return;
    const int index = IndexOfPartName(DrawOrder_ListBox->item(row)->text());
    if (index < 0)
        return;
    // IndexOfPartName counts from 0 and gives a negative number for an unknown name, while
    // NudgePart is given a number from 1: index 0 goes in as 1.
    NudgePart(Parts, index + 1, tag);
    ComposeTile();
    Preview_PaintBoxPaint();
}

void MainWindow::Button6Click(QObject& sender)
{
    const int tag = TagOf(sender);
    const int row = SelectedDrawOrderRow();
    if (row < 0)
        return;
    const int other = OrderSwapRow(row, DrawOrder_ListBox->count(), tag);
    if (other >= 0) {
        // The two items stay where they are and swap their texts, which are what names the part of
        // a row.
        QListWidgetItem* selected = DrawOrder_ListBox->item(row);
        QListWidgetItem* neighbour = DrawOrder_ListBox->item(other);
        const QString text = selected->text();
        selected->setText(neighbour->text());
        neighbour->setText(text);
        // The selection stays with the part, now one row further.
        DrawOrder_ListBox->setCurrentItem(neighbour);
    }
    ComposeTile();
    Preview_PaintBoxPaint();
}

} // namespace varnhold
