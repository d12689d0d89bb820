#include "window/MainWindow.h"

#include "platform/core/BmpFile.h"

#include <QFileDialog>
#include <QFileInfo>

namespace varnhold {
namespace {

// Qt's own dialog, the same on every desktop. The artist exports the same tile again and again,
// so there is no question before overwriting: the caller replaces the file.
QString AskWithQtDialog(QWidget* window, const SaveFileRequest& request)
{
    QFileDialog dialog(window, request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.Filters);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    dialog.setSizeGripEnabled(true);
    const QFileInfo proposed(request.Proposed);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void MainWindow::exportTile()
{
    const SaveFileRequest request{QStringLiteral("Save tile as bitmap"), {QStringLiteral("Bitmap files (*.bmp)")},
                                  QStringLiteral("bmp"), exportPath_};
    const QString path = options_.ChooseSaveFile ? options_.ChooseSaveFile(this, request)
                                                 : AskWithQtDialog(this, request);
    if (path.isEmpty())
        return;
    // Remembered once confirmed, whether or not the write then succeeds: the artist picks up
    // where the dialog was left.
    exportPath_ = path;
    SaveBmp(tile_, path);
}

} // namespace varnhold
