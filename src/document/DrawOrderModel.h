#pragma once

#include "catalogue/Catalogue.h"

#include <QAbstractListModel>

namespace varnhold {

class Document;

// The drawing order being edited, as a list: one row per part, first drawn on top, each shown by
// its part's name. Rows can be dragged; where one is dropped is the view's to hand on as a move,
// and the rows then follow the order as edited.
class DrawOrderModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit DrawOrderModel(Document& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;

private:
    Document& document_;
    // The order the rows show, which views have been told of.
    DrawOrder shown_;
};

} // namespace varnhold
