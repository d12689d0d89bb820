#include "window/VariantPicker.h"

#include "catalogue/Catalogue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Painting.h"
#include "platform/widgets/ToolTips.h"
#include "window/core/PickerGeometry.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace varnhold {
namespace {

constexpr Rgb SelectionColour = 0xFF0000;
// Along the top and bottom edges while the picker has the keyboard: there every cell has its
// white margin, so the mark never hides a pixel of a variant.
constexpr Rgb FocusColour = 0x0000C0;
// A square of the checkerboard covers four strip pixels: at the picker's zoom a square a pixel
// would flicker more than it shows.
constexpr int CheckerStripPixels = 4;

// A widget cannot be wider than this; a strip that would be is shown up to there.
int SurfaceExtent(int stripExtent, int zoom)
{
    return int(std::min<long long>(static_cast<long long>(zoom) * stripExtent, QWIDGETSIZE_MAX));
}

// Whatever files are offered, and however the source offers them, they are copied: the artist's
// own files stay where they were. Which of them can be added is told after the drop, by name.
bool AcceptAsCopy(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls() || !event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

QRect ToQRect(const Rect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

} // namespace

VariantPicker::VariantPicker(Part part, QWidget* parent) : QWidget(parent), part_(part)
{
    // Reached with Tab and by a click, so that the arrow keys can pick.
    setFocusPolicy(Qt::StrongFocus);
    // The strip covers the whole surface: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

void VariantPicker::setStrip(const Strip& strip)
{
    strip_ = strip;
    fitToStrip();
}

void VariantPicker::setZoom(int zoom)
{
    zoom = BoundedPickerZoom(zoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    fitToStrip();
}

void VariantPicker::fitToStrip()
{
    resize(SurfaceExtent(strip_.Pixels.Width(), zoom_), SurfaceExtent(strip_.Pixels.Height(), zoom_));
    update();
}

void VariantPicker::updateCell(int cell)
{
    update(ToQRect(PickerFrame(cell, strip_.CellWidth, height(), zoom_)[0]));
}

void VariantPicker::setPicked(int cell)
{
    if (cell == picked_)
        return;
    // Only the two cells whose frames change need painting again.
    updateCell(picked_);
    updateCell(cell);
    picked_ = cell;
}

void VariantPicker::setRecolouring(const Recolouring& recolouring)
{
    if (recolouring == recolouring_)
        return;
    recolouring_ = recolouring;
    update();
}

void VariantPicker::setCheckerboardShown(bool shown)
{
    if (shown == checkerboardShown_)
        return;
    checkerboardShown_ = shown;
    update();
}

QString VariantPicker::cellName(int cell) const
{
    const QString file = strip_.FileOfCell(cell);
    return cell == 0 ? tr("%1: none").arg(PartName(part_))
           : file.isEmpty() ? tr("%1: empty cell").arg(PartName(part_))
                            : tr("%1: %2").arg(PartName(part_), file);
}

QRect VariantPicker::cellRect(int cell) const
{
    return ToQRect(PickerFrame(cell, strip_.CellWidth, height(), zoom_)[0]);
}

bool VariantPicker::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && strip_.CellWidth > 0) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = CellUnder(help->pos().x(), strip_.CellWidth, zoom_);
        QToolTip::showText(help->globalPos(), PlainToolTip(cellName(cell)), this, cellRect(cell));
        return true;
    }
    return QWidget::event(event);
}

void VariantPicker::paintEvent(QPaintEvent* event)
{
    RunHandler([&] {
        QPainter painter(this);
        const QRect exposed = event->rect();
        if (checkerboardShown_)
            FillCheckerboard(painter, rect(), exposed, CheckerStripPixels * zoom_, QPoint(0, 0));
        // Only what is shown is recoloured: no copy of a strip of thousands of cells per palette.
        if (recolouring_.IsEmpty())
            StretchDraw(painter, rect(), strip_.Pixels, exposed, checkerboardShown_);
        else
            StretchDraw(painter, rect(), strip_.Pixels, exposed, checkerboardShown_,
                        [this](Image& piece) { Recolour(piece, piece.Bounds(), recolouring_); });
        if (hasFocus()) {
            const QColor mark{QRgb(FocusColour)};
            painter.fillRect(QRect(exposed.left(), 0, exposed.width(), 1), mark);
            painter.fillRect(QRect(exposed.left(), height() - 1, exposed.width(), 1), mark);
        }
        for (const Rect& line : PickerFrame(picked_, strip_.CellWidth, height(), zoom_))
            FrameRect(painter, line, SelectionColour);
    });
}

void VariantPicker::mousePressEvent(QMouseEvent* event)
{
    // Any button picks; where on the cell, and the modifiers held, do not matter.
    if (strip_.CellWidth > 0)
        emit cellClicked(CellUnder(event->position().toPoint().x(), strip_.CellWidth, zoom_));
}

void VariantPicker::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit stepRequested(-1);
        break;
    case Qt::Key_Right:
        emit stepRequested(+1);
        break;
    case Qt::Key_Home:
        if (strip_.CellWidth > 0)
            emit cellClicked(0);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void VariantPicker::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void VariantPicker::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void VariantPicker::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(event);
}

void VariantPicker::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptAsCopy(event);
}

void VariantPicker::dropEvent(QDropEvent* event)
{
    if (AcceptAsCopy(event))
        emit filesDropped(event->mimeData()->urls());
}

PickerPanel::PickerPanel(QScrollArea* column, QWidget* parent) : QScrollArea(parent), column_(column) {}

void PickerPanel::wheelEvent(QWheelEvent* event)
{
    const QPoint turn = event->angleDelta();
    const bool shifted = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool columnScrolls = column_ && column_->verticalScrollBar()->maximum() > 0;
    if (turn.x() == 0 && !shifted && columnScrolls) {
        // Left to the column.
        event->ignore();
        return;
    }
    // Some systems turn Shift+wheel into a sideways turn themselves; either way one notch moves
    // the strip by one magnified cell, as the scroll bar's arrows do.
    const int notches = turn.x() != 0 ? turn.x() : turn.y();
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() - notches * bar->singleStep() / 120);
    event->accept();
}

void PickerPanel::contextMenuEvent(QContextMenuEvent* event)
{
    // The press before it has already picked the cell under the mouse, on the picker itself.
    emit menuRequested(event->globalPos());
    event->accept();
}

} // namespace varnhold
