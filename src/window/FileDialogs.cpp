#include "window/FileDialogs.h"

#include "window/ScaleChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace varnhold {

QString AskForFileWithQtDialog(QWidget* window, const SaveFileRequest& request, bool saving)
{
    QFileDialog dialog(window, request.Title);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.Filters);
    if (saving) {
        // The suffix added to a name typed without one follows the chosen file type.
        dialog.setDefaultSuffix(request.DefaultSuffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            const qsizetype dot = filter.lastIndexOf(QLatin1String("*."));
            if (dot >= 0)
                dialog.setDefaultSuffix(filter.mid(dot + 2).chopped(1));
        });
    }
    dialog.setSizeGripEnabled(true);
    const ScaleChooser* scale = saving && request.Scale ? ScaleChooser::AddTo(dialog, *request.Scale, request.PictureSize) : nullptr;
    const QFileInfo proposed(request.Proposed);
    dialog.setDirectory(proposed.absolutePath());
    if (saving)
        dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (scale)
        *request.Scale = scale->scale();
    return dialog.selectedFiles().constFirst();
}

QStringList AskForFilesWithQtDialog(QWidget* window, const SaveFileRequest& request)
{
    QFileDialog dialog(window, request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(request.Filters);
    dialog.setSizeGripEnabled(true);
    dialog.setDirectory(QFileInfo(request.Proposed).absolutePath());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace varnhold
