#pragma once

#include "platform/core/Image.h"

#include <QWidget>

#include <vector>

namespace varnhold {

// Every frame of the animation shown, side by side, each magnified twice with a gap between, the
// frame on the tile framed in red. A click on a frame asks for it to be shown.
class FrameStrip : public QWidget {
    Q_OBJECT

public:
    // Each frame pixel as a 2 × 2 block: small enough for a walk of eight frames to fit under the
    // preview, large enough to tell one frame from the next.
    static constexpr int Zoom = 2;
    static constexpr int Gap = 4;

    explicit FrameStrip(QWidget* parent = nullptr);

    const std::vector<Image>& frames() const { return frames_; }
    void setFrames(std::vector<Image> frames);
    int current() const { return current_; }
    void setCurrent(int frame);
    // Where the frame stands in the strip.
    QRect frameArea(int frame) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void frameClicked(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<Image> frames_;
    int current_ = 0;
};

} // namespace varnhold
