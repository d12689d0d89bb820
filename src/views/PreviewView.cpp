#include "views/PreviewView.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"
#include "views/core/PreviewZoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QWheelEvent>

#include <algorithm>

namespace varnhold {
namespace {

// The grid alternates black and white pixel by pixel, so half of it shows on any colour.
constexpr QRgb GridDark = 0xFF000000;
constexpr QRgb GridLight = 0xFFFFFFFF;
// The outline is striped yellow and black, as hazard tape is, for the same reason; two pixels
// wide, one on each side of the piece's edge, so that it shows on the tile's own edge too.
constexpr QRgb OutlineLight = 0xFFFFD400;
constexpr QRgb OutlineDark = 0xFF000000;
constexpr int OutlineWidth = 2;
// Where the piece is cut: a red bar along the inside of the tile's edge, and red hatching over
// what lies outside the tile where the view has room to show it.
constexpr QRgb CutColour = 0xFFFF0000;
constexpr int CutBarWidth = 3;
// The origin's marker is striped magenta and white, colours neither the grid, the outline nor the
// cut uses: a ring around its pixel and a tick out from each side, so that it shows at any zoom.
constexpr QRgb MarkerLight = 0xFFFFFFFF;
constexpr QRgb MarkerDark = 0xFFFF00FF;
constexpr int MarkerWidth = 2;
constexpr int ShortestTick = 4;
// A whole notch of a mouse wheel.
constexpr int WheelNotch = 120;

// A brush of the pattern paint(x, y) gives over a period × period square, laid from the view's
// corner so that neighbouring lines continue it.
template <typename Paint>
QBrush PatternBrush(int period, Paint paint)
{
    QImage pattern(period, period, QImage::Format_RGB32);
    for (int y = 0; y < period; ++y)
        for (int x = 0; x < period; ++x)
            pattern.setPixel(x, y, paint(x, y));
    return QBrush(pattern);
}

const QBrush& GridBrush()
{
    static const QBrush brush = PatternBrush(2, [](int x, int y) { return (x + y) % 2 == 0 ? GridDark : GridLight; });
    return brush;
}

const QBrush& OutlineBrush()
{
    static const QBrush brush =
        PatternBrush(4, [](int x, int y) { return (x + y) % 4 < 2 ? OutlineLight : OutlineDark; });
    return brush;
}

const QBrush& MarkerBrush()
{
    static const QBrush brush = PatternBrush(4, [](int x, int y) { return (x + y) % 4 < 2 ? MarkerLight : MarkerDark; });
    return brush;
}

// A tile coordinate in view pixels. A piece may lie far off the tile, so the result is kept
// within a margin around any view, where it draws the same as further out.
int ToView(long long tileCoordinate, int origin, int zoom)
{
    constexpr long long Far = 1 << 24;
    return int(std::clamp(origin + tileCoordinate * zoom, -Far, Far));
}

void FillExposed(QPainter& painter, const QRect& rect, const QRect& exposed, const QBrush& brush)
{
    const QRect visible = rect.intersected(exposed);
    if (!visible.isEmpty())
        painter.fillRect(visible, brush);
}

// One-pixel lines between tile pixels: on the first screen column and row of every tile pixel
// but the first, so each line stands between two pixels and none on the tile's outer edge.
void DrawGrid(QPainter& painter, const QRect& area, int zoom, const QSize& tile, const QRect& exposed)
{
    for (int k = 1; k < tile.width(); ++k)
        FillExposed(painter, QRect(area.left() + k * zoom, area.top(), 1, area.height()), exposed, GridBrush());
    for (int k = 1; k < tile.height(); ++k)
        FillExposed(painter, QRect(area.left(), area.top() + k * zoom, area.width(), 1), exposed, GridBrush());
}

// What of the piece lies off the tile, hatched, as far as the view reaches.
void DrawLostPart(QPainter& painter, const QRect& area, const QRect& piece, const QRect& exposed)
{
    const QRegion lost = QRegion(piece.intersected(exposed)).subtracted(area);
    const QBrush hatch{QColor::fromRgb(CutColour), Qt::BDiagPattern};
    for (const QRect& rect : lost)
        painter.fillRect(rect, hatch);
}

// On the tile, along each edge the piece crosses, over the stretch where it crosses it.
void DrawCutBars(QPainter& painter, const QRect& area, const QRect& piece, const TileOverhang& overhang,
                 const QRect& exposed)
{
    const QRect onTile = piece.intersected(area);
    if (onTile.isEmpty())
        return;
    const QBrush bar{QColor::fromRgb(CutColour)};
    if (overhang.Left > 0)
        FillExposed(painter, QRect(area.left(), onTile.top(), CutBarWidth, onTile.height()), exposed, bar);
    if (overhang.Top > 0)
        FillExposed(painter, QRect(onTile.left(), area.top(), onTile.width(), CutBarWidth), exposed, bar);
    if (overhang.Right > 0)
        FillExposed(painter, QRect(area.right() + 1 - CutBarWidth, onTile.top(), CutBarWidth, onTile.height()),
                    exposed, bar);
    if (overhang.Bottom > 0)
        FillExposed(painter, QRect(onTile.left(), area.bottom() + 1 - CutBarWidth, onTile.width(), CutBarWidth),
                    exposed, bar);
}

void DrawOutline(QPainter& painter, const QRect& piece, const QRect& exposed, const QBrush& brush = OutlineBrush())
{
    // Half outside the piece's edge, half on it.
    const QRect frame = piece.adjusted(-OutlineWidth / 2, -OutlineWidth / 2, OutlineWidth / 2, OutlineWidth / 2);
    FillExposed(painter, QRect(frame.left(), frame.top(), frame.width(), OutlineWidth), exposed, brush);
    FillExposed(painter, QRect(frame.left(), frame.bottom() + 1 - OutlineWidth, frame.width(), OutlineWidth), exposed,
                brush);
    FillExposed(painter, QRect(frame.left(), frame.top(), OutlineWidth, frame.height()), exposed, brush);
    FillExposed(painter, QRect(frame.right() + 1 - OutlineWidth, frame.top(), OutlineWidth, frame.height()), exposed,
                brush);
}

// A ring around the magnified origin pixel, and from the middle of each side a tick outwards as
// long as a pixel (or ShortestTick, when pixels are small), that finds the ring in a busy tile.
void DrawOriginMarker(QPainter& painter, const QRect& pixel, int zoom, const QRect& exposed)
{
    DrawOutline(painter, pixel, exposed, MarkerBrush());
    const int tick = std::max(zoom, ShortestTick);
    const int middleX = pixel.left() + pixel.width() / 2 - MarkerWidth / 2;
    const int middleY = pixel.top() + pixel.height() / 2 - MarkerWidth / 2;
    const int outside = MarkerWidth / 2;
    FillExposed(painter, QRect(pixel.left() - outside - tick, middleY, tick, MarkerWidth), exposed, MarkerBrush());
    FillExposed(painter, QRect(pixel.right() + 1 + outside, middleY, tick, MarkerWidth), exposed, MarkerBrush());
    FillExposed(painter, QRect(middleX, pixel.top() - outside - tick, MarkerWidth, tick), exposed, MarkerBrush());
    FillExposed(painter, QRect(middleX, pixel.bottom() + 1 + outside, MarkerWidth, tick), exposed, MarkerBrush());
}

} // namespace

PreviewView::PreviewView(QWidget* parent) : QWidget(parent), wantedZoom_(DefaultZoom)
{
    // Every exposed pixel is painted, the grey around the tile included.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewView::setImage(const Image& tile)
{
    const QSize before = tileSize();
    tile_ = tile;
    if (tileSize() == before) {
        update(tileArea());
        return;
    }
    // Tiles of another size start again at their own default, as large on the screen as the last,
    // or fill the room as the last did.
    wantedZoom_ = fitting_ ? fitZoom() : DefaultZoomFor(tileSize());
    update();
    emit zoomChanged(zoom());
}

QSize PreviewView::tileSize() const
{
    return tile_.IsEmpty() ? ClassicTileSize : QSize(tile_.Width(), tile_.Height());
}

int PreviewView::zoom() const
{
    return ShownZoom(wantedZoom_, room(), tileSize());
}

QSize PreviewView::magnifiedSize() const
{
    return tileSize() * zoom();
}

bool PreviewView::canZoomIn() const
{
    return zoom() < LargestZoom(room(), tileSize());
}

bool PreviewView::canZoomOut() const
{
    return zoom() > SmallestZoomFor(tileSize());
}

QRect PreviewView::tileArea() const
{
    return TileArea(zoom(), size(), tileSize());
}

void PreviewView::setRoom(const QSize& room)
{
    const int before = zoom();
    room_ = room;
    roomChanged(before);
}

QSize PreviewView::room() const
{
    return room_.isValid() ? room_ : size();
}

void PreviewView::roomChanged(int zoomBefore)
{
    if (zoom() == zoomBefore)
        return;
    update();
    emit zoomChanged(zoom());
}

void PreviewView::setGridShown(bool shown)
{
    if (shown == gridShown_)
        return;
    gridShown_ = shown;
    update(tileArea());
}

void PreviewView::setCheckerboardShown(bool shown)
{
    if (shown == checkerboardShown_)
        return;
    checkerboardShown_ = shown;
    update(tileArea());
}

void PreviewView::setOriginShown(bool shown)
{
    if (shown == originShown_)
        return;
    originShown_ = shown;
    // The ticks reach past the tile's edge when the origin lies on it.
    update();
}

void PreviewView::setOrigin(const QPoint& tilePixel)
{
    if (tilePixel == origin_)
        return;
    origin_ = tilePixel;
    if (originShown_)
        update();
}

QPoint PreviewView::tilePixelAt(const QPoint& point) const
{
    const int zoom = this->zoom();
    const QRect area = tileArea();
    // Rounded down, so that the pixels left of and above the tile count from -1.
    const auto pixel = [zoom](int from) { return from >= 0 ? from / zoom : -((-from + zoom - 1) / zoom); };
    return {pixel(point.x() - area.left()), pixel(point.y() - area.top())};
}

void PreviewView::setSelectedPiece(const std::optional<TileRect>& piece)
{
    if (piece == piece_)
        return;
    piece_ = piece;
    if (pieceOutlined_)
        update();
}

void PreviewView::setPieceOutlined(bool outlined)
{
    if (outlined == pieceOutlined_)
        return;
    pieceOutlined_ = outlined;
    if (piece_)
        update();
}

void PreviewView::zoomIn()
{
    chooseZoom(StepZoom(zoom(), +1, room(), tileSize()));
}

void PreviewView::zoomOut()
{
    chooseZoom(StepZoom(zoom(), -1, room(), tileSize()));
}

void PreviewView::resetZoom()
{
    chooseZoom(DefaultZoomFor(tileSize()));
}

void PreviewView::zoomToFit()
{
    fitting_ = true;
    askForZoom(fitZoom());
}

void PreviewView::setShownArea(const QSize& area)
{
    if (area == shownArea_)
        return;
    shownArea_ = area;
    if (fitting_)
        askForZoom(fitZoom());
}

int PreviewView::fitZoom() const
{
    // Within the largest zoom the room allows, so that a vast screen does not take the tile past it.
    return ShownZoom(LargestZoom(shownArea_.isValid() ? shownArea_ : size(), tileSize()), room(), tileSize());
}

void PreviewView::chooseZoom(int zoom)
{
    fitting_ = false;
    askForZoom(zoom);
}

void PreviewView::askForZoom(int zoom)
{
    const int before = this->zoom();
    wantedZoom_ = zoom;
    if (this->zoom() == before)
        return;
    update();
    emit zoomChanged(this->zoom());
}

void PreviewView::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        const int zoom = this->zoom();
        const QRect area = TileArea(zoom, size(), tileSize());
        const QRegion around = QRegion(exposed).subtracted(tile_.IsEmpty() ? QRect() : area);
        for (const QRect& rect : around)
            painter.fillRect(rect, palette().color(QPalette::Window));
        if (checkerboardShown_) {
            // A square a tile pixel, counted from the tile's corner, so that each one shows whole.
            FillCheckerboard(painter, area, exposed, zoom, area.topLeft());
            StretchDraw(painter, area, tile_, exposed, true);
        } else {
            StretchDraw(painter, area, tile_, exposed);
        }
        if (gridShown_)
            DrawGrid(painter, area, zoom, tileSize(), exposed);
        if (pieceOutlined_ && piece_ && piece_->Width() > 0 && piece_->Height() > 0) {
            const QRect piece(QPoint(ToView(piece_->Left, area.left(), zoom), ToView(piece_->Top, area.top(), zoom)),
                              QPoint(ToView(piece_->Right, area.left(), zoom) - 1,
                                     ToView(piece_->Bottom, area.top(), zoom) - 1));
            // The cut last: it is what the artist must not miss.
            DrawLostPart(painter, area, piece, exposed);
            DrawOutline(painter, piece, exposed);
            DrawCutBars(painter, area, piece, OverhangOf(*piece_), exposed);
        }
        if (originShown_ && !tile_.IsEmpty())
            DrawOriginMarker(painter, QRect(area.topLeft() + origin_ * zoom, QSize(zoom, zoom)), zoom, exposed);
    });
}

void PreviewView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Notches add up, so a touchpad's small turns zoom too.
    wheelTurn_ += event->angleDelta().y();
    const int steps = wheelTurn_ / WheelNotch;
    wheelTurn_ -= steps * WheelNotch;
    if (steps != 0)
        chooseZoom(StepZoom(zoom(), steps, room(), tileSize()));
    event->accept();
}

void PreviewView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first size is where the view starts, not a change; a room given stays what it was.
    if (event->oldSize().isValid() && !room_.isValid())
        roomChanged(ShownZoom(wantedZoom_, event->oldSize(), tileSize()));
}

void PreviewView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || tile_.IsEmpty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pixel = tilePixelAt(event->position().toPoint());
    if (!QRect(QPoint(), tileSize()).contains(pixel)) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedPixel_ = pixel;
    draggedBy_ = QPoint();
    event->accept();
    emit tilePixelPressed(pixel);
}

void PreviewView::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressedPixel_ || !event->buttons().testFlag(Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The piece follows the pixel it was taken by: it moves when the mouse reaches the next one.
    const QPoint by = tilePixelAt(event->position().toPoint()) - *pressedPixel_;
    event->accept();
    if (by == draggedBy_)
        return;
    draggedBy_ = by;
    emit dragged(by);
}

void PreviewView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressedPixel_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressedPixel_.reset();
    event->accept();
    emit dragFinished();
}

} // namespace varnhold
