#pragma once

#include <QListWidget>

namespace varnhold {

// A list whose first arrow key, while no row is selected, selects the row the keyboard cursor
// stands on instead of stepping past it: after start-up, Down picks the first row, not the second.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace varnhold
