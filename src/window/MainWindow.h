#pragma once

#include "catalogue/Part.h"
#include "compose/Commands.h"
#include "window/CastDialog.h"

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QBoxLayout;
class QDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSettings;

namespace varnhold {

class Document;
class DrawOrderList;
class DrawOrderModel;
class ImageView;
class PaletteChooser;
class PathLabel;
class CreditsWindow;
class PickerColumn;
class PreviewView;
class VariantPicker;
struct SheetOutcome;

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
    // Asks whether files dropped on a picker may replace the part's files of the same names;
    // true to replace. A question box when unset.
    std::function<bool(QWidget* window, const QString& question)> ConfirmReplace;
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

// The one window: menus above; pickers on the left; the three views, the nudge pad, the
// drawing-order list and two buttons on the right; the library's path and what was just done
// below. It shows the character being edited and hands every command to what holds it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& document() const { return *document_; }

    VariantPicker* picker(Part part) const;
    QScrollArea* pickerPanel(Part part) const;
    QScrollArea* pickerColumn() const;
    // The mark above a picker that tells what could not be read when its folder was read again;
    // hidden while everything reads.
    QLabel* problemMark(Part part) const;
    // The mark beside a picker's name that tells of a pick or palette kept by name whose file is
    // not there now; hidden while both are.
    QLabel* missingMark(Part part) const;
    // The palettes beside a picker; hidden for a part without any.
    PaletteChooser* paletteChooser(Part part) const;
    // The ramp's palettes, above the pickers; null for a ramp the library does not have.
    PaletteChooser* rampChooser(const QString& ramp) const;

    // The window's commands, each with its shortcut, in the order of the menus; also in the
    // preview's context menu.
    QList<QAction*> commands() const { return commands_; }
    // The compositions last opened or saved, the newest first.
    QStringList recentCompositions() const;

public slots:
    // A blank character, once the artist may leave the one being edited.
    void newCharacter();
    void exportTile();
    // Saves where the composition was last saved or opened, or asks where when it never was;
    // false when nothing was saved.
    bool saveComposition();
    // Asks where to save, always.
    bool saveCompositionAs();
    void openComposition();
    void openLibraryFolder();
    void showShortcuts();
    // Packs compositions the artist chooses into a sheet with its metadata and credits.
    void exportSheet();
    // Writes a cast of random characters and its sheet into a folder.
    void makeCast();
    // The current character's credits, to read and copy.
    void showCredits();
    // Copies picture files into the part's folder, asking before replacing any; the library
    // then shows them as it shows any new file.
    void addVariantFiles(Part part, const QList<QUrl>& urls);
    // The 32×32 tile, with its transparency.
    void copyTile();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, one function per group of the layout (WindowLayout.cpp).
    void createContent();
    void createViews();
    void createPositionGroup();
    void createDrawOrderGroup();
    void createCommandButtons();
    void createPickerColumn();
    void layOutContent();
    void chainTabOrder();
    // The views' block and the controls' block stand one above the other while the window is
    // tall enough, and side by side in a shorter window.
    void arrangeRightSide();
    // The preview as large as its zoom asks, within the room the window gives it, scrolling
    // beyond that.
    void fitPreview();
    // The largest square the preview may grow to in the window as it is now; never smaller than
    // the preview of the default window.
    QSize previewRoom() const;
    void placeWindow();
    // The part of the screen the window and its own windows must fit in.
    QRect screenArea() const;
    void rememberWindowPlace();

    // The menus and their actions (WindowActions.cpp).
    void createMenus();
    void createStatusBar();
    QAction* addCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                        const std::function<void()>& run);
    void addToMenu(QMenu* menu, QAction* action);
    // A line in the menu, or between two menus when there is none, in the preview's menu too.
    void addSeparator(QMenu* menu);
    QAction* partAction(PartCommand command) const;
    void bindButton(QPushButton* button, QAction* action);
    void showPartMenu(Part part, const QPoint& globalPosition);
    // Every command, in one submenu for each menu of the menu bar.
    void showPreviewMenu(const QPoint& globalPosition);
    void updateActions();
    // The selected part's palettes and every ramp's, each entry checked when it is chosen.
    void fillPaletteMenu();
    void fillRampsMenu();
    void updateRecentMenu();
    void updateViewActions();
    void createViewMenu(QMenu* view);
    // 2×, 3× and 4×, the one the pickers show checked, kept between runs.
    void createPickerSizeMenu(QMenu* view);

    // Files (Export.cpp).
    QString askForFile(bool saving, const SaveFileRequest& request);
    // Asks for the compositions to pack into a sheet; empty when the artist cancels. Qt's open
    // dialog when unset.
    std::function<QStringList(QWidget* window, const SaveFileRequest& request)> ChooseOpenFiles;
    // Asks how many characters to make, with which seed and into which folder; nothing when the
    // artist cancels. A dialog of the window's own when unset.
    std::function<std::optional<CastRequest>(QWidget* window, const CastRequest& proposed)> AskForCast;
    // Asks whether a cast may replace files already in its folder, or goes to a new folder. A
    // question box when unset.
    std::function<CastReplaceChoice(QWidget* window, const QString& question)> AskToReplaceCast;
    // Tells the artist something that stopped nothing, through options_.ShowNotice when set: the
    // summary, and the details behind it when they say more.
    void showNotice(const QString& summary, const QString& details = {});
    // Whether the character may be closed or replaced: unchanged since it was saved, opened or
    // exported, or the artist said so when asked (and it was saved when they asked for that).
    bool mayReplaceComposition();
    void openCompositionFile(const QString& path);
    void rememberRecent(const QString& path);
    void forgetRecent(const QString& path);
    // Where the composition dialogs start: the folder last used for compositions, kept between
    // runs, else the Pictures folder; never the library.
    QString compositionFolder() const;
    void rememberCompositionFolder(const QString& path);
    // Asks the artist before the tile goes where it would surprise them; false when they decline.
    bool mayExportTo(const QString& path);
    void showStatus(const QString& message);
    std::unique_ptr<QSettings> settings() const;

    // Sheets, casts and credits (Sheets.cpp).
    void reportSheet(const SheetOutcome& outcome);

    // Showing the character being edited.
    void showComposition();
    void showSelection();
    void showTile();
    void showStrip(Part part);
    void showRamps();
    // Marks each choice the library does not hold now beside its picker or under Ramps.
    void showMissingChoices();
    // The selected part's piece, for the preview to outline.
    void showSelectedPiece();
    void updateTitle();
    void reportStartupProblems();
    // Reports what the start met and opens the composition asked for, once the window is on
    // screen and the library is read, whichever comes last.
    void finishStart();

    MainWindowOptions options_;
    Document* document_ = nullptr;
    // What the status bar last said about cut parts, each part's sentence; empty where it fits.
    PerPart<QString> cutOffs_;
    DrawOrderModel* drawOrderModel_ = nullptr;
    QString exportPath_;
    // The scale the tile and sheets were last exported at, offered again by both dialogs.
    int exportScale_ = 1;
    // Where each dialog was last left.
    QString compositionPath_;
    QString openedCompositionPath_;
    QString sheetPath_;
    CastRequest castRequest_;
    // The window has been shown; once the library is read too, the start is reported.
    bool shown_ = false;
    bool startupReported_ = false;
    // The part a press on the preview took, while the button is held; none when it fell where no
    // part draws.
    std::optional<Part> draggedPart_;

    QList<QAction*> commands_;
    std::vector<std::pair<QAction*, PartCommand>> partActions_;
    QAction* randomAction_ = nullptr;
    QAction* fullScreenAction_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* paletteMenu_ = nullptr;
    QMenu* rampsMenu_ = nullptr;
    QDialog* shortcutsWindow_ = nullptr;
    CreditsWindow* creditsWindow_ = nullptr;
    PathLabel* libraryPathLabel_ = nullptr;

    QScrollArea* windowScroll_ = nullptr;
    QWidget* content_ = nullptr;
    QBoxLayout* rightSide_ = nullptr;
    PickerColumn* pickerColumn_ = nullptr;
    QScrollArea* previewScroll_ = nullptr;
    PreviewView* previewView_ = nullptr;
    ImageView* sceneView_ = nullptr;
    ImageView* sceneView2x_ = nullptr;
    QGroupBox* positionGroup_ = nullptr;
    QPushButton* nudgeUpButton_ = nullptr;
    QPushButton* nudgeRightButton_ = nullptr;
    QPushButton* nudgeDownButton_ = nullptr;
    QPushButton* nudgeLeftButton_ = nullptr;
    QPushButton* resetPositionButton_ = nullptr;
    QGroupBox* drawOrderGroup_ = nullptr;
    DrawOrderList* drawOrderList_ = nullptr;
    QPushButton* moveBackButton_ = nullptr;
    QPushButton* moveForwardButton_ = nullptr;
    QPushButton* openLibraryFolderButton_ = nullptr;
    QPushButton* exportTileButton_ = nullptr;
};

} // namespace varnhold
