#pragma once

#include <QWidget>

namespace varnhold {

// A line of text, such as a path, that loses its middle to "…" where it does not fit, so that a
// long path never widens the window; the whole text is its tooltip.
class PathLabel : public QWidget {
    Q_OBJECT

public:
    explicit PathLabel(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace varnhold
