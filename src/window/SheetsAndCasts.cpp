#include "window/SheetsAndCasts.h"

#include "catalogue/Part.h"
#include "document/Document.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "sheets/Cast.h"
#include "sheets/CastFiles.h"
#include "sheets/PackSheet.h"
#include "window/CompositionFiles.h"
#include "window/CreditsWindow.h"
#include "window/FileDialogs.h"
#include "window/MainWindow.h"
#include "window/WorkProgress.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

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

// The library as the window shows it, strips and palettes as the editor holds them: a sheet
// packs what the artist sees, even of a file changed on disk since it was read.
LibraryContents ShownLibrary(const Document& document)
{
    LibraryContents library{WithTrailingSeparator(document.library().libraryFolder()), document.library().strips(), document.library().palettes(), {}};
    for (Part part : AllParts)
        library.PaletteProblems.insert(library.PaletteProblems.end(), document.library().problems(part).begin(),
                                       document.library().problems(part).end());
    library.PaletteProblems.insert(library.PaletteProblems.end(), document.library().rampProblems().begin(),
                                   document.library().rampProblems().end());
    // A cast made here is drawn as Ctrl+R draws, by the library's rules.
    library.Rules = document.library().randomRules();
    // An animated library's sheets pack each character's whole sheet, and its casts tell
    // characters apart by their whole sheets.
    library.Layout = document.library().layout();
    return library;
}

// What went wrong or was left out, one a line, control characters shown as escapes: names come
// from files the artist did not choose.
QString LinesOf(const WorkProblems& problems)
{
    QStringList lines;
    for (const WorkProblem& problem : problems)
        lines << EscapeControls(problem.Message, LineBreaks::Kept);
    return lines.join(QLatin1Char('\n'));
}

// The files of the sheet picturePath names, ".png" added when it has no extension. A sheet is
// always a PNG: any other extension is refused. Throws Error.
SheetFiles SheetFilesNamed(const QString& picturePath)
{
    const QString extension = QFileInfo(picturePath).suffix();
    if (extension.isEmpty())
        return SheetFilesFor(picturePath + QStringLiteral(".png"));
    if (extension.compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0)
        throw Error(SheetsAndCasts::tr("The sheet %1 is not written: a sheet is a PNG, not a .%2 file")
                        .arg(QDir::toNativeSeparators(picturePath), extension),
                    picturePath);
    return SheetFilesFor(picturePath);
}

// The files of a cast's sheet in folder.
SheetFiles CastSheetIn(const QString& folder)
{
    return SheetFilesFor(WithTrailingSeparator(folder) + CastSheetName);
}

} // namespace

struct SheetsAndCasts::CastAndSheet {
    CastOutcome Cast;
    SheetOutcome Sheet;
};

SheetsAndCasts::SheetsAndCasts(QWidget* window, Document* document, CompositionFiles* files,
                               const MainWindowOptions& options)
    : QObject(window), window_(window), document_(document), files_(files), chooseOpenFiles_(options.ChooseOpenFiles),
      chooseSaveFile_(options.ChooseSaveFile), askForCast_(options.AskForCast),
      askToReplaceCast_(options.AskToReplaceCast), picturesFolder_(options.PicturesFolder)
{
    if (!chooseOpenFiles_)
        chooseOpenFiles_ = AskForFilesWithDesktopDialog;
    if (!chooseSaveFile_)
        chooseSaveFile_ = [](QWidget* owner, const SaveFileRequest& request) {
            return AskForFileWithDesktopDialog(owner, request, true);
        };
    if (!askForCast_)
        askForCast_ = AskWithCastDialog;
    if (!askToReplaceCast_)
        askToReplaceCast_ = AskToReplaceCastWithQuestionBox;
}

void SheetsAndCasts::exportSheet()
{
    const SaveFileRequest choose{tr("Compositions to pack into a sheet"), {tr("Varnhold compositions (*.varnhold)")},
                                 QString(), WithTrailingSeparator(files_->compositionFolder())};
    const QStringList paths = chooseOpenFiles_(window_, choose);
    if (paths.isEmpty())
        return;
    files_->rememberCompositionFolder(paths.constFirst());
    const QString proposed = sheetPath_.isEmpty() ? QFileInfo(paths.constFirst()).absolutePath() + QStringLiteral("/sheet.png")
                                                  : sheetPath_;
    const QString picture =
        chooseSaveFile_(window_, {tr("Export sheet"), {tr("PNG images (*.png)")}, QStringLiteral("png"), proposed, &exportScale_});
    if (picture.isEmpty())
        return;
    sheetPath_ = picture;

    SheetRequest request{paths, SheetFilesNamed(picture)};
    request.Scale = exportScale_;
    {
        const WaitCursor waiting;
        const std::optional<LibraryLayout>& layout = document_->library().layout();
        CheckSheetSize(int(paths.size()), request.Columns, request.Padding, request.Scale, layout ? &*layout : nullptr);
        CheckSheetOutputs(request.Files, paths, WithTrailingSeparator(document_->library().libraryFolder()));
    }
    const LibraryContents library = ShownLibrary(*document_);
    reportSheet(RunWithProgress(window_, tr("Packing the sheet…"), [&request, &library](const WorkControl& control) {
        return PackSheet(request, library, control);
    }));
}

void SheetsAndCasts::reportSheet(const SheetOutcome& outcome)
{
    if (outcome.Status == WorkStatus::Cancelled) {
        emit statusMessage(tr("Cancelled the sheet: nothing was written"));
        return;
    }
    const QString messages = LinesOf(outcome.Problems);
    // Nothing written: the reason is the error, shown as every error is.
    if (outcome.Packed == 0)
        throw Error(messages.isEmpty() ? tr("No sheet was written.") : messages);
    const QString tiles = tr("%n tile(s)", nullptr, outcome.Packed);
    emit statusMessage(tr("Exported sheet %1 of %2, with %3 and %4")
                           .arg(ShownName(QFileInfo(outcome.Files.Picture).fileName()), tiles,
                                ShownName(QFileInfo(outcome.Files.Metadata).fileName()),
                                ShownName(QFileInfo(outcome.Files.Credits).fileName())));
    // Compositions left out and credits rows that could not be used stopped nothing.
    if (!messages.isEmpty())
        emit notice(tr("The sheet %1 was written, but not everything went in.")
                        .arg(ShownName(QFileInfo(outcome.Files.Picture).fileName())),
                    messages);
}

void SheetsAndCasts::makeCast()
{
    const std::optional<CastRequest> request = askForCast();
    if (!request)
        return;
    const std::optional<QString> folder = settleCastFolder(*request);
    if (!folder)
        return;
    // Asked above: whatever is replaced now, the artist said so. The seed is told in the status bar.
    const quint64 seed = request->Seed ? *request->Seed : QRandomGenerator::system()->generate64();
    const CastAndSheet made = writeCast(request->Count, seed, *folder, ShownLibrary(*document_));
    reportCast(made, request->Count, seed, *folder);
}

std::optional<CastRequest> SheetsAndCasts::askForCast()
{
    CastRequest proposed = castRequest_;
    if (proposed.Folder.isEmpty())
        proposed.Folder = WithTrailingSeparator(picturesFolder_) + CastFolderName;
    const std::optional<CastRequest> request = askForCast_(window_, proposed);
    if (!request)
        return std::nullopt;
    castRequest_ = *request;
    // A new folder for a new cast is what the artist most often types; one that cannot be made
    // is refused below with the reason.
    QDir().mkpath(request->Folder);
    return request;
}

std::optional<QString> SheetsAndCasts::settleCastFolder(const CastRequest& request)
{
    const QString libraryFolder = WithTrailingSeparator(document_->library().libraryFolder());
    // Every file of the cast and of its sheet is checked before one is written, and the artist
    // asked about any an earlier cast left there.
    const WaitCursor waiting;
    const QStringList replaced = CheckCastOutputs(request.Count, request.Folder, libraryFolder, CastSheetIn(request.Folder));
    if (replaced.isEmpty())
        return request.Folder;
    const QString newFolder = UnusedFolderBeside(request.Folder);
    const QString question =
        tr("%n file(s) in %1 would be replaced by the new cast, the first %2.", nullptr, int(replaced.size()))
            .arg(ShownName(QDir::toNativeSeparators(request.Folder)), ShownName(QFileInfo(replaced.constFirst()).fileName()))
        + QLatin1Char(' ')
        + tr("Replace them, or make the cast in the new folder %1?").arg(ShownName(QDir::toNativeSeparators(newFolder)));
    switch (askToReplaceCast_(window_, question)) {
    case CastReplaceChoice::Cancel:
        return std::nullopt;
    case CastReplaceChoice::Replace:
        return request.Folder;
    case CastReplaceChoice::NewFolder:
        break;
    }
    QDir().mkpath(newFolder);
    castRequest_.Folder = newFolder;
    CheckCastOutputs(request.Count, newFolder, libraryFolder, CastSheetIn(newFolder));
    return newFolder;
}

SheetsAndCasts::CastAndSheet SheetsAndCasts::writeCast(int count, quint64 seed, const QString& folder,
                                                        const LibraryContents& library)
{
    return RunWithProgress(window_, tr("Making the cast…"), [&](const WorkControl& control) {
        // One step a character made, then two a tile of the sheet: one read, one drawn.
        const int steps = count * 3;
        CastAndSheet made;
        made.Cast = MakeCastFiles(count, seed, folder, library,
                                  {[&](int done, int) { control.Advance(done, steps); }, control.CancelRequested});
        if (made.Cast.Written.isEmpty())
            return made;
        made.Sheet = PackSheet({made.Cast.Written, CastSheetIn(folder)}, library,
                               {[&](int done, int) { control.Advance(count + done, steps); }, control.CancelRequested});
        // A cast is kept with its sheet or not at all.
        if (made.Sheet.Status == WorkStatus::Cancelled)
            RemoveCastFiles(made.Cast.Written);
        return made;
    });
}

void SheetsAndCasts::reportCast(const CastAndSheet& made, int count, quint64 seed, const QString& folder)
{
    if (made.Cast.Status == WorkStatus::Cancelled || made.Sheet.Status == WorkStatus::Cancelled) {
        emit statusMessage(tr("Cancelled the cast: nothing of it was kept"));
        return;
    }
    const int written = int(made.Cast.Written.size());
    if (written == 0)
        throw Error(LinesOf(made.Cast.Problems));
    WorkProblems problems = made.Cast.Problems;
    problems.insert(problems.end(), made.Sheet.Problems.begin(), made.Sheet.Problems.end());
    const QString allMessages = LinesOf(problems);
    if (made.Sheet.Packed == 0)
        throw Error(allMessages);
    const QString characters = tr("%n character(s)", nullptr, written);
    emit statusMessage(tr("Made %1 with seed %2 and the sheet %3 in %4")
                           .arg(characters, QString::number(seed), CastSheetName,
                                ShownName(QDir::toNativeSeparators(folder))));
    if (!allMessages.isEmpty())
        emit notice(written < count ? tr("Only %1 of the %n character(s) asked for were made.", nullptr, count).arg(written)
                                    : tr("The cast was made, but not everything went as asked."),
                    allMessages);
}

void SheetsAndCasts::showCredits()
{
    if (!creditsWindow_) {
        creditsWindow_ = new CreditsWindow(document_, window_);
        connect(creditsWindow_, &CreditsWindow::copied, this, [this] { emit statusMessage(tr("Copied the credits")); });
        if (const auto* main = qobject_cast<const MainWindow*>(window_))
            main->placeBeside(creditsWindow_);
    }
    // Read each time the window opens as well: an artist who mended a credits file sees the mend.
    creditsWindow_->refresh();
    creditsWindow_->show();
    creditsWindow_->raise();
    creditsWindow_->activateWindow();
}

} // namespace varnhold
