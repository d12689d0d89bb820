#pragma once

#include "compose/Commands.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QPushButton;

namespace varnhold {

class Document;
class MainWindow;
class PickerColumn;
class PlaybackControls;
class PreviewView;

// The menu bar and its commands, each with its shortcut, enabled while it can act on the
// character as it is; the part's and the preview's context menus; the list of shortcuts. A
// command runs the window's slot of the same name, or the editor state's own.
class WindowMenus : public QObject {
    Q_OBJECT

public:
    // The view menu drives preview and pickers, and keeps its choices in the settings file.
    WindowMenus(MainWindow* window, Document* document, PreviewView* preview, PickerColumn* pickers,
                PlaybackControls* playback, const QString& settingsFile, const QRect& screenArea);

    // Every command in the order of the menus, a separator between groups.
    QList<QAction*> commands() const { return commands_; }
    // The menu the recent compositions are listed in.
    QMenu* recentMenu() const { return recentMenu_; }
    QMenu* recentLibrariesMenu() const { return recentLibrariesMenu_; }
    QAction* partAction(PartCommand command) const;
    QAction* openLibraryFolderAction() const { return openLibraryFolderAction_; }
    QAction* exportTileAction() const { return exportTileAction_; }
    // Keeps the selected part through Random, or lets it go; checked while it is kept.
    QAction* keepAction() const { return keepAction_; }
    // The button runs the action, is disabled with it and names it in its tooltip.
    static void bindButton(QPushButton* button, QAction* action);

    void showPartMenu(Part part, const QPoint& globalPosition);
    // The preview's menu at a place on the screen: the commands of the part drawn there (part),
    // selected for them, first when there is one; then the menu bar's menus.
    void showPreviewMenu(std::optional<Part> part, const QPoint& globalPosition);
    // What the commands can act on, and how the editor is named, after any change.
    void updateActions();
    // Zooming in and out enabled while the preview can.
    void updateViewActions();
    // Full screen checked while the window is, whoever made it so.
    void showFullScreen(bool on);

signals:
    // A sentence for the status bar.
    void statusMessage(const QString& message);

private:
    void createFileMenu();
    void createEditMenu();
    void createPartMenu();
    void createLibraryMenu();
    void createViewMenu();
    void createViewOptions(QMenu* view);
    // 2×, 3× and 4×, the one the pickers show checked, kept between runs.
    void createPickerSizeMenu(QMenu* view);
    void createHelpMenu();
    QAction* addCommand(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                        const std::function<void()>& run);
    // A command Qt has a standard key sequence for: the platform's keys of it, then its own.
    QAction* addCommand(QMenu* menu, const QString& text, QKeySequence::StandardKey standard,
                        const QList<QKeySequence>& keys, const std::function<void()>& run);
    void addToMenu(QMenu* menu, QAction* action);
    // The action takes the platform's keys of the standard sequence as well as its own.
    void useStandardKey(QAction* action, QKeySequence::StandardKey key);
    // Every command's keys as SettleKeys decides them, once all the commands are made.
    void settleKeys();
    // A line in the menu, or between two menus when there is none, in the preview's menu too.
    void addSeparator(QMenu* menu);
    // The selected part's palettes and every ramp's, each entry checked when it is chosen.
    void fillPaletteMenu();
    void fillRampsMenu();
    // The part's own commands, under its name, as the picker's, the list's and the preview's menus
    // offer them; the part is selected for them.
    void addPartCommands(QMenu* menu, Part part);
    // View → Colours: Classic or the desktop's, the one kept (else the desktop's default) shown.
    void createColoursMenu(QMenu* view);
    // The preview at the zoom the artist chose last time, and kept as it changes.
    void keepZoom();
    void showShortcuts();
    // The installed user manual, or a message saying where it was looked for.
    void showManual();
    void showParty();
    void keepOrLetGoOfSelectedPart();

    MainWindow* window_;
    Document* document_;
    PreviewView* previewView_;
    PickerColumn* pickerColumn_;
    PlaybackControls* playback_;
    QString settingsFile_;
    // The screen area the window was given; the screen's own when empty.
    QRect chosenScreenArea_;

    QList<QAction*> commands_;
    std::vector<std::pair<QAction*, PartCommand>> partActions_;
    std::vector<std::pair<QAction*, QKeySequence::StandardKey>> standardKeys_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* randomAction_ = nullptr;
    QAction* keepAction_ = nullptr;
    QAction* editVariantAction_ = nullptr;
    QAction* openLibraryFolderAction_ = nullptr;
    QAction* exportTileAction_ = nullptr;
    QAction* exportCharacterAction_ = nullptr;
    QAction* exportAnimationAction_ = nullptr;
    QAction* fullScreenAction_ = nullptr;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* recentLibrariesMenu_ = nullptr;
    QMenu* paletteMenu_ = nullptr;
    QMenu* rampsMenu_ = nullptr;
    QDialog* shortcutsWindow_ = nullptr;
    QDialog* manualWindow_ = nullptr;
    QDialog* partyWindow_ = nullptr;
};

} // namespace varnhold
