/*
 * Gives a part a scrolling strip of cells and turns a click on it into that part's selected
 * variant. CreatePicker builds the panel and its surface, and tags the surface so that the paint
 * and mouse handlers can find their part again. A click writes Parts.SelectedVariant, which the
 * next paint reads to place the frame, then composes the tile and paints the preview. Panels go
 * down the window in the order of the CreatePicker calls, since each call moves nextPickerTop_ on.
 */
#include "window/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/Painting.h"
#include "platform/widgets/Tag.h"
#include "window/core/PickerGeometry.h"

#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace varnhold {
namespace {

constexpr Rgb SelectionColour = 0xFF0000;

// A widget cannot be wider than this; a strip that would be is shown up to there.
int SurfaceExtent(int stripExtent)
{
    // The product is taken in 64 bits, as a large strip could overflow an int; the cap of
    // 16,777,215 then fits one again.
    return int(std::min<long long>(static_cast<long long>(PickerZoom) * stripExtent, QWIDGETSIZE_MAX));
}

} // namespace

void MainWindow::CreatePicker(int part)
{
    const Image& strip = Parts.Strips[part];

    auto* panel = new QScrollArea(this);
    SetTag(*panel, part);
    panel->setGeometry(PickerLeft, nextPickerTop_, PickerWidth, PickerPanelHeight(strip.Height()));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setBackgroundRole(QPalette::Window);
    panel->setWidgetResizable(false);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* surface = new PaintBox;
    SetTag(*surface, part);
    surface->resize(SurfaceExtent(strip.Width()), SurfaceExtent(strip.Height()));
    // The strip covers the whole surface: nothing beneath needs painting first.
    surface->setAttribute(Qt::WA_OpaquePaintEvent);
    surface->SetOnPaint(
        [this, surface](QPainter& painter, const QRect& exposed) { PickerPaint(*surface, painter, exposed); });
    surface->SetOnMouseDown([this, surface](Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                            const QPoint& position) {
        PickerMouseDown(*surface, button, shift, position);
    });
    panel->setWidget(surface);
    // Has to follow setWidget, which turns the automatic background fill on for the widget it is
    // given.
    surface->setAutoFillBackground(false);

    QScrollBar* scrollBar = panel->horizontalScrollBar();
    scrollBar->setTracking(true);
    if (Parts.CellWidth[part] > 0)
        scrollBar->setSingleStep(PickerLineStep(Parts.CellWidth[part]));

    PickerPanels[part] = panel;
    PickerSurfaces[part] = surface;
    nextPickerTop_ = NextPickerTop(nextPickerTop_, panel->height());
}

void MainWindow::PickerPaint(PaintBox& surface, QPainter& painter, const QRect& exposed)
{
    const int part = TagOf(surface);
    StretchDraw(painter, surface.rect(), Parts.Strips[part], exposed);
    for (const Rect& frame : PickerFrame(Parts.SelectedVariant[part], Parts.CellWidth[part], surface.height()))
        FrameRect(painter, frame, SelectionColour);
}

void MainWindow::PickerMouseDown(PaintBox& surface, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint& position)
{
    const int part = TagOf(surface);
    // A part without a cell width has no cell to pick: selection, list row and preview stay as
    // they are.
    if (Parts.CellWidth[part] <= 0)
        return;
    Parts.SelectedVariant[part] = CellUnder(position.x(), Parts.CellWidth[part]);
    surface.update();

    // The nudge pad then moves the part just picked.
    const QList<QListWidgetItem*> rows =
        DrawOrder_ListBox->findItems(QLatin1String(PartNames[part]), Qt::MatchFixedString);
    // A part with no row in the list leaves the current row alone; its variant is still selected.
    if (!rows.isEmpty())
        DrawOrder_ListBox->setCurrentItem(rows.constFirst());

    ComposeTile();
    Preview_PaintBoxPaint();
}

} // namespace varnhold
