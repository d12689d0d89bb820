#pragma once

#include "catalogue/Part.h"
#include "window/MainWindowOptions.h"
#include "window/core/WindowColours.h"

#include <QList>
#include <QMainWindow>
#include <QUrl>

#include <optional>

class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace varnhold {

class CharacterRecovery;
class LibraryChoices;
class CompositionFiles;
class Document;
class DrawOrderList;
class DrawOrderModel;
class ImageView;
class PaletteChooser;
class PickerColumn;
class PlaybackControls;
class PreviewView;
class SheetsAndCasts;
class VariantPicker;
class WindowMenus;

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

    // Places a window that stands beside this one (the party, the credits, the keys) where it
    // covers none of the views when the screen allows: beside this window, or over the pickers.
    void placeBeside(QWidget* window) const;

    // The window's commands, each with its shortcut, in the order of the menus; also in the
    // preview's context menu.
    QList<QAction*> commands() const;
    // The compositions last opened or saved, the newest first.
    QStringList recentCompositions() const;

    // The colours the window and its dialogs are drawn in: Classic's greys or the desktop's own.
    WindowColours colours() const { return colours_; }
    void showColours(WindowColours colours);

public slots:
    // The commands of the menus, each handed to the part of the window that does it.
    void newCharacter();
    void exportTile();
    // Saves where the composition was last saved or opened, or asks where when it never was;
    // false when nothing was saved.
    bool saveComposition();
    // Asks where to save, always.
    bool saveCompositionAs();
    void openComposition();
    void openLibraryFolder();
    // Asks for another library folder and opens the window on it in this one's place.
    void openLibrary();
    // Packs compositions the artist chooses into a sheet with its metadata and credits.
    void exportSheet();
    // Writes a cast of random characters and its sheet into a folder.
    void makeCast();
    // Writes an animated character's whole sheet and the metadata files the artist chooses.
    void exportCharacter();
    // Writes the animation and direction the window plays as a GIF, APNG or WebP.
    void exportAnimation();
    // The current character's credits, to read and copy.
    void showCredits();
    // Opens the file of the part's picked variant in the artist's editor (EditVariant.cpp); the
    // live reload shows what they save.
    void editVariant(Part part);
    // The artist's choices that outlast a run: which editor opens variants.
    void showPreferences();
    // Random rules… : the library's rules for random characters, to read and change.
    void editRandomRules();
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
    // The views' block and the controls' block stand one above the other, or side by side where
    // that gives the preview more room; the preview takes the square the window's size leaves it.
    void arrangeRightSide();
    // The preview's view as large as its zoom asks, in the square the window's size gives it,
    // scrolling beyond that.
    void fitPreview();
    void placeWindow();
    void rememberWindowPlace();

    // The window's parts, and what connects them to the editor's state and to each other.
    void createParts();
    // Each button stands for a command: it runs it, is disabled with it and names it in its tooltip.
    void bindButtons();
    void createStatusBar();
    void connectDocument();
    void connectPreview();

    // Copies picture files into the part's folder, asking before replacing any; the library
    // then shows them as it shows any new file.
    void addVariantFiles(Part part, const QList<QUrl>& urls);
    // Tells the artist something that stopped nothing, through options_.ShowNotice when set: the
    // summary, and the details behind it when they say more.
    void showNotice(const QString& summary, const QString& details = {});
    void showStatus(const QString& message);
    // Opens a window on the library folder in this one's place, with the composition to open or
    // the recovery file to restore there, once the artist may leave the character edited here.
    void switchLibrary(const QString& folder, const QString& composition, const QString& restoreFrom);
    // Says that no file manager showed folder, and names it.
    void tellNoFileManager(const QString& folder);

    // Showing the character being edited.
    void showComposition();
    void showSelection();
    void showTile();
    void showStrip(Part part);
    // The pickers in the row of the animation and direction chosen.
    void showPickerRow();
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
    // As the window was given them, for a window on another library to take.
    MainWindowOptions givenOptions_;
    // The window closes for one on another library: the artist was asked already.
    bool leaving_ = false;
    Document* document_ = nullptr;
    WindowColours colours_ = WindowColours::Classic;
    DrawOrderModel* drawOrderModel_ = nullptr;
    CompositionFiles* files_ = nullptr;
    CharacterRecovery* recovery_ = nullptr;
    LibraryChoices* libraries_ = nullptr;
    SheetsAndCasts* sheetsAndCasts_ = nullptr;
    WindowMenus* menus_ = nullptr;
    PlaybackControls* playback_ = nullptr;
    // The row of the sheets the pickers show, so that only a new row redraws them.
    int pickerRow_ = 0;
    // What the status bar last said about cut parts, each part's sentence; empty where it fits.
    PerPart<QString> cutOffs_;
    // The window has been shown; once the library is read too, the start is reported.
    bool shown_ = false;
    bool startupReported_ = false;
    // The part a press on the preview took, while the button is held; none when it fell where no
    // part draws.
    std::optional<Part> draggedPart_;

    QScrollArea* windowScroll_ = nullptr;
    QWidget* content_ = nullptr;
    QBoxLayout* rightSide_ = nullptr;
    QBoxLayout* viewsBlock_ = nullptr;
    QBoxLayout* controlsBlock_ = nullptr;
    PickerColumn* pickerColumn_ = nullptr;
    QScrollArea* previewScroll_ = nullptr;
    PreviewView* previewView_ = nullptr;
    ImageView* sceneView_ = nullptr;
    ImageView* sceneView2x_ = nullptr;
    // Each scene in its frame, over its caption.
    QWidget* sceneBox_ = nullptr;
    QWidget* sceneBox2x_ = nullptr;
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
