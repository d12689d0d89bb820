#pragma once

#include "catalogue/Part.h"
#include "platform/core/Image.h"

#include <QWidget>

namespace varnhold {

// One part's strip shown twice its size, with a red frame around the picked cell. A click on a
// cell asks for that cell; what is picked is decided elsewhere and handed back with setPicked.
class VariantPicker : public QWidget {
    Q_OBJECT

public:
    VariantPicker(Part part, QWidget* parent = nullptr);

    Part part() const { return part_; }
    int cellWidth() const { return cellWidth_; }
    int picked() const { return picked_; }

    // The strip to show; the picker takes its size from it.
    void setStrip(const Image& strip, int cellWidth);
    void setPicked(int cell);

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Part part_;
    Image strip_;
    int cellWidth_ = 0;
    int picked_ = 0;
};

} // namespace varnhold
