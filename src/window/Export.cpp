#include "window/MainWindow.h"

#include "platform/core/BmpFile.h"

namespace varnhold {

void MainWindow::CreateSaveDialog()
{
    SaveDialog1.Title = QStringLiteral("Save tile as bitmap");
    SaveDialog1.Filter = QStringLiteral("Bitmap files (*.bmp)");
    SaveDialog1.DefaultExt = QStringLiteral("bmp");
}

void MainWindow::ExportTile_ButtonClick()
{
    if (!SaveDialog1.Execute(this))
        return;
    SaveBmp(TileImage, SaveDialog1.FileName);
}

void MainWindow::OpenProgamFolder_ButtonClick()
{
    options_.OpenFolder(ProgramFolder);
}

} // namespace varnhold
