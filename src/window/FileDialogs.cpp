/*
 * Asks the artist for files and folders through QFileDialog and hands back plain paths, empty on
 * cancel. The two file dialogs are set up from the same kind of request, whose proposed path gives
 * the starting folder, and they enter what was chosen in the desktop's recently used list. For a
 * save that offers a scale, the answer also goes back through the request's pointer, so the
 * caller's value must outlive the dialog.
 */
#include "window/FileDialogs.h"

#include "platform/core/RecentlyUsed.h"
#include "platform/widgets/Application.h"
#include "window/ScaleChooser.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>

namespace varnhold {
namespace {

const QString CompositionMimeType = QStringLiteral("application/x-varnhold-composition");

void AddToDesktopRecentFiles(const QStringList& paths)
{
    // Other types are told by the extension alone, since a file about to be saved may not exist
    // yet and so has no contents to look at.
    const QMimeDatabase types;
    for (const QString& path : paths) {
        // The composition's type is the one the installed package gives it, known to the
        // desktop's database only once installed.
        const QString type = QFileInfo(path).suffix().compare(QLatin1String("varnhold"), Qt::CaseInsensitive) == 0
                                 ? CompositionMimeType
                                 : types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
        AddToRecentlyUsed(RecentlyUsedListFile(),
                          {path, type, ApplicationTitle, QStringLiteral("varnhold %f"), QDateTime::currentDateTimeUtc()});
    }
}

} // namespace

QString AskForFileWithDesktopDialog(QWidget* window, const SaveFileRequest& request, bool saving)
{
    QFileDialog dialog(window, request.Title);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const bool withScale = saving && request.Scale;
    dialog.setOptions(withScale ? QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite
                                : QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.Filters);
    if (saving) {
        // The suffix added to a name typed without one follows the chosen file type.
        dialog.setDefaultSuffix(request.DefaultSuffix);
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            // Takes the last pattern of the filter: "APNG animation (*.apng)" leaves "apng)" after
            // the "*.", and chopping the bracket gives "apng". A filter without "*." keeps the
            // suffix set before.
            const qsizetype dot = filter.lastIndexOf(QLatin1String("*."));
            if (dot >= 0)
                dialog.setDefaultSuffix(filter.mid(dot + 2).chopped(1));
        });
    }
    dialog.setSizeGripEnabled(true);
    const ScaleChooser* scale = withScale ? ScaleChooser::AddTo(dialog, *request.Scale, request.PictureSize) : nullptr;
    const QFileInfo proposed(request.Proposed);
    dialog.setDirectory(proposed.absolutePath());
    if (saving)
        dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Written back on acceptance alone, so cancelling leaves the caller's scale as it was.
    if (scale)
        *request.Scale = scale->scale();
    AddToDesktopRecentFiles({dialog.selectedFiles().constFirst()});
    return dialog.selectedFiles().constFirst();
}

QStringList AskForFilesWithDesktopDialog(QWidget* window, const SaveFileRequest& request)
{
    QFileDialog dialog(window, request.Title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(request.Filters);
    dialog.setSizeGripEnabled(true);
    // absolutePath() drops the last part of the path: /art/heads/a.png starts in /art/heads, but a
    // bare /art/heads would start in /art, so a folder needs a trailing slash or a file name after
    // it.
    dialog.setDirectory(QFileInfo(request.Proposed).absolutePath());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    AddToDesktopRecentFiles(dialog.selectedFiles());
    return dialog.selectedFiles();
}

QString AskForFolderWithDesktopDialog(QWidget* window, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(window, title, start, QFileDialog::ShowDirsOnly);
}

} // namespace varnhold
