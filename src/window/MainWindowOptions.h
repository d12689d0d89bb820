#pragma once

#include "window/CastDialog.h"
#include "window/CharacterExportDialog.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace varnhold {

// What a save dialog is asked for.
struct SaveFileRequest {
    QString Title;
    // File types, each as "Description (*.ext)", the first the default.
    QStringList Filters;
    // Added, after a dot, to a typed name that has no extension of its own.
    QString DefaultSuffix;
    // The full path proposed; the dialog opens in its folder.
    QString Proposed;
    // When set, a save dialog also offers the scale the file is written at, starting at this one,
    // and leaves the artist's choice here.
    int* Scale = nullptr;
    // The size in pixels of what is written at scale 1, which the dialog shows at the scale
    // chosen; none when empty.
    QSize PictureSize;
};

// The artist's answer when a changed character is about to be closed or replaced.
enum class SaveChoice { Save, Discard, Cancel };

// What the artist is asked about a changed character before it is closed or replaced.
struct SaveQuestion {
    // Its file's name; empty when it was never saved.
    QString CompositionName;
    // The tile was exported since the character was last saved: the picture is kept, the
    // character it came from is not.
    bool TileExported = false;
};

// What the artist exports when the tile of an animated library, one frame of its sheet, is asked for.
enum class FrameExportChoice { Frame, Character, Cancel };

// The artist's answer when a character a window left unsaved is offered back at the start.
enum class RestoreChoice {
    Restore,
    Discard,
    // Neither: it is offered again at the next start.
    Later,
};

// What the artist may do about a library folder the window cannot open as it is.
enum class LibraryAnswer { ChooseFolder, MakePartFolders, Quit };

// What the window takes from outside: main gives the real folder and the desktop's services,
// a test gives a fixture folder and answers for the artist.
struct MainWindowOptions {
    // Where the part folders and "Background.bmp" lie; the executable's folder when empty.
    QString LibraryFolder;
    // A composition to open once the window is shown, as File → Open opens it; none when empty.
    QString CompositionFile;
    // Asks what to do about a library folder the window cannot open as it is (SettleLibraryFolder):
    // the question, and the answers offered. A question box when unset.
    std::function<LibraryAnswer(QWidget* window, const QString& question, const std::vector<LibraryAnswer>& offered)>
        AskAboutLibrary;
    // Asks for a folder, starting in start; empty when the artist cancels. Qt's folder dialog when unset.
    std::function<QString(QWidget* window, const QString& title, const QString& start)> ChooseFolder;
    // Opens a folder in the file manager; false when none could be started.
    std::function<bool(const QString& folder)> OpenFolder;
    // Opens a variant's file in the artist's editor: program (from Preferences) when not empty,
    // else the desktop's default program for the file; false when nothing could be started.
    std::function<bool(const QString& program, const QString& file)> OpenInEditor;
    // Tells the artist, once the window is open, what start-up could not read: a summary that
    // fits the screen, and every problem in full.
    std::function<void(QWidget* window, const QString& summary, const QString& details)> ReportStartupProblems;
    // Asks for the path to save to; empty when the artist cancels. Qt's save dialog when unset.
    std::function<QString(QWidget* window, const SaveFileRequest& request)> ChooseSaveFile;
    // Asks for a file to open, the same way; the request's suffix is not used.
    std::function<QString(QWidget* window, const SaveFileRequest& request)> ChooseOpenFile;
    // Asks for the compositions to pack into a sheet; empty when the artist cancels. Qt's open
    // dialog when unset.
    std::function<QStringList(QWidget* window, const SaveFileRequest& request)> ChooseOpenFiles;
    // Asks how many characters to make, with which seed and into which folder; nothing when the
    // artist cancels. A dialog of the window's own when unset.
    std::function<std::optional<CastRequest>(QWidget* window, const CastRequest& proposed)> AskForCast;
    // Asks whether a cast may replace files already in its folder, or goes to a new folder. A
    // question box when unset.
    std::function<CastReplaceChoice(QWidget* window, const QString& question)> AskToReplaceCast;
    // Asks where an animated character's sheet goes and which metadata files go with it; nothing
    // when the artist cancels. A dialog of the window's own when unset.
    std::function<std::optional<CharacterExportRequest>(QWidget* window, const CharacterExportRequest& proposed)>
        AskForCharacterExport;
    // Tells the artist something that stopped nothing (a warning box when unset): a summary that
    // fits the screen, and the whole of it.
    std::function<void(QWidget* window, const QString& summary, const QString& details)> ShowNotice;
    // Asks whether to save the changed character before it is closed or replaced. A question box
    // when unset.
    std::function<SaveChoice(QWidget* window, const SaveQuestion& question)> AskToSave;
    // Asks whether to export the tile all the same, when writing it would surprise the artist (it
    // would become a variant of a part, or the character has choices the library does not hold
    // now); true to export. A question box when unset.
    std::function<bool(QWidget* window, const QString& question)> ConfirmExport;
    // Tells that a save or an export could not write its file (which file, why, and that the
    // earlier one is intact) and offers to choose another file, the button named choose ("Save
    // As…"); true to choose one. A warning box when unset.
    std::function<bool(QWidget* window, const QString& message, const QString& choose)> AskAfterFailedWrite;
    // Tells that a tile exported from an animated library holds the one frame shown, naming it,
    // and offers Export character for the whole sheet. A question box when unset.
    std::function<FrameExportChoice(QWidget* window, const QString& question)> AskAboutFrameExport;
    // Asks whether files dropped on a picker, or a character's export, may replace files of the
    // same names; true to replace. A question box when unset.
    std::function<bool(QWidget* window, const QString& question)> ConfirmReplace;
    // A character left for recovery that the window restores once its library is read, without
    // asking: the artist asked for it in the window this one took the place of.
    QString RestoreFrom;
    // Opens a window with these options in this one's place, on another library, once this one
    // has let go of its own; when unset, the window makes the new one and closes itself.
    std::function<void(const MainWindowOptions& next)> OpenOtherLibrary;
    // Asks whether to switch to the library a composition was saved with, which holds what it
    // chooses; true to switch. A question box when unset.
    std::function<bool(QWidget* window, const QString& question)> ConfirmSwitchLibrary;
    // Where the window keeps its changed character for the next start after a crash;
    // DefaultRecoveryFolder() when empty.
    QString RecoveryFolder;
    // Asks whether to restore the character a window left unsaved: the question naming it. A
    // question box when unset.
    std::function<RestoreChoice(QWidget* window, const QString& question)> AskToRestore;
    // The part of the screen the window must fit in; the available area of the screen when empty.
    QRect ScreenArea;
    // Where the export dialog starts when the library folder cannot be written, and where
    // compositions are first opened and saved; the user's Pictures folder when empty.
    QString PicturesFolder;
    // The file that keeps the window's size and place and the recent compositions between runs;
    // the user's own settings when empty.
    QString SettingsFile;
    // How long a changed folder must be still before it is read again.
    std::chrono::milliseconds QuietPeriod{250};
    // Whether the library is read on another thread while the window is built, the pickers
    // filling once it is read; otherwise the window is built on a library already read.
    bool ReadLibraryWhileBuilding = false;
};

} // namespace varnhold
