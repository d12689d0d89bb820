#include "document/DrawOrderSelection.h"

#include "compose/Commands.h"
#include "document/Document.h"
#include "document/DrawOrderModel.h"

#include <optional>

namespace varnhold {

DrawOrderSelection::DrawOrderSelection(Document& document, DrawOrderModel* model)
    : QItemSelectionModel(model, model), document_(document)
{
    connect(&document_.character(), &EditedCharacter::selectionChanged, this, [this] { showSelectedPart(); });
    // A move, an undo or a file opened puts the selected part at another row.
    connect(&document_.character(), &EditedCharacter::compositionChanged, this, [this] { showSelectedPart(); });
    showSelectedPart();
}

void DrawOrderSelection::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // What the view asks for, applied to the selected part the editor holds: one row at most, for the list
    // selects single rows.
    const DrawOrder& order = document_.character().composition().Order;
    const std::optional<Part> selected = document_.character().selectedPart();
    std::optional<int> row;
    if (selected)
        row = DrawOrderRow(order, *selected);
    if (command.testFlag(Clear))
        row.reset();
    for (const QModelIndex& index : selection.indexes()) {
        if (command.testFlag(Select))
            row = index.row();
        else if (command.testFlag(Deselect) && row == index.row())
            row.reset();
        else if (command.testFlag(Toggle))
            row = row == index.row() ? std::nullopt : std::optional<int>(index.row());
    }
    document_.character().selectPart(row && *row >= 0 && *row < PartCount ? std::optional<Part>(order[std::size_t(*row)])
                                                              : std::nullopt);
}

void DrawOrderSelection::showSelectedPart()
{
    const std::optional<Part> part = document_.character().selectedPart();
    if (!part) {
        QItemSelectionModel::select(QItemSelection(), Clear);
        return;
    }
    const QModelIndex index = model()->index(DrawOrderRow(document_.character().composition().Order, *part), 0);
    QItemSelectionModel::select(QItemSelection(index, index), ClearAndSelect);
    // The keyboard goes on from the row shown.
    QItemSelectionModel::setCurrentIndex(index, NoUpdate);
}

} // namespace varnhold
