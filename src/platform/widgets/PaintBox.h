#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace varnhold {

// A plain drawing surface: it has no look of its own and hands every paint and mouse press to
// whoever owns it, so one handler can serve many surfaces told apart by their tag.
class PaintBox : public QWidget {
public:
    // exposed: the part of the surface that needs painting; nothing outside it has to be drawn.
    using PaintHandler = std::function<void(QPainter& painter, const QRect& exposed)>;
    using MouseDownHandler =
        std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPoint& position)>;

    explicit PaintBox(QWidget* parent = nullptr);

    void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
    void SetOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PaintHandler onPaint_;
    MouseDownHandler onMouseDown_;
};

} // namespace varnhold
