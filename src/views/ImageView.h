#pragma once

#include "platform/core/Image.h"

#include <QWidget>

namespace varnhold {

// A view of one image, nearest-neighbour, painting only what is exposed.
class ImageView : public QWidget {
    Q_OBJECT

public:
    enum class Fit {
        // Stretched over the whole view: a whole-factor enlargement turns each pixel into a block.
        Stretch,
        // At its real size from the top-left corner, cut off at the view's edges.
        RealSize,
    };
    enum class White {
        // Drawn like any colour.
        Opaque,
        // Not drawn: the window's grey shows there. The grey is painted first every time, so an
        // earlier image never lingers where this one is white.
        Transparent,
    };

    ImageView(Fit fit, White white, QWidget* parent = nullptr);

    const Image& image() const { return image_; }
    void setImage(const Image& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Fit fit_;
    White white_;
    Image image_;
};

} // namespace varnhold
