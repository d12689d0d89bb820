/*
 * Carries out two actions of the main window: taking in files dropped on a part, and copying the
 * tile to the clipboard. A drop is read and checked first, then the question about names already
 * in use is asked, and only after a yes, or with nothing to replace, does AddVariantFiles get the
 * files.
 */
#include "window/MainWindow.h"

#include "document/Document.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/MessageBoxes.h"
#include "strips/AddVariantFiles.h"

namespace varnhold {
namespace {

QString ReplaceQuestion(Part part, const QStringList& names)
{
    // One arg call fills both places, so a file name that contains "%2" is not itself substituted.
    return MainWindow::tr("%1 already has %n file(s) named %2. Replace them with the dropped ones?", nullptr,
                          int(names.size()))
        .arg(PartName(part), names.join(QStringLiteral(", ")));
}

} // namespace

void MainWindow::addVariantFiles(Part part, const QList<QUrl>& urls)
{
    QStringList sources;
    // A URL that is not local stays in the list as text, so that it reaches ReadVariantFiles
    // instead of vanishing from the drop.
    for (const QUrl& url : urls)
        sources << (url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    // A file that is not a picture refuses the whole drop here, before anything is asked or copied.
    const VariantFiles files = ReadVariantFiles(sources, document_->library().libraryFolder() + PartName(part));
    if (!files.Replacing.isEmpty()) {
        const QString question = ReplaceQuestion(part, files.Replacing);
        // A ConfirmReplace set in the options answers in place of the message box.
        const bool replace = options_.ConfirmReplace ? options_.ConfirmReplace(this, question)
                                                     : AskToReplace(this, question);
        if (!replace)
            return;
    }
    AddVariantFiles(files);
}

void MainWindow::copyTile()
{
    CopyTileToClipboard(document_->character().tile());
    showStatus(tr("Copied the tile to the clipboard"));
}

} // namespace varnhold
