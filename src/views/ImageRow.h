#pragma once

#include "platform/core/Image.h"

#include <QWidget>

#include <vector>

namespace varnhold {

// Pictures of one size side by side, each magnified twice with a gap between, those asked for
// framed in red. A click on one tells which. The frames of an animation under the preview, and
// the party of random characters, are such rows.
class ImageRow : public QWidget {
    Q_OBJECT

public:
    // Each pixel as a 2 × 2 block: small enough for a walk of eight frames to fit under the
    // preview and twelve characters across a laptop's screen, large enough to tell one from the next.
    static constexpr int Zoom = 2;

    // gap: between the pictures and around them. frameOutset: how far outside a picture its frame,
    // two pixels thick, stands.
    ImageRow(int gap, int frameOutset, QWidget* parent = nullptr);

    const std::vector<Image>& images() const { return images_; }
    void setImages(std::vector<Image> images);
    // The pictures framed, by their places in the row.
    const std::vector<int>& framed() const { return framed_; }
    void setFramed(std::vector<int> images);
    // Where the picture stands in the row.
    QRect imageArea(int image) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void imageClicked(int image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect frameAround(int image) const;

    int gap_;
    int frameOutset_;
    std::vector<Image> images_;
    std::vector<int> framed_;
};

} // namespace varnhold
