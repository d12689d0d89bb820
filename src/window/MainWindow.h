#pragma once

#include "compose/Commands.h"
#include "compose/Composition.h"
#include "compose/History.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"
#include "strips/StartupProblem.h"
#include "views/core/SceneBackground.h"

#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace varnhold {

class DrawOrderList;
class ImageView;
class LibraryReloader;
struct BackgroundRead;
struct PartsRead;
class VariantPicker;

// What a save dialog is asked for.
struct SaveFileRequest {
    QString Title;
    // File types, each as "Description (*.ext)", the first the default.
    QStringList Filters;
    // Added, after a dot, to a typed name that has no extension of its own.
    QString DefaultSuffix;
    // The full path proposed; the dialog opens in its folder.
    QString Proposed;
};

// What the window takes from outside: main gives the real folder and the desktop's services,
// a test gives a fixture folder and answers for the artist.
struct MainWindowOptions {
    // Where the part folders and "Background.bmp" lie; the executable's folder when empty.
    QString LibraryFolder;
    // Opens a folder in the file manager.
    std::function<void(const QString& folder)> OpenFolder;
    // Tells the artist, once the window is open, what start-up could not read: a summary that
    // fits the screen, and every problem in full.
    std::function<void(QWidget* window, const QString& summary, const QString& details)> ReportStartupProblems;
    // Asks for the path to save to; empty when the artist cancels. Qt's save dialog when unset.
    std::function<QString(QWidget* window, const SaveFileRequest& request)> ChooseSaveFile;
    // Asks for a file to open, the same way; the request's suffix is not used.
    std::function<QString(QWidget* window, const SaveFileRequest& request)> ChooseOpenFile;
    // Tells the artist something that stopped nothing (a warning box when unset): a summary that
    // fits the screen, and the whole of it.
    std::function<void(QWidget* window, const QString& summary, const QString& details)> ShowNotice;
    // The part of the screen the window must fit in; the available area of the screen when empty.
    QRect ScreenArea;
    // Where the export dialog starts when the library folder cannot be written; the user's
    // Pictures folder when empty.
    QString PicturesFolder;
    // How long a changed folder must be still before it is read again.
    std::chrono::milliseconds QuietPeriod{250};
};

// The one window: pickers on the left; the three views, the nudge pad, the drawing-order list and
// the two commands on the right. It shows the composition and hands every edit to the core.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowOptions options, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Ends in a path separator.
    const QString& libraryFolder() const { return libraryFolder_; }
    const Composition& composition() const { return history_.Current(); }
    const PartStrips& strips() const { return strips_; }
    const Image& tileImage() const { return tile_; }
    // The background as the scene views show it; empty without one.
    const SceneBackground& sceneBackground() const { return background_; }
    std::optional<Part> selectedPart() const { return selectedPart_; }
    // Everything start-up could not read, in the order it was met.
    const std::vector<StartupProblem>& startupProblems() const { return startupProblems_; }

    VariantPicker* picker(Part part) const { return pickers_[part]; }
    QScrollArea* pickerPanel(Part part) const { return pickerPanels_[part]; }
    QScrollArea* pickerColumn() const { return pickerColumn_; }
    // The mark under a picker that tells what could not be read when its folder was read again;
    // hidden while everything reads.
    QLabel* problemMark(Part part) const { return problemMarks_[part]; }

    // The window's commands, each with its shortcut; also in the preview's context menu.
    QList<QAction*> commands() const;

public slots:
    void nudgeSelectedPart(Nudge direction);
    void putSelectedPartBack();
    void moveSelectedPart(Step step);
    void moveSelectedPartTo(int row);
    void pickVariant(Part part, int cell);
    void stepPick(Part part, int by);
    void stepSelectedPick(int by);
    void makeRandomCharacter();
    void undo();
    void redo();
    void exportTile();
    void saveComposition();
    void openComposition();
    void openLibraryFolder();
    void showShortcuts();
    // Reads every part folder and the background again, for folders no watch can see.
    void reloadLibrary();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Controls, one function per group of the layout (WindowLayout.cpp).
    void createContent();
    void createViews();
    void createPositionGroup();
    void createDrawOrderGroup();
    void createCommandButtons();
    void createPickerColumn();
    void createActions();
    QAction* addCommand(const QString& text, const QList<QKeySequence>& keys, const std::function<void()>& run);
    void fitToScreen();
    QString askForFile(bool saving, const SaveFileRequest& request);
    // Tells the artist something that stopped nothing, through options_.ShowNotice when set: the
    // summary, and the details behind it when they say more.
    void showNotice(const QString& summary, const QString& details = {});

    void loadLibrary();
    void createPicker(Part part);
    void placePickers();
    void watchLibrary();
    void partsRead(const PartsRead& read);
    void backgroundRead(const BackgroundRead& read);
    void reportStartupProblems();

    // Makes next the composition as one step that can be undone, recomposes and shows it.
    void commit(const Composition& next, std::optional<Part> part);
    // Shows whatever the history holds now.
    void compositionChanged();
    void historyStepped(std::optional<Part> part);
    void scrollPickIntoView(Part part);
    void tileChanged();
    void showDrawOrder();
    void drawOrderSelectionChanged();

    MainWindowOptions options_;
    QString libraryFolder_;
    PartStrips strips_;
    History history_;
    std::optional<Part> selectedPart_;
    Image tile_;
    SceneBackground background_;
    std::vector<StartupProblem> startupProblems_;
    QString exportPath_;
    // Where each dialog was last left.
    QString compositionPath_;
    QString openedCompositionPath_;
    QList<QAction*> commands_;
    QDialog* shortcutsWindow_ = nullptr;
    bool startupReported_ = false;
    bool showingDrawOrder_ = false;

    QScrollArea* windowScroll_ = nullptr;
    QWidget* content_ = nullptr;
    QScrollArea* pickerColumn_ = nullptr;
    QWidget* pickerStack_ = nullptr;
    int nextPickerTop_ = 0;
    PerPart<QScrollArea*> pickerPanels_;
    PerPart<VariantPicker*> pickers_;
    PerPart<QLabel*> problemMarks_;
    LibraryReloader* reloader_ = nullptr;

    ImageView* previewView_ = nullptr;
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
