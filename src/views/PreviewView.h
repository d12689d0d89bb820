#pragma once

#include "compose/PiecePlacement.h"
#include "platform/core/Image.h"

#include <QWidget>

#include <optional>

namespace varnhold {

// The tile (the classic 32×32, or a frame of the library's own tile size) magnified by a whole zoom, nearest-neighbour, centred in the view on the window's
// grey. On request a pixel grid between the tile pixels, and the outline of the selected part's
// piece, with its cut marked where it reaches past the tile; a checkerboard behind transparency;
// a marker on the origin, the pixel the character stands on.
// Ctrl with the wheel zooms. A press on the tile, and a drag from there, are told in tile pixels.
class PreviewView : public QWidget {
    Q_OBJECT

public:
    explicit PreviewView(QWidget* parent = nullptr);

    const Image& image() const { return tile_; }
    void setImage(const Image& tile);

    // The size of the tile shown, in tile pixels: the image's, or the classic tile's before there is one.
    QSize tileSize() const;
    // The zoom shown: the one asked for, within what the view's room allows.
    int zoom() const;
    // The tile's size on the screen at the zoom shown.
    QSize magnifiedSize() const;
    bool canZoomIn() const;
    bool canZoomOut() const;
    // Where the magnified tile stands in the view.
    QRect tileArea() const;
    // The largest size the view may be given, which bounds the zoom; the view's own size while
    // it is not set.
    void setRoom(const QSize& room);
    // The part of the view that shows on the screen without scrolling, which Fit fills.
    void setShownArea(const QSize& area);
    // Whether the zoom follows the shown area, as it does until the artist zooms.
    bool fitting() const { return fitting_; }
    // The zoom the artist last asked for, which the view shows as far as its room allows.
    int chosenZoom() const { return wantedZoom_; }
    // Shows the zoom as if the artist had asked for it: the one kept from the last run, say.
    void setChosenZoom(int zoom) { chooseZoom(zoom); }

    bool gridShown() const { return gridShown_; }
    void setGridShown(bool shown);

    // A light checkerboard where the tile is transparent, one square a tile pixel, in place of white.
    bool checkerboardShown() const { return checkerboardShown_; }
    void setCheckerboardShown(bool shown);

    // A marker on the tile pixel the character stands on, over everything else.
    bool originShown() const { return originShown_; }
    void setOriginShown(bool shown);
    void setOrigin(const QPoint& tilePixel);

    // The tile pixel under a point of the view, counted from the tile's top-left corner; outside
    // the tile it is below 0 or at tileSize() and beyond.
    QPoint tilePixelAt(const QPoint& point) const;

    // Where the selected part's piece lands on the tile; nothing when no part is selected or it
    // draws nothing.
    void setSelectedPiece(const std::optional<TileRect>& piece);
    bool pieceOutlined() const { return pieceOutlined_; }
    void setPieceOutlined(bool outlined);

public slots:
    void zoomIn();
    void zoomOut();
    // Back to where the tile's size starts: 8× for the classic tile.
    void resetZoom();
    // The largest whole zoom at which the whole tile shows in the shown area; until the artist
    // zooms, the zoom follows the area as it changes (the view starts so).
    void zoomToFit();

signals:
    // The zoom shown changed, by a command, the wheel or a new size; or the tile came in another
    // size, so that it takes another room on the screen.
    void zoomChanged(int zoom);
    // The left button went down over the tile pixel.
    void tilePixelPressed(const QPoint& tilePixel);
    // The mouse moved with the left button held, by so many whole tile pixels since it was pressed.
    void dragged(const QPoint& tilePixels);
    // The left button was let go after a press on the tile.
    void dragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize room() const;
    void askForZoom(int zoom);
    // A zoom the artist asked for: it stays until they ask for another, or for Fit.
    void chooseZoom(int zoom);
    int fitZoom() const;
    // Tells of a zoom that changed with the room, not by a command.
    void roomChanged(int zoomBefore);

    Image tile_;
    int wantedZoom_;
    QSize room_;
    QSize shownArea_;
    bool fitting_ = true;
    bool gridShown_ = false;
    bool pieceOutlined_ = false;
    bool checkerboardShown_ = false;
    bool originShown_ = false;
    QPoint origin_;
    // The tile pixel the left button went down on, while it is held; and how far the drag has
    // taken it, in tile pixels.
    std::optional<QPoint> pressedPixel_;
    QPoint draggedBy_;
    std::optional<TileRect> piece_;
    // Wheel turns smaller than a notch, kept until they add up to one.
    int wheelTurn_ = 0;
};

} // namespace varnhold
