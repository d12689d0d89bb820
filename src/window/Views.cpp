#include "window/MainWindow.h"

#include "compose/ComposeTile.h"
#include "platform/widgets/PaintBox.h"
#include "views/core/TestImage.h"

#include <QListWidget>

namespace varnhold {

void MainWindow::ComposeTile()
{
    varnhold::ComposeTile(TileImage, Parts, DrawOrderRows());
}

void MainWindow::Preview_PaintBoxPaint()
{
    // The test image changes only with the tile, so it is rebuilt here, once for both views
    // that show it; the views themselves are painted when Qt next paints the window.
    TestImage = BuildTestImage(BackgroundImage, TileImage);
    Preview_PaintBox->update();
    Test_PaintBox->update();
    TestZoomed_PaintBox->update();
}

QStringList MainWindow::DrawOrderRows() const
{
    QStringList rows;
    for (int row = 0; row < DrawOrder_ListBox->count(); ++row)
        rows << DrawOrder_ListBox->item(row)->text();
    return rows;
}

int MainWindow::SelectedDrawOrderRow() const
{
    const QList<QListWidgetItem*> selected = DrawOrder_ListBox->selectedItems();
    return selected.isEmpty() ? -1 : DrawOrder_ListBox->row(selected.constFirst());
}

} // namespace varnhold
