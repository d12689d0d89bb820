/*
 * Exports the tile and saves, opens and starts compositions. A command asks for a path through
 * askForFile(), remembers it, checks it and only then hands the work to the document or a tile
 * writer; errors leave as exceptions and end the command before its success message. The paths
 * last chosen are shared between the commands: they propose the next dialog's start and tell the
 * export which compositions it must not overwrite. The recent list lives in the settings, and the
 * menu is built from it anew after each change.
 */
#include "window/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "compose/PiecePlacement.h"
#include "compose/TileFile.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "document/Document.h"
#include "layered/LayeredExport.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/ToolTips.h"
#include "reading/ExportGuard.h"
#include "strips/PartFolderOf.h"
#include "window/ScaleChooser.h"
#include "window/core/MissingVariantsReport.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace varnhold {
namespace {

QString CompositionFilter()
{
    return MainWindow::tr("Varnhold compositions (*.varnhold)");
}

// Where the recent compositions are kept, and how many.
const QString RecentKey = QStringLiteral("recentCompositions");
// The oldest entries beyond this number are dropped.
constexpr qsizetype RecentLimit = 8;
// The folder compositions were last opened from or saved to.
const QString CompositionFolderKey = QStringLiteral("compositionFolder");
const QString ProposedCompositionName = QStringLiteral("Character.") + CompositionSuffix;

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
            // From "PNG images (*.png)" this takes what follows the last "*.", which is "png)",
            // and chops the bracket: "png". A filter without "*." leaves the suffix as it was.
            const qsizetype dot = filter.lastIndexOf(QLatin1String("*."));
            if (dot >= 0)
                dialog.setDefaultSuffix(filter.mid(dot + 2).chopped(1));
        });
    }
    dialog.setSizeGripEnabled(true);
    // The scale chooser is added only when saving and only when the request points to a scale;
    // otherwise the dialog has none.
    const ScaleChooser* scale = saving && request.Scale ? ScaleChooser::AddTo(dialog, *request.Scale) : nullptr;
    const QFileInfo proposed(request.Proposed);
    // A proposed path that ends in a separator has no file name: the dialog then opens in that
    // folder with nothing selected.
    dialog.setDirectory(proposed.absolutePath());
    if (saving)
        dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Written back only after the dialog is accepted, so cancelling keeps the caller's old scale.
    if (scale)
        *request.Scale = scale->scale();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString MainWindow::askForFile(bool saving, const SaveFileRequest& request)
{
    // A function given in the options takes the dialog's place and gets the same request,
    // including the pointer to the scale.
    const auto& hook = saving ? options_.ChooseSaveFile : options_.ChooseOpenFile;
    return hook ? hook(this, request) : AskWithQtDialog(this, request, saving);
}

void MainWindow::exportTile()
{
    const QString path = askForFile(true, {tr("Save tile as bitmap"),
                                           {tr("Bitmap files (*.bmp)"), tr("PNG images (*.png)"),
                                            tr("OpenRaster image (*.ora)"), tr("Aseprite sprite (*.aseprite)")},
                                           QStringLiteral("bmp"), exportPath_, &exportScale_});
    if (path.isEmpty())
        return;
    // Remembered once confirmed, whether or not the write then succeeds: the artist picks up
    // where the dialog was left.
    exportPath_ = path;
    // The last saved and last opened paths count too, not only the document's own file; those not
    // set yet are left out.
    QStringList compositions;
    for (const QString& composition : {compositionPath_, openedCompositionPath_, document_->filePath()})
        if (!composition.isEmpty())
            compositions << composition;
    // Nothing is returned to look at here: a refusal has to arrive as an exception, which ends the
    // export before any question or write.
    RefuseWritingOverWhatIsRead({path}, compositions, document_->libraryFolder());
    if (!mayExportTo(path))
        return;
    // Layered files are built from the strips and the composition, not from the finished tile, and
    // give no count of near-white pixels.
    if (const std::optional<LayeredFormat> layered = LayeredFormatOfPath(path)) {
        PieceBoxes boxes(document_->strips());
        ExportLayered(path, *layered, document_->strips(), nullptr, document_->composition(), document_->palettes(),
                      boxes, exportScale_);
        document_->markExported();
        showStatus(tr("Exported %1").arg(ShownName(QFileInfo(path).fileName())));
        return;
    }
    // A PNG by its name, whether typed or added for the PNG file type; a bitmap otherwise.
    const int nearWhitePixels =
        WriteTile(ScaledUp(document_->tile(), exportScale_), path, FormatOfPath(path).value_or(TileFormat::Bmp));
    // Reached only when the write did not throw, so a failed export does not mark the document as
    // exported.
    document_->markExported();
    showStatus(tr("Exported %1").arg(ShownName(QFileInfo(path).fileName())));
    // The file is already written by now: the notice informs and cannot stop the export.
    if (nearWhitePixels > 0)
        showNotice(NearWhiteNotice(QFileInfo(path).fileName(), nearWhitePixels));
}

// Gathers what speaks against the export and asks about it in a single question. True means go on:
// either there was nothing to ask, or the artist agreed.
bool MainWindow::mayExportTo(const QString& path)
{
    QStringList reasons;
    // A tile put into one of the library's part folders would be read back as a variant, hence the
    // question.
    if (const std::optional<Part> part = PartFolderOf(path, document_->libraryFolder()))
        reasons << tr("The folder %1 is the library's part \"%2\": the tile will show in its picker as one more "
                      "variant.")
                       .arg(ShownName(QFileInfo(path).absolutePath(), DetailedNameLength), PartName(*part));
    const MissingChoices missing = document_->missingChoices();
    if (!missing.IsEmpty()) {
        // One line for each missing variant and palette, joined below into a single reason.
        QStringList names;
        for (const MissingVariant& variant : missing.Variants)
            names << tr("%1: %2").arg(PartName(variant.InPart), ShownName(variant.Variant));
        for (const MissingPalette& palette : missing.Palettes)
            names << ShownName(DescribeMissing(palette));
        reasons << tr("The library does not hold what the character chooses here, so the tile is drawn without it:\n%1")
                       .arg(names.join(QLatin1Char('\n')));
    }
    if (reasons.isEmpty())
        return true;
    const QString question = tr("%1\n\nExport the tile all the same?").arg(reasons.join(QStringLiteral("\n\n")));
    const bool yes = options_.ConfirmExport ? options_.ConfirmExport(this, question) : AskToExport(this, question);
    if (!yes)
        showStatus(tr("Nothing exported"));
    return yes;
}

// False means that the artist cancelled the dialog of saveCompositionAs(). A failing save is not
// reported by the result: the exception passes through to the caller.
bool MainWindow::saveComposition()
{
    if (document_->filePath().isEmpty())
        return saveCompositionAs();
    document_->save(document_->filePath());
    rememberRecent(document_->filePath());
    showStatus(tr("Saved %1").arg(ShownName(QFileInfo(document_->filePath()).fileName())));
    return true;
}

bool MainWindow::saveCompositionAs()
{
    // A document without a file is proposed a default name in the remembered folder; one with a
    // file is proposed that file.
    const QString proposed = document_->filePath().isEmpty()
                                 ? WithTrailingSeparator(compositionFolder()) + ProposedCompositionName
                                 : document_->filePath();
    const QString path = askForFile(true, {tr("Save composition"), {CompositionFilter()}, CompositionSuffix, proposed});
    if (path.isEmpty())
        return false;
    // Set before the check and the save, so exportTile() passes this path to its guard even if the
    // save then fails.
    compositionPath_ = path;
    rememberCompositionFolder(path);
    // A name typed with the extension of a picture is taken as typed: never over the library's own.
    RefuseWritingOverWhatIsRead({path}, {}, document_->libraryFolder(), tr("The composition"));
    document_->save(path);
    rememberRecent(path);
    showStatus(tr("Saved %1").arg(ShownName(QFileInfo(path).fileName())));
    return true;
}

void MainWindow::openComposition()
{
    // Asked before the dialog, so that the artist does not choose a file only to be stopped
    // afterwards.
    if (!mayReplaceComposition())
        return;
    // The first time the dialog starts in the remembered folder, later at the file opened last.
    const QString proposed = openedCompositionPath_.isEmpty() ? WithTrailingSeparator(compositionFolder())
                                                              : openedCompositionPath_;
    const QString path = askForFile(false, {tr("Open composition"), {CompositionFilter()}, CompositionSuffix, proposed});
    if (path.isEmpty())
        return;
    // Kept even if the file is then refused: the next dialog starts from it again.
    openedCompositionPath_ = path;
    rememberCompositionFolder(path);
    openCompositionFile(path);
}

void MainWindow::newCharacter()
{
    if (!mayReplaceComposition())
        return;
    document_->newComposition();
    showStatus(tr("New character"));
}

void MainWindow::openCompositionFile(const QString& path)
{
    // A file that is refused changes nothing: the error ends the command here.
    const PerPart<QString> cutBefore = cutOffs_;
    QStringList unknownParts;
    // Opening updates the cut-offs as the tile changes, which is why they were copied beforehand.
    const MissingChoices missing = document_->open(path, &unknownParts);
    // Only a file that opened gets here and joins the recent list.
    rememberRecent(path);
    // The parts newly cut were told as the tile changed; said again here, or "Opened" would hide them.
    const QString newCuts = NewCutOffs(cutBefore, cutOffs_);
    const QString opened = tr("Opened %1").arg(ShownName(QFileInfo(path).fileName()));
    // Both texts are filled in by one call: a "%2" within a file name is then not taken for a
    // placeholder.
    showStatus(newCuts.isEmpty() ? opened : tr("%1. %2").arg(opened, newCuts));
    if (missing.IsEmpty() && unknownParts.isEmpty())
        return;
    // The summary and the details tell the same facts, with different limits on the length of
    // unknown part names.
    showNotice(JoinedLines({UnknownPartsText(path, unknownParts, ShownNameLength), MissingChoicesSummary(path, missing)}),
               JoinedLines({UnknownPartsText(path, unknownParts, DetailedNameLength), MissingChoicesText(path, missing)}));
}

QString MainWindow::compositionFolder() const
{
    // A folder that was removed or renamed since falls back to the pictures folder.
    const QString kept = settings()->value(CompositionFolderKey).toString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : options_.PicturesFolder;
}

void MainWindow::rememberCompositionFolder(const QString& path)
{
    settings()->setValue(CompositionFolderKey, QFileInfo(path).absolutePath());
}

void MainWindow::showNotice(const QString& summary, const QString& details)
{
    // Without details the summary serves as both texts.
    const QString whole = details.isEmpty() ? summary : details;
    if (options_.ShowNotice)
        options_.ShowNotice(this, summary, whole);
    else
        ShowWarningBox(this, summary, whole);
}

QStringList MainWindow::recentCompositions() const
{
    return settings()->value(RecentKey).toStringList();
}

void MainWindow::rememberRecent(const QString& path)
{
    QStringList recent = recentCompositions();
    // Removed before it is put in front, so a path is listed once. With eight entries, opening the
    // fifth again moves it to the top and drops none; a new ninth path pushes out the last. Paths
    // are compared as text.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > RecentLimit)
        recent.removeLast();
    settings()->setValue(RecentKey, recent);
    updateRecentMenu();
}

void MainWindow::forgetRecent(const QString& path)
{
    QStringList recent = recentCompositions();
    // A path that was not listed leaves the settings and the menu untouched.
    if (recent.removeAll(path) == 0)
        return;
    settings()->setValue(RecentKey, recent);
    updateRecentMenu();
}

// Has to be called after each change to the stored list, as the menu keeps no link to it.
void MainWindow::updateRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = recentCompositions();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // Numbered, so that a key opens each from the open menu; a name's own "&" is no mnemonic.
        const QString name = ShownName(QFileInfo(path).fileName()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in first and the name last, so a "%2" in a file name stays as it
        // is. The first entry reads "&1 Hero.varnhold", with 1 as its key.
        QAction* entry = recentMenu_->addAction(tr("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(PlainToolTip(ShownName(QDir::toNativeSeparators(path), DetailedNameLength)));
        entry->setStatusTip(ShownName(QDir::toNativeSeparators(path), DetailedNameLength));
        // The path is captured by value, since the list it comes from is gone by the time the
        // entry is chosen.
        connect(entry, &QAction::triggered, this, [this, path] {
            RunHandler([&] {
                if (!mayReplaceComposition())
                    return;
                try {
                    openCompositionFile(path);
                } catch (const Error&) {
                    // A file that no longer opens is no longer offered; why is told all the same.
                    forgetRecent(path);
                    throw;
                }
            });
        });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear the list"));
    connect(clear, &QAction::triggered, this, [this] {
        // With the key removed the list reads as empty, and the rebuilt menu is disabled.
        settings()->remove(RecentKey);
        updateRecentMenu();
    });
    recentMenu_->setEnabled(!recent.isEmpty());
}

} // namespace varnhold
