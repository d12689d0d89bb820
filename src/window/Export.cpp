#include "window/MainWindow.h"

#include "compose/CompositionFile.h"
#include "compose/TileFile.h"
#include "platform/widgets/MessageBoxes.h"
#include "strips/ExportGuard.h"
#include "window/core/MissingVariantsReport.h"

#include <QFileDialog>
#include <QFileInfo>

namespace varnhold {
namespace {

const QString CompositionFilter = QStringLiteral("Varnhold compositions (*.varnhold)");

// Qt's own dialog, the same on every desktop. The artist exports the same tile again and again,
// so there is no question before overwriting: the caller replaces the file.
QString AskWithQtDialog(QWidget* window, const SaveFileRequest& request, bool saving)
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
    const QFileInfo proposed(request.Proposed);
    dialog.setDirectory(proposed.absolutePath());
    if (saving)
        dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString MainWindow::askForFile(bool saving, const SaveFileRequest& request)
{
    const auto& hook = saving ? options_.ChooseSaveFile : options_.ChooseOpenFile;
    return hook ? hook(this, request) : AskWithQtDialog(this, request, saving);
}

void MainWindow::exportTile()
{
    const QString path = askForFile(true, {QStringLiteral("Save tile as bitmap"),
                                           {QStringLiteral("Bitmap files (*.bmp)"), QStringLiteral("PNG images (*.png)")},
                                           QStringLiteral("bmp"), exportPath_});
    if (path.isEmpty())
        return;
    // Remembered once confirmed, whether or not the write then succeeds: the artist picks up
    // where the dialog was left.
    exportPath_ = path;
    QStringList compositions;
    for (const QString& composition : {compositionPath_, openedCompositionPath_})
        if (!composition.isEmpty())
            compositions << composition;
    RefuseWritingOverWhatIsRead({path}, compositions, libraryFolder_);
    // A PNG by its name, whether typed or added for the PNG file type; a bitmap otherwise.
    const int nearWhitePixels = WriteTile(tile_, path, FormatOfPath(path).value_or(TileFormat::Bmp));
    if (nearWhitePixels > 0)
        showNotice(NearWhiteNotice(QFileInfo(path).fileName(), nearWhitePixels));
}

void MainWindow::saveComposition()
{
    const QString path = askForFile(true, {QStringLiteral("Save composition"), {CompositionFilter}, CompositionSuffix,
                                           compositionPath_});
    if (path.isEmpty())
        return;
    compositionPath_ = path;
    SaveCompositionFile(composition(), path);
}

void MainWindow::openComposition()
{
    const QString path = askForFile(false, {QStringLiteral("Open composition"), {CompositionFilter}, CompositionSuffix,
                                            openedCompositionPath_});
    if (path.isEmpty())
        return;
    openedCompositionPath_ = path;
    // A file that is refused changes nothing: the error ends the command here.
    const Composition opened = ReadCompositionFile(path);
    const std::vector<MissingVariant> missing = MissingVariants(opened, strips_);
    commit(MatchPicksToStrips(opened, strips_), std::nullopt);
    if (missing.empty())
        return;
    showNotice(MissingVariantsSummary(path, missing), MissingVariantsText(path, missing));
}

void MainWindow::showNotice(const QString& summary, const QString& details)
{
    const QString whole = details.isEmpty() ? summary : details;
    if (options_.ShowNotice)
        options_.ShowNotice(this, summary, whole);
    else
        ShowWarningBox(this, summary, whole);
}

} // namespace varnhold
