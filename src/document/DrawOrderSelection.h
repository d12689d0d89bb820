#pragma once

#include <QItemSelectionModel>

namespace varnhold {

class Document;
class DrawOrderModel;

// The drawing-order list's selection: the editor's one selected part, shown at the row the part is
// drawn at. It holds no choice of its own. A click or a key that would change the selection asks
// the editor to select that row's part instead; the row shown follows the editor's selection
// and the drawing order, so that after an undo, a move or a file opened it is the part's row.
class DrawOrderSelection : public QItemSelectionModel {
    Q_OBJECT

public:
    DrawOrderSelection(Document& document, DrawOrderModel* model);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    void showSelectedPart();

    Document& document_;
};

} // namespace varnhold
