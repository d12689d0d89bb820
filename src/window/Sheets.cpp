#include "window/MainWindow.h"

#include "cli/CastCommand.h"
#include "cli/CommandLine.h"
#include "cli/SheetCommand.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "sheets/Cast.h"
#include "sheets/SheetFiles.h"
#include "window/CastDialog.h"
#include "window/CreditsWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace varnhold {
namespace {

// Where a cast goes unless the artist chose a folder before: never the library, whose folders
// hold the artist's drawings.
const QString CastFolderName = QStringLiteral("Varnhold cast");

// The name a cast's sheet is written under, beside its characters.
const QString CastSheetName = QStringLiteral("cast.png");

// The wait cursor while a sheet or cast is written, gone however the writing ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Qt's own dialog for choosing several compositions at once.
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

// The command line's messages, one a line, without the prefix that names the program in a
// terminal: in the window the artist knows who speaks.
QString WithoutPrefix(const QString& messages, CommandKind kind)
{
    const QString prefix = MessagePrefix(kind);
    QStringList lines = messages.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        if (line.startsWith(prefix))
            line.remove(0, prefix.size());
    return lines.join(QLatin1Char('\n'));
}

// A sheet of the compositions at paths, written as picturePath with its metadata and credits,
// exactly as the command line writes one from the same library.
SheetOutcome PackSheetOf(const QString& libraryFolder, const QStringList& paths, const QString& picturePath,
                         QString& messages)
{
    CommandLine command;
    command.Kind = CommandKind::Sheet;
    command.Library = libraryFolder;
    command.Compositions = paths;
    command.OutputFile = picturePath;
    QTextStream errors(&messages);
    return PackSheet(command, {}, {}, errors);
}

} // namespace

void MainWindow::exportSheet()
{
    const SaveFileRequest choose{tr("Compositions to pack into a sheet"), {tr("Varnhold compositions (*.varnhold)")},
                                 QString(), WithTrailingSeparator(compositionFolder())};
    const QStringList paths = options_.ChooseOpenFiles ? options_.ChooseOpenFiles(this, choose)
                                                       : AskForFilesWithQtDialog(this, choose);
    if (paths.isEmpty())
        return;
    rememberCompositionFolder(paths.constFirst());
    const QString proposed = sheetPath_.isEmpty() ? QFileInfo(paths.constFirst()).absolutePath() + QStringLiteral("/sheet.png")
                                                  : sheetPath_;
    const QString picture = askForFile(true, {tr("Export sheet"), {tr("PNG images (*.png)")}, QStringLiteral("png"), proposed});
    if (picture.isEmpty())
        return;
    sheetPath_ = picture;

    QString messages;
    const SheetOutcome outcome = [&] {
        const WaitCursor waiting;
        return PackSheetOf(document_->libraryFolder(), paths, picture, messages);
    }();
    reportSheet(outcome, WithoutPrefix(messages, CommandKind::Sheet));
}

void MainWindow::reportSheet(const SheetOutcome& outcome, const QString& messages)
{
    // Nothing written: the reason is the error, shown as every error is.
    if (outcome.Packed == 0)
        throw Error(messages.isEmpty() ? tr("No sheet was written.") : messages);
    const QString tiles = outcome.Packed == 1 ? tr("1 tile") : tr("%1 tiles").arg(outcome.Packed);
    showStatus(tr("Exported sheet %1 of %2, with %3 and %4")
                   .arg(ShownName(QFileInfo(outcome.Files.Picture).fileName()), tiles,
                        ShownName(QFileInfo(outcome.Files.Metadata).fileName()),
                        ShownName(QFileInfo(outcome.Files.Credits).fileName())));
    // Compositions left out and credits rows that could not be used stopped nothing.
    if (!messages.isEmpty())
        showNotice(tr("The sheet %1 was written, but not everything went in.")
                       .arg(ShownName(QFileInfo(outcome.Files.Picture).fileName())),
                   messages);
}

void MainWindow::makeCast()
{
    CastRequest proposed = castRequest_;
    if (proposed.Folder.isEmpty())
        proposed.Folder = WithTrailingSeparator(options_.PicturesFolder) + CastFolderName;
    const std::optional<CastRequest> request =
        options_.AskForCast ? options_.AskForCast(this, proposed) : AskWithCastDialog(this, proposed);
    if (!request)
        return;
    castRequest_ = *request;
    // A new folder for a new cast is what the artist most often types; one that cannot be made
    // is refused below with the reason.
    QDir().mkpath(request->Folder);

    CommandLine command;
    command.Kind = CommandKind::Cast;
    command.Library = document_->libraryFolder();
    command.CastCount = request->Count;
    command.Seed = request->Seed;
    command.OutputFolder = request->Folder;
    const auto sheetIn = [](const QString& folder) { return SheetFilesFor(WithTrailingSeparator(folder) + CastSheetName); };
    // Every file of the cast and of its sheet is checked before one is written, and the artist
    // asked about any an earlier cast left there.
    {
        const WaitCursor waiting;
        const QStringList replaced = CheckCastOutputs(command, WithTrailingSeparator(document_->libraryFolder()),
                                                      sheetIn(command.OutputFolder));
        if (!replaced.isEmpty()) {
            const QString newFolder = UnusedFolderBeside(command.OutputFolder);
            const QString question =
                (replaced.size() == 1 ? tr("1 file in %1 would be replaced by the new cast: %2.")
                                      : tr("%n files in %1 would be replaced by the new cast, the first %2.", "",
                                           int(replaced.size())))
                    .arg(ShownName(QDir::toNativeSeparators(command.OutputFolder)),
                         ShownName(QFileInfo(replaced.constFirst()).fileName()))
                + QLatin1Char(' ')
                + tr("Replace them, or make the cast in the new folder %1?")
                      .arg(ShownName(QDir::toNativeSeparators(newFolder)));
            const CastReplaceChoice choice = options_.AskToReplaceCast ? options_.AskToReplaceCast(this, question)
                                                                       : AskToReplaceCastWithQuestionBox(this, question);
            if (choice == CastReplaceChoice::Cancel)
                return;
            if (choice == CastReplaceChoice::NewFolder) {
                QDir().mkpath(newFolder);
                command.OutputFolder = newFolder;
                castRequest_.Folder = newFolder;
                CheckCastOutputs(command, WithTrailingSeparator(document_->libraryFolder()), sheetIn(newFolder));
            }
        }
    }
    // Asked above: whatever is replaced now, the artist said so.
    command.Overwrite = true;
    const QString folder = command.OutputFolder;

    QString messages;
    QString sheetMessages;
    CastOutcome cast;
    SheetOutcome sheet;
    {
        const WaitCursor waiting;
        // The seed is told in the status bar, not printed.
        QString printed;
        QTextStream output(&printed);
        QTextStream errors(&messages);
        cast = MakeCastFiles(command, {}, {}, [] { return QRandomGenerator::system()->generate64(); }, output,
                             errors, sheetIn(folder));
        errors.flush();
        if (cast.Written == 0)
            throw Error(WithoutPrefix(messages, CommandKind::Cast));
        QStringList castFiles;
        for (int number = 1; number <= cast.Written; ++number)
            castFiles << WithTrailingSeparator(folder) + CastFileName(number, request->Count);
        sheet = PackSheetOf(document_->libraryFolder(), castFiles, sheetIn(folder).Picture, sheetMessages);
    }

    const QString castMessages = WithoutPrefix(messages, CommandKind::Cast);
    const QString allMessages =
        QStringList({castMessages, WithoutPrefix(sheetMessages, CommandKind::Sheet)}).join(QLatin1Char('\n')).trimmed();
    if (sheet.Packed == 0)
        throw Error(allMessages);
    const QString characters = cast.Written == 1 ? tr("1 character") : tr("%1 characters").arg(cast.Written);
    showStatus(tr("Made %1 with seed %2 and the sheet %3 in %4")
                   .arg(characters, QString::number(cast.Seed), CastSheetName,
                        ShownName(QDir::toNativeSeparators(folder))));
    if (!allMessages.isEmpty())
        showNotice(cast.Written < request->Count
                       ? tr("Only %1 of the %2 characters asked for were made.").arg(cast.Written).arg(request->Count)
                       : tr("The cast was made, but not everything went as asked."),
                   allMessages);
}

void MainWindow::showCredits()
{
    if (!creditsWindow_) {
        creditsWindow_ = new CreditsWindow(document_, this);
        connect(creditsWindow_, &CreditsWindow::copied, this, [this] { showStatus(tr("Copied the credits")); });
    }
    // Read each time the window opens as well: an artist who mended a credits file sees the mend.
    creditsWindow_->refresh();
    creditsWindow_->show();
    creditsWindow_->raise();
    creditsWindow_->activateWindow();
}

} // namespace varnhold
