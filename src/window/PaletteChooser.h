#pragma once

#include "palettes/Palettes.h"

#include <QWidget>

namespace varnhold {

// Palettes to choose from, in a row that wraps onto more rows where it is wider than the room it
// has: "as drawn" first, then each palette shown as its colours, the chosen one framed, each named
// beside its colours where the row has room for every name. A click asks for a palette; what is chosen is decided elsewhere and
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

    // One row with the names; no narrower than the widest entry without its name.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Where the entry of each choice is drawn, "as drawn" first.
    QRect entryRect(int index) const;
    int entryCount() const { return int(palettes_.Palettes.size()) + 1; }
    // What each entry is called: "As drawn", then each palette's name.
    QString entryName(int index) const;
    // The entry of the chosen palette.
    int chosenEntry() const;
    // The name of the entry's palette, as paletteClicked gives it; empty for as drawn.
    QString paletteOfEntry(int index) const { return nameOf(index); }

signals:
    // The palette's name; empty for as drawn.
    void paletteClicked(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Left and Right choose the palette before and after the chosen one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int entryUnder(const QPoint& point) const;
    // An entry's size, laid in rows within width.
    QRect entryRectWithin(int index, int width) const;
    // An entry's swatches, and its name beside them when named.
    int swatchesWidth(int index) const;
    int entryWidth(int index, bool named) const;
    QString shownName(int index) const;
    // Names show where one row has room for every entry with its name; else the swatches alone,
    // wrapping, their names in tooltips.
    int namedRowWidth() const;
    bool namesShownWithin(int width) const;
    QString nameOf(int index) const;

    PaletteSet palettes_;
    QString chosen_;
};

} // namespace varnhold
