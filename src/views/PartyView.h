#pragma once

#include "platform/core/Image.h"

#include <QWidget>

#include <vector>

namespace varnhold {

// The party's characters side by side, oldest on the left, each magnified twice with a gap
// between, those that are the character being edited framed in red. A click on one asks for it.
class PartyView : public QWidget {
    Q_OBJECT

public:
    // Each pixel as a 2 × 2 block, as the frame strip shows frames: twelve characters side by side
    // still fit a window on a laptop's screen.
    static constexpr int Zoom = 2;
    static constexpr int Gap = 8;

    explicit PartyView(QWidget* parent = nullptr);

    const std::vector<Image>& characters() const { return characters_; }
    void setCharacters(std::vector<Image> characters);
    // The characters alike to the one being edited, by their places; none, one, or several when
    // Random drew the same character again.
    const std::vector<int>& framed() const { return framed_; }
    void setFramed(std::vector<int> characters);
    // Where the character stands in the view.
    QRect characterArea(int character) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void characterClicked(int character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<Image> characters_;
    std::vector<int> framed_;
};

} // namespace varnhold
