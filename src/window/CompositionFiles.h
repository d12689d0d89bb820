#pragma once

#include "window/MainWindowOptions.h"
#include "window/core/FailedWrite.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QMenu;
class QSettings;
class QWidget;

namespace varnhold {

// The question asked before a changed character is closed or replaced, in a box whose every
// answer has a key of its own (Alt+S, Alt+D, Alt+C; Escape cancels).
SaveChoice AskToSaveInABox(QWidget* window, const SaveQuestion& question);

class Document;

// The character's files: new, open, save, save as, the recent compositions, and the tile exported
// as a picture. It asks the artist through the window's hooks and tells what it did by its signals.
class CompositionFiles : public QObject {
    Q_OBJECT

public:
    // window owns the dialogs; options gives the hooks that answer them and where files go.
    CompositionFiles(QWidget* window, Document* document, const MainWindowOptions& options);

    // Whether the character may be closed or replaced: unchanged since it was saved, opened or
    // exported, or the artist said so when asked (and it was saved when they asked for that).
    bool mayReplaceComposition();
    // A blank character, once the artist may leave the one being edited.
    void newCharacter();
    void openComposition();
    void openCompositionFile(const QString& path);
    // Saves where the composition was last saved or opened, or asks where when it never was;
    // false when nothing was saved.
    bool saveComposition();
    // Asks where to save, always.
    bool saveCompositionAs();
    void exportTile();
    // Writes an animated character's whole sheet and the metadata files the artist chooses
    // (ExportCharacter.cpp).
    void exportCharacter();
    // Writes the animation and direction the playback shows as an animated GIF, APNG or WebP
    // (ExportAnimation.cpp).
    void exportAnimation();

    // The compositions last opened or saved, the newest first.
    QStringList recentCompositions() const;
    // The menu that lists them, refilled whenever they change.
    void showRecentIn(QMenu* menu);
    // Where the composition dialogs start: the folder last used for compositions, kept between
    // runs, else the Pictures folder; never the library.
    QString compositionFolder() const;
    void rememberCompositionFolder(const QString& path);

signals:
    // A sentence for the status bar.
    void statusMessage(const QString& message);
    // Something that stopped nothing: a summary, and the details behind it when they say more.
    void notice(const QString& summary, const QString& details);
    // The composition opened was saved with another library, which holds what it chooses: the
    // artist asked to open it there.
    void libraryWanted(const QString& folder, const QString& composition);

private:
    // Runs write, which writes paths. When it fails, tells which file was not written and that
    // those there before are intact, and offers another file, which again() asks for; false when
    // the write failed.
    bool writeOrOffer(FailedWriteKind kind, const QStringList& paths, const QString& choose,
                      const std::function<void()>& write, const std::function<void()>& again);
    // Saves to path; false when it failed (see writeOrOffer).
    bool saveTo(const QString& path);
    // Offers to open the composition with the library it names, when that is another that can be
    // opened; true when the artist took it.
    bool offerItsLibrary(const QString& path);
    // Where a character's sheet is first proposed: named after the composition (knight.png), in
    // the folder of the last character export, else beside the composition, else where
    // compositions go; never in the library unless the artist put it there.
    QString proposedSheet() const;
    // Asks before the files of an export replace those there; false when the artist declines.
    bool mayReplace(const QStringList& paths);
    // In an animated library, a picture of the tile holds the frame shown: says which, and offers
    // the whole sheet instead. Frame when the tile is to be written.
    FrameExportChoice askAboutFrame(const QString& path);
    // Asks the artist before the tile goes where it would surprise them; false when they decline.
    bool mayExportTo(const QString& path);
    // The compositions an export must never be written over: the open one and those the dialogs
    // last named.
    QStringList compositionsInReach() const;
    void openRecent(const QString& path);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    void updateRecentMenu();
    std::unique_ptr<QSettings> settings() const;

    QWidget* window_;
    Document* document_;
    std::function<QString(QWidget* window, const SaveFileRequest& request)> chooseSaveFile_;
    std::function<QString(QWidget* window, const SaveFileRequest& request)> chooseOpenFile_;
    std::function<SaveChoice(QWidget* window, const SaveQuestion& question)> askToSave_;
    std::function<bool(QWidget* window, const QString& question)> confirmExport_;
    std::function<bool(QWidget* window, const QString& message, const QString& choose)> askAfterFailedWrite_;
    std::function<bool(QWidget* window, const QString& question)> confirmSwitchLibrary_;
    std::function<bool(QWidget* window, const QString& question)> confirmReplace_;
    std::function<FrameExportChoice(QWidget* window, const QString& question)> askAboutFrameExport_;
    QString settingsFile_;
    QString picturesFolder_;
    // Where each dialog was last left.
    QString exportPath_;
    // The scale the tile was last exported at, offered again.
    int exportScale_ = 1;
    QString compositionPath_;
    QString openedCompositionPath_;
    QMenu* recentMenu_ = nullptr;
    std::function<std::optional<CharacterExportRequest>(QWidget* window, const CharacterExportRequest& proposed)>
        askForCharacterExport_;
    CharacterExportRequest characterExport_;
    // Where the animation was last exported, and at which scale.
    QString animationPath_;
    int animationScale_ = 1;
};

} // namespace varnhold
