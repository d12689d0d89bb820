#pragma once

#include "catalogue/Part.h"
#include "palettes/Recolouring.h"
#include "strips/PartStrips.h"
#include "window/core/PickerCells.h"
#include "window/core/PickerGeometry.h"

#include <QList>
#include <QScrollArea>
#include <QUrl>
#include <QWidget>

namespace varnhold {

// One part's strip magnified two to four times, recoloured as the part is on the tile, with a red frame
// around the picked cell. A click on a
// cell, or a key, asks for a pick; what is picked is decided elsewhere and handed back with
// setPicked. Files dropped on it are handed on to be added to the part's folder.
class VariantPicker : public QWidget {
    Q_OBJECT

public:
    VariantPicker(Part part, QWidget* parent = nullptr);

    Part part() const { return part_; }
    int cellWidth() const { return strip_.CellWidth; }
    int picked() const { return picked_; }
    // The cell under x in the picker's coordinates.
    int cellAt(int x) const;
    // A cell's width on average, in strip pixels, which one step of the scroll bar moves.
    int averageCellWidth() const { return cells_.Count() > 0 ? int(cells_.Width() / cells_.Count()) : 0; }

    // The cells as the picker shows them, for what reads the screen to the artist: how many, where
    // each is (as wide as its own variant at the picker's zoom; empty for a cell the strip does not
    // have), and what it is called ("Head: none", "Head: 03 Helm.png", "Head: empty cell").
    int cellCount() const { return strip_.CellWidth > 0 ? strip_.CellCount() : 0; }
    QRect cellRect(int cell) const;
    QString cellName(int cell) const;

    // The strip to show; the picker takes its size from it, magnified by its zoom.
    void setStrip(const Strip& strip);
    // Each strip pixel shown as a zoom × zoom block.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    void setPicked(int cell);
    // How the part is recoloured on the tile, so that its cells look as they would there.
    void setRecolouring(const Recolouring& recolouring);
    // A light checkerboard where the strip is transparent, in place of white.
    bool checkerboardShown() const { return checkerboardShown_; }
    void setCheckerboardShown(bool shown);

signals:
    void cellClicked(int cell);
    // The previous (-1) or next (+1) variant, from the keyboard.
    void stepRequested(int by);
    // Files, or anything else with an address, dropped on the picker.
    void filesDropped(const QList<QUrl>& urls);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateCell(int cell);
    void fitToStrip();

    Part part_;
    int zoom_ = DefaultPickerZoom;
    Strip strip_;
    PickerCells cells_;
    Recolouring recolouring_;
    int picked_ = 0;
    bool checkerboardShown_ = false;
};

// The scrolling panel a picker sits in. A sideways wheel, or Shift with the wheel, scrolls the
// picker; the plain wheel scrolls the column of pickers when that scrolls, and the picker
// sideways when it does not. A right click anywhere on it asks for its part's commands.
class PickerPanel : public QScrollArea {
    Q_OBJECT

public:
    PickerPanel(QScrollArea* column, QWidget* parent = nullptr);

signals:
    void menuRequested(const QPoint& globalPosition);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QScrollArea* column_;
};

} // namespace varnhold
