#include "document/DrawOrderModel.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"

namespace varnhold {

DrawOrderModel::DrawOrderModel(Document& document, QObject* parent) : QAbstractListModel(parent), document_(document)
{
    // Every row may show another part after any change; eleven rows cost nothing to repaint.
    connect(&document_, &Document::compositionChanged, this,
            [this] { emit dataChanged(index(0), index(PartCount - 1), {Qt::DisplayRole}); });
}

int DrawOrderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PartCount;
}

QVariant DrawOrderModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() < 0 || index.row() >= PartCount)
        return {};
    return PartName(document_.composition().Order[std::size_t(index.row())]);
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
