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
#include <functional>

namespace varnhold {
namespace {

constexpr Rgb SelectionColour = 0xFF0000;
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
    cells_ = strip_.CellWidth > 0 ? PickerCells(strip_.CellWidth, strip_.Pixels.Width() / strip_.CellWidth,
                                                strip_.VariantWidths)
                                  : PickerCells();
    const long long width = strip_.CellWidth > 0 ? cells_.Width() : strip_.Pixels.Width();
    resize(int(std::min<long long>(width * zoom_, QWIDGETSIZE_MAX)), SurfaceExtent(strip_.Pixels.Height(), zoom_));
    update();
}

QRect VariantPicker::cellRect(int cell) const
{
    if (cell < 0 || cell >= cells_.Count())
        return {};
    const ShownCell& shown = cells_.Cell(cell);
    const auto extent = [this](long long pixels) { return int(std::min<long long>(pixels * zoom_, QWIDGETSIZE_MAX)); };
    return QRect(extent(shown.Left), 0, extent(shown.Width), height());
}

int VariantPicker::cellAt(int x) const
{
    return cells_.CellAt(x / zoom_);
}

void VariantPicker::updateCell(int cell)
{
    update(cellRect(cell));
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

bool VariantPicker::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && strip_.CellWidth > 0) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int cell = cellAt(help->pos().x());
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
        const std::function<void(Image&)> recolour = [this](Image& piece) {
            Recolour(piece, piece.Bounds(), recolouring_);
        };
        const std::function<void(Image&)> adjust = recolouring_.IsEmpty() ? std::function<void(Image&)>() : recolour;
        if (cells_.Count() == 0 || cells_.Width() == strip_.Pixels.Width()) {
            // Every cell shown whole, as the strip holds them.
            StretchDraw(painter, rect(), strip_.Pixels, exposed, checkerboardShown_, adjust);
        } else {
            // Each exposed cell's window on the strip, drawn where the row shows it.
            const int height = strip_.Pixels.Height();
            for (int cell = cells_.FirstCellReaching(exposed.left() / zoom_); cell < cells_.Count(); ++cell) {
                const QRect target = cellRect(cell);
                if (target.left() > exposed.right())
                    break;
                const ShownCell& shown = cells_.Cell(cell);
                Image window(shown.Width, height);
                window.CopyRect(0, 0, strip_.Pixels, Rect{shown.SourceLeft, 0, shown.SourceLeft + shown.Width, height});
                StretchDraw(painter, target, window, exposed, checkerboardShown_, adjust);
            }
        }
        // Two lines, one inside the other, around the picked cell.
        if (const QRect picked = cellRect(picked_); !picked.isEmpty()) {
            FrameRect(painter, Rect{picked.left(), 0, picked.right() + 1, height()}, SelectionColour);
            FrameRect(painter, Rect{picked.left() + 1, 1, picked.right(), height() - 1}, SelectionColour);
        }
    });
}

void VariantPicker::mousePressEvent(QMouseEvent* event)
{
    // Any button picks; where on the cell, and the modifiers held, do not matter.
    if (strip_.CellWidth > 0)
        emit cellClicked(cellAt(event->position().toPoint().x()));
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
