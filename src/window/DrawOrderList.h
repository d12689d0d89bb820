#pragma once

#include <QListWidget>

namespace varnhold {

// The drawing-order list. Its first arrow key, while no row is selected, selects the row the
// keyboard cursor stands on instead of stepping past it: after start-up, Down selects the first
// row, not the second.
class DrawOrderList : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace varnhold
