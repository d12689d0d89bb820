#pragma once

#include <QListView>

namespace varnhold {

// The drawing-order list, a view of the order being edited. Its first arrow key, while no row is
// selected, selects the row the keyboard cursor stands on instead of stepping past it: after
// start-up, Down selects the first row, not the second. A row dragged to a new place is asked
// for, not moved: the list shows the order its model is given, and the selection its selection
// model is given.
class DrawOrderList : public QListView {
    Q_OBJECT

public:
    explicit DrawOrderList(QWidget* parent = nullptr);

    // The selected row; -1 when none is.
    int selectedRow() const;
    // Selects the row and makes it the keyboard's; -1 clears the selection.
    void selectRow(int row);

signals:
    void rowDropped(int from, int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace varnhold
