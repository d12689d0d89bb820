#pragma once

#include <QListWidget>

namespace varnhold {

// The drawing-order list. Its first arrow key, while no row is selected, selects the row the
// keyboard cursor stands on instead of stepping past it: after start-up, Down selects the first
// row, not the second. A row dragged to a new place is asked for, not moved: the list shows the
// order it is given.
class DrawOrderList : public QListWidget {
    Q_OBJECT

public:
    explicit DrawOrderList(QWidget* parent = nullptr);

signals:
    void rowDropped(int from, int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace varnhold
