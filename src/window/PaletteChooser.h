#pragma once

#include "palettes/Palettes.h"

#include <QWidget>

namespace varnhold {

// One row of palettes to choose from: "as drawn" first, then each palette shown as its colours,
// the chosen one framed. A click asks for a palette; what is chosen is decided elsewhere and
// handed back with setChosen.
class PaletteChooser : public QWidget {
    Q_OBJECT

public:
    explicit PaletteChooser(QWidget* parent = nullptr);

    // The palettes to offer; the chooser hides itself when there are none.
    void setPalettes(const PaletteSet& palettes);
    // The chosen palette's name; empty for as drawn.
    void setChosen(const QString& name);
    const QString& chosen() const { return chosen_; }

    QSize sizeHint() const override;
    // Where the entry of each choice is drawn, "as drawn" first.
    QRect entryRect(int index) const;

signals:
    // The palette's name; empty for as drawn.
    void paletteClicked(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int entryUnder(const QPoint& point) const;
    QString nameOf(int index) const;

    PaletteSet palettes_;
    QString chosen_;
};

} // namespace varnhold
