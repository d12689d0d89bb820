/*
 * A list view that turns a drag within the list into a request, rowDropped(from, to), and leaves
 * the model as it is. The receiver has to reorder whatever feeds the model, or the list stays the
 * same. Keyboard handling differs from Qt's only for a plain Up or Down while no row is selected.
 */
#include "window/DrawOrderList.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace varnhold {

DrawOrderList::DrawOrderList(QWidget* parent) : QListView(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

int DrawOrderList::selectedRow() const
{
    // There is no selection model until the view has a model.
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void DrawOrderList::selectRow(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    setCurrentIndex(model()->index(row, 0));
}

void DrawOrderList::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && event->modifiers() == Qt::NoModifier && model() && model()->rowCount() > 0 && selectedRow() < 0) {
        // Qt makes the first row current, unselected, when the list takes the focus.
        selectRow(currentIndex().isValid() ? currentIndex().row() : 0);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void DrawOrderList::dropEvent(QDropEvent* event)
{
    // The dragged row is taken to be the current one. "to" is the row it has after the move: row 1
    // dropped on the upper half of row 4 gives 3, on the lower half 4; row 4 dropped on the lower
    // half of row 1 gives 2. Below the last row it goes to the end.
    const int from = currentIndex().row();
    const QModelIndex target = indexAt(event->position().toPoint());
    int to = target.isValid() ? target.row() : model()->rowCount() - 1;
    // Dropped on the lower half of a row: after it.
    if (target.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem && to < from)
        ++to;
    if (target.isValid() && dropIndicatorPosition() == QAbstractItemView::AboveItem && to > from)
        --to;
    // Were the drop reported as a move, Qt would remove the dragged row from the model once the
    // drag ends.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (from >= 0 && from != to)
        emit rowDropped(from, to);
}

} // namespace varnhold
