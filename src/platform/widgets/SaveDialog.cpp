#include "platform/widgets/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace varnhold {

bool SaveDialog::Execute(QWidget* owner)
{
    QFileDialog dialog(owner, Title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog behaves the same on every desktop, and the artist exports the same tile
    // again and again: no question before overwriting.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(Filter);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setSizeGripEnabled(true);

    const QFileInfo proposed(FileName);
    dialog.setDirectory(proposed.isAbsolute() ? proposed.absolutePath() : InitialDir);
    dialog.selectFile(proposed.fileName());

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace varnhold
