/*
 * Keeps a changed character recoverable and offers it back after a window has ended without saving
 * it. The document's change signals lead to characterChanged, which tells the keeper either to
 * keep the character or to forget it; the keeper fetches what to write through a callback that
 * reads the document. At the start offerLeftBehind claims what lies in the recovery folder, asks,
 * and passes a Restore on to restore, which restoreFrom reaches without a question. A character
 * made with another library is not loaded here: libraryWanted hands over the library and the
 * recovery file, which stays on disk.
 */
#include "window/CharacterRecovery.h"

#include "document/Document.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "recovery/LeftBehind.h"
#include "recovery/RecoveryKeeper.h"
#include "window/LibraryChoices.h"
#include "platform/core/Error.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace varnhold {
namespace {

// The answer is read by comparing the clicked button's pointer, because Restore and Later are
// buttons of our own with no standard value. Whatever is neither Restore nor Discard counts as
// Later, the answer that changes nothing.
RestoreChoice AskWithQuestionBox(QWidget* window, const QString& question)
{
    QMessageBox box(QMessageBox::Question, ApplicationTitle, question, QMessageBox::NoButton, window);
    // The name comes from a file anyone may have written: shown as text, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(CharacterRecovery::tr("Varnhold ended without saving it. Discard removes what was kept."));
    QPushButton* restore = box.addButton(CharacterRecovery::tr("Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    // Closing the box loses nothing: the character is offered again at the next start.
    QPushButton* later = box.addButton(CharacterRecovery::tr("Later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == restore)
        return RestoreChoice::Restore;
    if (box.clickedButton() == discard)
        return RestoreChoice::Discard;
    return RestoreChoice::Later;
}

} // namespace

// An empty path stands for a character without a file, and an invalid time gets words of its own,
// so neither place in the brackets stays blank. Both texts go into one arg call: a "%2" inside a
// file name is then left alone.
QString RestoreQuestion(const QString& compositionFile, const QDateTime& kept)
{
    const QString name = compositionFile.isEmpty() ? CharacterRecovery::tr("never saved")
                                                   : ShownName(QFileInfo(compositionFile).fileName());
    const QString when = kept.isValid() ? QLocale().toString(kept.toLocalTime(), QLocale::ShortFormat)
                                        : CharacterRecovery::tr("at an unknown time");
    return CharacterRecovery::tr("Restore the character you were editing (%1, %2)?").arg(name, when);
}

CharacterRecovery::CharacterRecovery(QWidget* window, Document* document, const MainWindowOptions& options)
    : QObject(window), window_(window), document_(document),
      folder_(options.RecoveryFolder.isEmpty() ? DefaultRecoveryFolder() : options.RecoveryFolder),
      askToRestore_(options.AskToRestore ? options.AskToRestore : AskWithQuestionBox)
{
    // The callback gives nothing while the character is unmodified. The library folder goes into
    // the record too, since restore compares it with the library open at that time.
    keeper_ = new RecoveryKeeper(
        folder_,
        [this]() -> std::optional<RecoveredCharacter> {
            const EditedCharacter& edited = document_->character();
            if (!edited.isModified())
                return std::nullopt;
            return RecoveredCharacter{edited.composition(), edited.filePath(), document_->library().libraryFolder(),
                                      QDateTime::currentDateTime()};
        },
        this);
    connect(keeper_, &RecoveryKeeper::writeFailed, this, [this](const QString& message) {
        emit statusMessage(tr("The character cannot be kept for recovery: %1").arg(message));
    });
    // The file path is part of what is kept, so a new path counts as a change like a new
    // composition does. The slot looks at the document's state and not at which signal came, so
    // the order of the three does not matter.
    connect(&document_->character(), &EditedCharacter::compositionChanged, this, &CharacterRecovery::characterChanged);
    connect(&document_->character(), &EditedCharacter::filePathChanged, this, &CharacterRecovery::characterChanged);
    connect(&document_->character(), &EditedCharacter::modifiedChanged, this, &CharacterRecovery::characterChanged);
}

CharacterRecovery::~CharacterRecovery() = default;

void CharacterRecovery::characterChanged()
{
    // Saved, opened, new or undone to where it was saved: nothing is left to lose.
    if (!document_->character().isModified())
        keeper_->forget();
    else
        keeper_->changed();
}

void CharacterRecovery::forget()
{
    keeper_->forget();
}

// Unreadable files are told of first and do not stop the offer: a readable character beside them
// is still asked about.
void CharacterRecovery::offerLeftBehind()
{
    LeftBehind left = ClaimLeftBehind(folder_);
    if (!left.Unreadable.isEmpty())
        emit notice(left.Unreadable.join(QLatin1Char('\n')), {});
    if (!left.Newest)
        return;
    const RecoveredCharacter& character = left.Newest->Character();
    switch (askToRestore_(window_, RestoreQuestion(character.CompositionFile, character.Kept))) {
    case RestoreChoice::Restore:
        restore(*left.Newest);
        break;
    case RestoreChoice::Discard:
        left.Newest->Remove();
        emit statusMessage(tr("Discarded the character kept for recovery"));
        break;
    case RestoreChoice::Later:
        break;
    }
}

// When the file cannot be claimed, nothing is restored and the open character stays as it is.
void CharacterRecovery::restoreFrom(const QString& recoveryFile)
{
    if (std::optional<LeftRecovery> left = ClaimRecoveryFile(recoveryFile))
        restore(*left);
}

void CharacterRecovery::restore(LeftRecovery& left)
{
    const RecoveredCharacter& character = left.Character();
    // Both paths are cleaned before they are compared, so that "/art/lib/" and "/art/./lib" count
    // as the same library.
    if (QDir::cleanPath(character.LibraryFolder) != QDir::cleanPath(document_->library().libraryFolder())) {
        QString library;
        try {
            // Throws when the folder cannot be used. The handler returns before left.Remove(), and
            // so does the path that emits libraryWanted: the recovery file must outlive both.
            library = CheckedLibraryFolder(character.LibraryFolder);
        } catch (const Error& error) {
            emit notice(tr("The character cannot be restored with the library it was made with. %1 It is offered "
                           "again at the next start.")
                            .arg(ShownName(error.Message(), DetailedNameLength)),
                        {});
            return;
        }
        emit libraryWanted(library, left.Path());
        return;
    }
    // Has to come before keepNow, which takes what the document holds; the other way round the
    // character open before would be kept.
    document_->character().restore(character.Character, character.CompositionFile);
    // Kept again as this window's own before the old file goes, so that no moment holds neither.
    RunHandler([this] {
        keeper_->keepNow();
        keeper_->waitForWrites();
    });
    left.Remove();
    const QString name =
        character.CompositionFile.isEmpty() ? tr("the character") : ShownName(QFileInfo(character.CompositionFile).fileName());
    emit statusMessage(tr("Restored %1").arg(name));
}

} // namespace varnhold
