/*
 * Carries the character between the window and the disk: opening, saving, starting anew, exporting
 * the shown tile and listing recent compositions. Commands that replace the character first pass
 * mayReplaceComposition, which may save it on the way. Saving and tile export both write through
 * writeOrOffer, which reports a failure and can start the command again with another file. The
 * questions and file dialogs are functions taken from the options, with the desktop's own boxes as
 * defaults. Chosen paths are held in members to propose next time, while the recent list and the
 * composition folder live in the settings.
 */
#include "window/CompositionFiles.h"

#include "animation/Playback.h"
#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "compose/PiecePlacement.h"
#include "compose/ScaleUp.h"
#include "compose/TileFile.h"
#include "document/Document.h"
#include "layered/LayeredExport.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/ToolTips.h"
#include "reading/ExportGuard.h"
#include "strips/LibraryFolder.h"
#include "strips/PartFolderOf.h"
#include "window/FileDialogs.h"
#include "window/LibraryChoices.h"
#include "window/WindowSettings.h"
#include "window/core/MissingVariantsReport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace varnhold {
namespace {

// A library without a layout is passed on as a null pointer. openCompositionFile calls this before
// and after opening, to tell only the cuts that are new.
PerPart<QString> CutOffsOf(const Document& document)
{
    return CutOffMessages(document.library().strips(), document.library().layout() ? &*document.library().layout() : nullptr, document.character().composition());
}

QString CompositionFilter()
{
    return CompositionFiles::tr("Varnhold compositions (*.varnhold)");
}

// Where the recent compositions are kept, and how many.
const QString RecentKey = QStringLiteral("recentCompositions");
// Below ten on purpose of the menu's numbering: "&" marks one character only, so a tenth entry,
// "&10", would share its key with the first.
constexpr qsizetype RecentLimit = 8;
// The folder compositions were last opened from or saved to.
const QString CompositionFolderKey = QStringLiteral("compositionFolder");
const QString ProposedCompositionName = QStringLiteral("Character.") + CompositionSuffix;
const QString ProposedExportName = QStringLiteral("Tile.bmp");

// An empty CompositionName means the character has no file. The first sentence is built alone and
// then set into the second: "The character has changed since hero.varnhold was saved. Its tile was
// exported, but the character was not saved."
QString SaveQuestionText(const SaveQuestion& question)
{
    const QString changed =
        question.CompositionName.isEmpty()
            ? CompositionFiles::tr("The character has changed and was never saved.")
            : CompositionFiles::tr("The character has changed since %1 was saved.").arg(question.CompositionName);
    // An exported picture is not the character: its parts, nudges and order are only in a save.
    return question.TileExported
               ? CompositionFiles::tr("%1 Its tile was exported, but the character was not saved.").arg(changed)
               : changed;
}

// "Exported hero.bmp, 128×128, in /home/artist/exports": the size tells of the scale, which
// carries over from the last export.
QString ExportedText(const QString& path, const QSize& size)
{
    return CompositionFiles::tr("Exported %1, %2\u00D7%3, in %4")
        .arg(ShownName(QFileInfo(path).fileName()))
        .arg(size.width())
        .arg(size.height())
        .arg(ShownName(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), DetailedNameLength));
}

// Cancel is both the default button and the result of any answer other than the two named ones, so
// pressing Return or closing the box writes nothing.
FrameExportChoice AskAboutFrameWithQuestionBox(QWidget* window, const QString& question)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle, question, QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    QPushButton* frame = box.addButton(CompositionFiles::tr("Export frame"), QMessageBox::AcceptRole);
    QPushButton* character = box.addButton(CompositionFiles::tr("Export character\u2026"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    if (box.clickedButton() == frame)
        return FrameExportChoice::Frame;
    if (box.clickedButton() == character)
        return FrameExportChoice::Character;
    return FrameExportChoice::Cancel;
}


} // namespace

SaveChoice AskToSaveInABox(QWidget* window, const SaveQuestion& question)
{
    // The name comes from a file anyone may have written: shown as text, never as markup.
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, SaveQuestionText(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(CompositionFiles::tr("Do you want to save it?"));
    box.setDefaultButton(QMessageBox::Save);
    // Each answer under a key of its own, whatever the platform names the buttons; Escape cancels.
    box.button(QMessageBox::Save)->setText(CompositionFiles::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(CompositionFiles::tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(CompositionFiles::tr("&Cancel"));
    // Closing the box without an answer falls into the default branch, so unsaved work is neither
    // dropped nor written by accident.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

// Takes over the functions from the options first and then fills each empty one with its default,
// so the other methods call them without testing for null. Opening and saving share one desktop
// dialog and differ only in its last argument.
CompositionFiles::CompositionFiles(QWidget* window, Document* document, const MainWindowOptions& options)
    : QObject(window), window_(window), document_(document), chooseSaveFile_(options.ChooseSaveFile),
      chooseOpenFile_(options.ChooseOpenFile), askToSave_(options.AskToSave), confirmExport_(options.ConfirmExport),
      settingsFile_(options.SettingsFile), picturesFolder_(options.PicturesFolder),
      askAfterFailedWrite_(options.AskAfterFailedWrite), confirmSwitchLibrary_(options.ConfirmSwitchLibrary),
      confirmReplace_(options.ConfirmReplace), askAboutFrameExport_(options.AskAboutFrameExport),
      askForCharacterExport_(options.AskForCharacterExport)
{
    if (!askAboutFrameExport_)
        askAboutFrameExport_ = AskAboutFrameWithQuestionBox;
    if (!confirmReplace_)
        confirmReplace_ = AskToReplace;
    if (!confirmSwitchLibrary_)
        confirmSwitchLibrary_ = AskToSwitchLibrary;
    if (!askAfterFailedWrite_)
        askAfterFailedWrite_ = AskToChooseAnotherFile;
    if (!chooseSaveFile_)
        chooseSaveFile_ = [](QWidget* owner, const SaveFileRequest& request) {
            return AskForFileWithDesktopDialog(owner, request, true);
        };
    if (!chooseOpenFile_)
        chooseOpenFile_ = [](QWidget* owner, const SaveFileRequest& request) {
            return AskForFileWithDesktopDialog(owner, request, false);
        };
    if (!askToSave_)
        askToSave_ = AskToSaveInABox;
    if (!confirmExport_)
        confirmExport_ = AskToExport;
    // The proposed name is joined on as plain text, hence the trailing separator: "/art" and
    // "Tile.bmp" would otherwise give "/artTile.bmp".
    const QString library = document_->library().libraryFolder();
    exportPath_ = WithTrailingSeparator(ExportStartFolder(library, QFileInfo(library).isWritable(), picturesFolder_))
                  + ProposedExportName;
}

// True means the caller may go on and replace the character: it was unmodified, has just been
// saved, or may be dropped. Discard changes nothing here; the character is lost only when the
// caller replaces it. A caller that gets false must stop.
bool CompositionFiles::mayReplaceComposition()
{
    if (!document_->character().isModified())
        return true;
    const QString name =
        document_->character().filePath().isEmpty() ? QString() : ShownName(QFileInfo(document_->character().filePath()).fileName());
    switch (askToSave_(window_, {name, document_->character().tileExportedSinceSave()})) {
    case SaveChoice::Save: {
        // Stays false unless saveComposition returns true, so a save that is cancelled or fails
        // also keeps the character from being replaced.
        bool saved = false;
        RunHandler([&] { saved = saveComposition(); });
        return saved;
    }
    case SaveChoice::Discard:
        return true;
    case SaveChoice::Cancel:
        break;
    }
    return false;
}

// Asks for the path first, then goes through the checks in turn: files that are read may not be
// written over, doubtful targets need a yes, and a single frame of an animation needs one too.
// Only then is anything written.
void CompositionFiles::exportTile()
{
    // The scale is passed by address, so one chosen in the dialog holds for the write below and is
    // proposed at the next export. The size given beside it is that of the unscaled tile.
    const QString path = chooseSaveFile_(window_, {tr("Save tile as bitmap"),
                                                   {tr("Bitmap files (*.bmp)"), tr("PNG images (*.png)"),
                                                    tr("OpenRaster image (*.ora)"), tr("Aseprite sprite (*.aseprite)"),
                                                    tr("Photoshop image (*.psd)")},
                                                   QStringLiteral("bmp"), exportPath_, &exportScale_,
                                                   QSize(document_->character().tile().Width(), document_->character().tile().Height())});
    if (path.isEmpty())
        return;
    // Remembered once confirmed, whether or not the write then succeeds: the artist picks up
    // where the dialog was left.
    exportPath_ = path;
    const QStringList compositions = compositionsInReach();
    // Refuses by throwing, which ends the command before any question is asked or file touched.
    RefuseWritingOverWhatIsRead({path}, compositions, document_->library().libraryFolder());
    if (!mayExportTo(path))
        return;
    // Layered formats skip the question: for an animated character they hold the whole sheet, so
    // there is no single frame to warn about.
    if (!LayeredFormatOfPath(path)) {
        switch (askAboutFrame(path)) {
        case FrameExportChoice::Frame:
            break;
        case FrameExportChoice::Character:
            exportCharacter();
            return;
        case FrameExportChoice::Cancel:
            emit statusMessage(tr("Nothing exported"));
            return;
        }
    }
    // Declared outside the lambda so that the count is still there for the notice after the write.
    // It stays 0 for layered formats, which therefore bring no such notice.
    int nearWhitePixels = 0;
    const auto write = [&] {
        if (const std::optional<LayeredFormat> layered = LayeredFormatOfPath(path)) {
            PieceBoxes boxes(document_->library().strips());
            // An animated character's layers hold its whole sheet, with its frames and tags.
            const std::optional<LibraryLayout>& layout = document_->library().layout();
            ExportLayered(path, *layered, document_->library().strips(), layout ? &*layout : nullptr, document_->character().composition(),
                          document_->library().palettes(), boxes, exportScale_);
            return;
        }
        // A PNG by its name, whether typed or added for the PNG file type; a bitmap otherwise.
        nearWhitePixels =
            WriteTile(ScaledUp(document_->character().tile(), exportScale_), path, FormatOfPath(path).value_or(TileFormat::Bmp));
    };
    // After a failure this call ends here even if the artist chose another file: the nested
    // exportTile has then done its own marking and reporting, and going on would announce the path
    // that failed.
    if (!writeOrOffer(FailedWriteKind::Tile, {path}, tr("Export as\u2026"), write, [this] { exportTile(); }))
        return;
    document_->character().markExported();
    // The size told is that of the written picture: a 32×48 tile at scale 4 is reported as
    // 128×192.
    emit statusMessage(
        ExportedText(path, QSize(document_->character().tile().Width(), document_->character().tile().Height()) * exportScale_));
    if (nearWhitePixels > 0)
        emit notice(NearWhiteNotice(QFileInfo(path).fileName(), nearWhitePixels), {});
}

// Answers Frame without asking when the library is not animated or no animation is playing, as the
// file then leaves no other frames out.
FrameExportChoice CompositionFiles::askAboutFrame(const QString& path)
{
    if (!document_->library().isAnimated())
        return FrameExportChoice::Frame;
    const Playback& playback = document_->playback().shown();
    // The layout is dereferenced without a test of its own and relies on the isAnimated check
    // above, which must stay ahead of it.
    const Animation* animation = PlayingAnimation(*document_->library().layout(), playback);
    if (!animation)
        return FrameExportChoice::Frame;
    // Frames are counted from 0 in the playback and from 1 for the artist: Frame 0 of a six-frame
    // animation reads "frame 1 of 6". The direction is left out when it is empty, which would
    // otherwise leave a stray comma.
    const QString shown = playback.Direction.isEmpty()
                              ? tr("%1, frame %2 of %3").arg(ShownName(playback.Animation)).arg(playback.Frame + 1).arg(animation->Frames)
                              : tr("%1, %2, frame %3 of %4")
                                    .arg(ShownName(playback.Animation), ShownName(playback.Direction))
                                    .arg(playback.Frame + 1)
                                    .arg(animation->Frames);
    return askAboutFrameExport_(window_, tr("%1 will hold the one frame shown: %2. Export character writes the whole "
                                            "sheet, every animation and direction.")
                                             .arg(ShownName(QFileInfo(path).fileName()), shown));
}

// The compositions an export must not overwrite: the one last chosen for saving, the one last
// opened through the dialog and the character's own file. Empty paths are left out; the same path
// may be listed twice, which does no harm to a check.
QStringList CompositionFiles::compositionsInReach() const
{
    QStringList compositions;
    for (const QString& composition : {compositionPath_, openedCompositionPath_, document_->character().filePath()})
        if (!composition.isEmpty())
            compositions << composition;
    return compositions;
}

// Gathers the reasons for doubt before asking, so that a tile bound for a part folder and also
// lacking a variant brings one question and not two. Without a reason it agrees silently.
bool CompositionFiles::mayExportTo(const QString& path)
{
    QStringList reasons;
    if (const std::optional<Part> part = PartFolderOf(path, document_->library().libraryFolder()))
        reasons << tr("The folder %1 is the library's part \"%2\": the tile will show in its picker as one more "
                      "variant.")
                       .arg(ShownName(QFileInfo(path).absolutePath(), DetailedNameLength), PartName(*part));
    const MissingChoices missing = document_->character().missingChoices();
    if (!missing.IsEmpty()) {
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
    const bool yes = confirmExport_(window_, question);
    if (!yes)
        emit statusMessage(tr("Nothing exported"));
    return yes;
}

// Returns true only when this very write succeeded. If the artist picks another file, again runs
// the command anew, but the result is still false; a caller that needs to know how the second try
// went has to record it inside again, as saveTo does. Exceptions other than Error pass through.
bool CompositionFiles::writeOrOffer(FailedWriteKind kind, const QStringList& paths, const QString& choose,
                                    const std::function<void()>& write, const std::function<void()>& again)
{
    // Must be taken before the write: afterwards a file that was there already could not be told
    // from one the failed write left behind.
    const QStringList thereBefore = FilesThere(paths);
    try {
        write();
        return true;
    } catch (const Error& error) {
        const QString message = FailedWriteText(ReportFailedWrite(kind, paths, thereBefore, error));
        emit statusMessage(message);
        if (askAfterFailedWrite_(window_, message, choose))
            again();
        return false;
    }
}

// Tells whether the character ended up saved, under this path or another. If a.varnhold fails and
// the artist then saves as b.varnhold, the inner call remembers and announces b, and this one
// returns true without naming a. mayReplaceComposition depends on that answer.
bool CompositionFiles::saveTo(const QString& path)
{
    bool savedElsewhere = false;
    if (!writeOrOffer(FailedWriteKind::Composition, {path}, tr("Save as\u2026"), [&] { document_->character().save(path); },
                      [&] { savedElsewhere = saveCompositionAs(); }))
        return savedElsewhere;
    rememberRecent(path);
    emit statusMessage(tr("Saved %1").arg(ShownName(QFileInfo(path).fileName())));
    return true;
}

bool CompositionFiles::saveComposition()
{
    if (document_->character().filePath().isEmpty())
        return saveCompositionAs();
    return saveTo(document_->character().filePath());
}

bool CompositionFiles::saveCompositionAs()
{
    // A character with a file is proposed under its own path, one without in the composition
    // folder under the default name.
    const QString proposed = document_->character().filePath().isEmpty()
                                 ? WithTrailingSeparator(compositionFolder()) + ProposedCompositionName
                                 : document_->character().filePath();
    const QString path = chooseSaveFile_(window_, {tr("Save composition"), {CompositionFilter()}, CompositionSuffix, proposed});
    if (path.isEmpty())
        return false;
    // Remembered before the check and the write, so the path counts for compositionsInReach even
    // if the save fails. The recent list is stricter and gets the path only after a successful
    // save.
    compositionPath_ = path;
    rememberCompositionFolder(path);
    // A name typed with the extension of a picture is taken as typed: never over the library's own.
    RefuseWritingOverWhatIsRead({path}, {}, document_->library().libraryFolder(), tr("The composition"));
    return saveTo(path);
}

// The unsaved character is dealt with before the dialog appears. The proposal is the file last
// opened this way, or else just a folder, whose trailing separator shows that no file name
// follows.
void CompositionFiles::openComposition()
{
    if (!mayReplaceComposition())
        return;
    const QString proposed = openedCompositionPath_.isEmpty() ? WithTrailingSeparator(compositionFolder())
                                                              : openedCompositionPath_;
    const QString path = chooseOpenFile_(window_, {tr("Open composition"), {CompositionFilter()}, CompositionSuffix, proposed});
    if (path.isEmpty())
        return;
    openedCompositionPath_ = path;
    rememberCompositionFolder(path);
    openCompositionFile(path);
}

void CompositionFiles::newCharacter()
{
    if (!mayReplaceComposition())
        return;
    document_->character().newComposition();
    emit statusMessage(tr("New character"));
}

// Does not ask about unsaved changes: callers must have passed mayReplaceComposition, as
// openComposition and openRecent do.
void CompositionFiles::openCompositionFile(const QString& path)
{
    // A file that is refused changes nothing: the error ends the command here.
    const PerPart<QString> cutBefore = CutOffsOf(*document_);
    QStringList unknownParts;
    const MissingChoices missing = document_->character().open(path, &unknownParts);
    // Comes after open, so a file that is refused does not reach the top of the recent list.
    rememberRecent(path);
    // The parts newly cut were told as the tile changed; said again here, or "Opened" would hide them.
    const QString newCuts = NewCutOffs(cutBefore, CutOffsOf(*document_));
    const QString opened = tr("Opened %1").arg(ShownName(QFileInfo(path).fileName()));
    emit statusMessage(newCuts.isEmpty() ? opened : tr("%1. %2").arg(opened, newCuts));
    if (missing.IsEmpty() && unknownParts.isEmpty())
        return;
    // Once the artist agrees to open the file with its own library, the notice about missing
    // choices is dropped, as it speaks of the library being left.
    if (!missing.IsEmpty() && offerItsLibrary(path))
        return;
    emit notice(JoinedLines({UnknownPartsText(path, unknownParts, ShownNameLength), MissingChoicesSummary(path, missing)}),
                JoinedLines({UnknownPartsText(path, unknownParts, DetailedNameLength), MissingChoicesText(path, missing)}));
}

// True only when the artist agreed and libraryWanted was sent. A file that names no library, names
// the one already open or names one that cannot be used gives false without a question, and so
// does a refusal; the caller then tells what is missing.
bool CompositionFiles::offerItsLibrary(const QString& path)
{
    const QString named = ReadCompositionLibrary(path);
    if (named.isEmpty() || QDir::cleanPath(named) == QDir::cleanPath(document_->library().libraryFolder()))
        return false;
    QString library;
    try {
        library = CheckedLibraryFolder(named);
    } catch (const Error&) {
        return false; // gone or moved: the choices it lacks are told as ever
    }
    const QString question =
        tr("%1 was saved with the library %2, and this library does not hold everything it chooses. Open it with "
           "its own library?")
            .arg(ShownName(QFileInfo(path).fileName()),
                 ShownName(QDir::toNativeSeparators(QDir::cleanPath(library)), DetailedNameLength));
    if (!confirmSwitchLibrary_(window_, question))
        return false;
    emit libraryWanted(library, path);
    return true;
}

// The kept folder is checked at each use, because it may have been removed or unmounted since; the
// pictures folder takes its place then.
QString CompositionFiles::compositionFolder() const
{
    const QString kept = settings()->value(CompositionFolderKey).toString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : picturesFolder_;
}

void CompositionFiles::rememberCompositionFolder(const QString& path)
{
    settings()->setValue(CompositionFolderKey, QFileInfo(path).absolutePath());
}

QStringList CompositionFiles::recentCompositions() const
{
    return settings()->value(RecentKey).toStringList();
}

// Until a menu is given, updateRecentMenu does nothing, so compositions can be remembered before
// there is a menu to show them.
void CompositionFiles::showRecentIn(QMenu* menu)
{
    recentMenu_ = menu;
    updateRecentMenu();
}

// Removing the path before putting it in front moves a known one up and avoids a double: a, b, c
// becomes c, a, b when c is opened. With eight kept, a new one pushes out the last. Paths are
// compared as text, so two spellings of one file are two entries.
void CompositionFiles::rememberRecent(const QString& path)
{
    QStringList recent = recentCompositions();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > RecentLimit)
        recent.removeLast();
    settings()->setValue(RecentKey, recent);
    updateRecentMenu();
}

// A path that is not listed leaves the settings and the menu untouched.
void CompositionFiles::forgetRecent(const QString& path)
{
    QStringList recent = recentCompositions();
    if (recent.removeAll(path) == 0)
        return;
    settings()->setValue(RecentKey, recent);
    updateRecentMenu();
}

void CompositionFiles::openRecent(const QString& path)
{
    if (!mayReplaceComposition())
        return;
    try {
        openCompositionFile(path);
    } catch (const Error&) {
        // A file that no longer opens is no longer offered; why is told all the same.
        forgetRecent(path);
        throw;
    }
}

// Rebuilds the whole menu from the settings, which hold the only copy of the list. Whatever
// changes the list therefore has to call this afterwards.
void CompositionFiles::updateRecentMenu()
{
    if (!recentMenu_)
        return;
    recentMenu_->clear();
    const QStringList recent = recentCompositions();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // Numbered, so that a key opens each from the open menu; a name's own "&" is no mnemonic.
        const QString name = ShownName(QFileInfo(path).fileName()).replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in before the name, so a "%2" in a file name is not taken for a
        // place to fill.
        QAction* entry = recentMenu_->addAction(tr("&%1 %2").arg(i + 1).arg(name));
        entry->setToolTip(PlainToolTip(ShownName(QDir::toNativeSeparators(path), DetailedNameLength)));
        entry->setStatusTip(ShownName(QDir::toNativeSeparators(path), DetailedNameLength));
        // The path is captured by value, as the entry is triggered long after this loop has ended.
        connect(entry, &QAction::triggered, this, [this, path] { RunHandler([&] { openRecent(path); }); });
    }
    recentMenu_->addSeparator();
    QAction* clear = recentMenu_->addAction(tr("&Clear the list"));
    connect(clear, &QAction::triggered, this, [this] {
        settings()->remove(RecentKey);
        updateRecentMenu();
    });
    // The entry that clears the list is added even to an empty one, so the menu is disabled as a
    // whole when there is nothing to open.
    recentMenu_->setEnabled(!recent.isEmpty());
}

// Opens the settings anew for each call. Callers use the object within one statement; it is
// destroyed at the end of it, and QSettings writes pending changes when destroyed.
std::unique_ptr<QSettings> CompositionFiles::settings() const
{
    return OpenSettings(settingsFile_);
}

} // namespace varnhold
