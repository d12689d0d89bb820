#include "window/DrawOrderList.h"

#include <QKeyEvent>

namespace varnhold {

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

} // namespace varnhold
