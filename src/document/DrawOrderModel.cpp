#include "document/DrawOrderModel.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"

namespace varnhold {

DrawOrderModel::DrawOrderModel(Document& document, QObject* parent)
    : QAbstractListModel(parent), document_(document), shown_(document.character().composition().Order)
{
    // Most changes are picks and nudges, which leave the order and so the list as it is.
    connect(&document_.character(), &EditedCharacter::compositionChanged, this, [this] {
        if (document_.character().composition().Order == shown_)
            return;
        shown_ = document_.character().composition().Order;
        emit dataChanged(index(0), index(PartCount - 1), {Qt::DisplayRole});
    });
}

int DrawOrderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PartCount;
}

QVariant DrawOrderModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.row() >= PartCount)
        return {};
    return PartName(shown_[std::size_t(index.row())]);
}

Qt::ItemFlags DrawOrderModel::flags(const QModelIndex& index) const
{
    // Rows are dropped between rows, never onto one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

Qt::DropActions DrawOrderModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

} // namespace varnhold
