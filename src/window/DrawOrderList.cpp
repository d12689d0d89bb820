#include "window/DrawOrderList.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace varnhold {

DrawOrderList::DrawOrderList(QWidget* parent) : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
}

void DrawOrderList::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && event->modifiers() == Qt::NoModifier && count() > 0 && selectedItems().isEmpty()) {
        // Qt makes the first row current, unselected, when the list takes the focus.
        setCurrentRow(currentRow() < 0 ? 0 : currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DrawOrderList::dropEvent(QDropEvent* event)
{
    const int from = currentRow();
    const QModelIndex target = indexAt(event->position().toPoint());
    int to = target.isValid() ? target.row() : count() - 1;
    // Dropped on the lower half of a row: after it.
    if (target.isValid() && dropIndicatorPosition() == QAbstractItemView::BelowItem && to < from)
        ++to;
    if (target.isValid() && dropIndicatorPosition() == QAbstractItemView::AboveItem && to > from)
        --to;
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    if (from >= 0 && from != to)
        emit rowDropped(from, to);
}

} // namespace varnhold
