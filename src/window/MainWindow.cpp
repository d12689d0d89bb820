/*
 * Builds the main window around one Document and keeps its widgets in step with it. Drags on the
 * preview and the commands go to the document or to the helper objects made in createParts; the
 * document's signals come back to the show functions, which draw from its present state rather
 * than from what changed. The startup report, the file asked for and any recovery wait in
 * finishStart until the window is shown and the library is read. A window keeps its library for
 * life: switchLibrary opens another window, or has the caller do it, and closes this one.
 */
#include "window/MainWindow.h"

#include "window/AccessibleControls.h"

#include "compose/PiecePlacement.h"
#include "credits/Credits.h"
#include "document/Document.h"
#include "document/DrawOrderModel.h"
#include "compose/PartRecolouring.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/ShellOpen.h"
#include "views/ImageView.h"
#include "views/PreviewView.h"
#include "window/CharacterRecovery.h"
#include "window/CompositionFiles.h"
#include "window/DrawOrderList.h"
#include "window/LibraryChoices.h"
#include "window/PaletteChooser.h"
#include "window/PathLabel.h"
#include "window/PickerColumn.h"
#include "window/PlaceKeeper.h"
#include "window/PlaybackControls.h"
#include "window/SheetsAndCasts.h"
#include "window/VariantPicker.h"
#include "window/WindowMenus.h"
#include "window/core/StartupReport.h"

#include <QCloseEvent>
#include <QDir>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTimer>

namespace varnhold {
namespace {

QString ReleaseSuffix()
{
    return MainWindow::tr("- Release 1 (12-May-2020)");
}

} // namespace

// options_ gets its gaps filled below, partly with functions that capture this window;
// givenOptions_ stays as the caller gave it, so that switchLibrary can pass it to the next window.
// Members are initialised in the order of their declaration, so options_ has to be declared before
// givenOptions_, or it would copy options already moved from.
MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(options), givenOptions_(std::move(options))
{
    if (!options_.OpenFolder)
        options_.OpenFolder = [this](const QString& folder) {
            return ShellOpen(folder, this, [this, folder] { tellNoFileManager(folder); });
        };
    if (!options_.OpenInEditor)
        options_.OpenInEditor = [](const QString& program, const QString& file) {
            // An empty program name leaves the choice of editor to the desktop.
            return program.isEmpty() ? ShellOpen(file) : OpenWithProgram(program, file);
        };
    if (!options_.ReportStartupProblems)
        options_.ReportStartupProblems = ShowWarningBox;
    if (!options_.ShowNotice)
        options_.ShowNotice = ShowWarningBox;
    if (options_.PicturesFolder.isEmpty())
        options_.PicturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    // Without a folder in the options the library is the one the program itself lies in. The
    // separator at the end matters, as showMissingChoices joins part names straight onto the
    // library folder.
    const QString libraryFolder = WithTrailingSeparator(
        options_.LibraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options_.LibraryFolder);
    // With InBackground the constructor goes on before the library is read, so nothing after this
    // line may count on its contents; libraryRead tells when they are there.
    document_ = new Document(libraryFolder, options_.QuietPeriod, this,
                             options_.ReadLibraryWhileBuilding ? Document::FirstReading::InBackground
                                                               : Document::FirstReading::Now);
    drawOrderModel_ = new DrawOrderModel(*document_, this);

    InstallAccessibleControls();
    // The content comes before the parts, which are handed previewView_, pickerColumn_ and
    // playback_ and bind the content's buttons to the menus' actions.
    createContent();
    createParts();
    createStatusBar();
    placeWindow();
    new PlaceKeeper(this, [this] {
        // A window closing for another library has said where it stands; its last moves are its end's.
        if (!leaving_)
            rememberWindowPlace();
    });
    connectDocument();
    connectPreview();

    // The signals tell only of changes, so the first state is shown by hand. Strips and ramps go
    // before the composition, because showComposition looks up a chooser for each ramp and uses it
    // unchecked.
    for (Part part : AllParts)
        showStrip(part);
    showRamps();
    showComposition();
    showTile();
    updateTitle();
    drawOrderList_->setFocus();
}

// Makes the helpers and joins their signals to the window. The order counts: sheetsAndCasts_ is
// given files_, and the recent lists and bindButtons need menus_.
void MainWindow::createParts()
{
    files_ = new CompositionFiles(this, document_, options_);
    recovery_ = new CharacterRecovery(this, document_, options_);
    libraries_ = new LibraryChoices(this, options_.SettingsFile, options_.ChooseFolder);
    // Remembered before the menu is filled further down, so that the list already starts with this
    // library.
    libraries_->rememberOpened(document_->library().libraryFolder());
    sheetsAndCasts_ = new SheetsAndCasts(this, document_, files_, options_);
    menus_ = new WindowMenus(this, document_, previewView_, pickerColumn_, playback_, options_.SettingsFile,
                             options_.ScreenArea);
    addToolBar(playback_->toolBar());
    files_->showRecentIn(menus_->recentMenu());
    libraries_->showRecentIn(menus_->recentLibrariesMenu());
    // The three ways to another library meet in switchLibrary and differ in what the next window
    // opens with: nothing more, a composition, or a recovery file.
    connect(libraries_, &LibraryChoices::libraryChosen, this,
            [this](const QString& folder) { switchLibrary(folder, {}, {}); });
    connect(files_, &CompositionFiles::libraryWanted, this,
            [this](const QString& folder, const QString& composition) { switchLibrary(folder, composition, {}); });
    connect(recovery_, &CharacterRecovery::libraryWanted, this,
            [this](const QString& folder, const QString& recoveryFile) { switchLibrary(folder, {}, recoveryFile); });
    bindButtons();
    connect(files_, &CompositionFiles::statusMessage, this, &MainWindow::showStatus);
    connect(sheetsAndCasts_, &SheetsAndCasts::statusMessage, this, &MainWindow::showStatus);
    connect(menus_, &WindowMenus::statusMessage, this, &MainWindow::showStatus);
    connect(files_, &CompositionFiles::notice, this, &MainWindow::showNotice);
    connect(recovery_, &CharacterRecovery::statusMessage, this, &MainWindow::showStatus);
    connect(recovery_, &CharacterRecovery::notice, this, &MainWindow::showNotice);
    connect(sheetsAndCasts_, &SheetsAndCasts::notice, this, &MainWindow::showNotice);
}

// Ties the window's buttons to actions the menus own, so that a command has one action however it
// is reached. It needs both the buttons and menus_ to exist.
void MainWindow::bindButtons()
{
    const std::pair<QPushButton*, QAction*> buttons[] = {
        {nudgeUpButton_, menus_->partAction(PartCommand::NudgeUp)},
        {nudgeRightButton_, menus_->partAction(PartCommand::NudgeRight)},
        {nudgeDownButton_, menus_->partAction(PartCommand::NudgeDown)},
        {nudgeLeftButton_, menus_->partAction(PartCommand::NudgeLeft)},
        {resetPositionButton_, menus_->partAction(PartCommand::PutBack)},
        {moveBackButton_, menus_->partAction(PartCommand::MoveBack)},
        {moveForwardButton_, menus_->partAction(PartCommand::MoveForward)},
        // The button keeps the caption it always had; the menu names the folder for what it holds.
        {openLibraryFolderButton_, menus_->openLibraryFolderAction()},
        {exportTileButton_, menus_->exportTileAction()},
    };
    for (const auto& [button, action] : buttons)
        WindowMenus::bindButton(button, action);
}

void MainWindow::createStatusBar()
{
    // Elided by the label itself where it does not fit; a control character in it shows escaped.
    auto* libraryPathLabel =
        new PathLabel(tr("Library: %1").arg(EscapeControls(QDir::toNativeSeparators(document_->library().libraryFolder()))));
    libraryPathLabel->setObjectName(QStringLiteral("libraryPathLabel"));
    statusBar()->addPermanentWidget(libraryPathLabel);
    statusBar()->setSizeGripEnabled(true);
}

void MainWindow::connectDocument()
{
    connect(&document_->character(), &EditedCharacter::compositionChanged, this, [this] { showComposition(); });
    connect(&document_->character(), &EditedCharacter::selectionChanged, this, [this] { showSelection(); });
    connect(&document_->character(), &EditedCharacter::tileChanged, this, [this] { showTile(); });
    // The background is no part of the tile, but showTile also builds the two scenes that stand
    // the tile on it.
    connect(&document_->library(), &OpenLibrary::backgroundChanged, this, [this] { showTile(); });
    connect(&document_->library(), &OpenLibrary::stripChanged, this, [this](Part part) { showStrip(part); });
    connect(&document_->library(), &OpenLibrary::rampsChanged, this, [this] { showRamps(); });
    connect(&document_->character(), &EditedCharacter::filePathChanged, this, [this] { updateTitle(); });
    connect(&document_->character(), &EditedCharacter::modifiedChanged, this, [this] { updateTitle(); });
    // The reading may end before or after the window is first shown; finishStart copes with both.
    connect(&document_->library(), &OpenLibrary::libraryRead, this, [this] { finishStart(); });
    connect(&document_->playback(), &PlaybackClock::playbackChanged, this, [this] { showPickerRow(); });
    // A library file broken since the last reading is said where reloads say what they did.
    connect(&document_->library(), &OpenLibrary::layoutChanged, this, [this] {
        for (const StartupProblem& problem : document_->library().layoutProblems())
            showStatus(problem.Message);
    });
}

void MainWindow::connectPreview()
{
    // A press on the preview selects the part drawn there, and dragging it nudges it.
    connect(previewView_, &PreviewView::tilePixelPressed, this, [this](const QPoint& pixel) {
        // The part is settled at the press and kept until the drag ends, so a drag that passes
        // over other parts still moves the first one. A press where no part is drawn leaves this
        // empty, and dragging then does nothing.
        draggedPart_ = document_->character().partAtTilePixel(pixel.x(), pixel.y());
        if (draggedPart_)
            document_->character().selectPart(*draggedPart_);
    });
    connect(previewView_, &PreviewView::dragged, this, [this](const QPoint& by) {
        if (draggedPart_)
            document_->character().dragPart(*draggedPart_, by.x(), by.y());
    });
    connect(previewView_, &PreviewView::dragFinished, this, [this] {
        // Called even when the press met no part.
        document_->character().endDrag();
        draggedPart_.reset();
    });
}

MainWindow::~MainWindow() = default;

VariantPicker* MainWindow::picker(Part part) const
{
    return pickerColumn_->picker(part);
}

QScrollArea* MainWindow::pickerPanel(Part part) const
{
    return pickerColumn_->panel(part);
}

QScrollArea* MainWindow::pickerColumn() const
{
    return pickerColumn_;
}

QLabel* MainWindow::problemMark(Part part) const
{
    return pickerColumn_->problemMark(part);
}

QLabel* MainWindow::missingMark(Part part) const
{
    return pickerColumn_->missingMark(part);
}

PaletteChooser* MainWindow::paletteChooser(Part part) const
{
    return pickerColumn_->paletteChooser(part);
}

PaletteChooser* MainWindow::rampChooser(const QString& ramp) const
{
    return pickerColumn_->rampChooser(ramp);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Show events come again, for instance when a hidden window is shown once more; shown_ lets
    // only the first one through to the startup work.
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Once the window is on screen, so that the artist sees what the report is about.
    QTimer::singleShot(0, this, [this] { finishStart(); });
}

// Called from the first showing and from libraryRead. Whichever comes too early returns here, the
// later one does the work, and calls after that find startupReported_ set.
void MainWindow::finishStart()
{
    if (startupReported_ || !shown_ || document_->library().isReadingLibrary())
        return;
    // Set before the work starts, so that a call arriving while one of the boxes below is open
    // cannot start it a second time.
    startupReported_ = true;
    reportStartupProblems();
    // Opened on the library read, so that no pick shows as missing for a moment.
    if (!options_.CompositionFile.isEmpty())
        RunHandler([this] { files_->openCompositionFile(options_.CompositionFile); });
    // After the file asked for, so that restoring asks first whether to save what that changed.
    if (!options_.RestoreFrom.isEmpty())
        RunHandler([this] { recovery_->restoreFrom(options_.RestoreFrom); });
    else
        RunHandler([this] { recovery_->offerLeftBehind(); });
}

void MainWindow::reportStartupProblems()
{
    const std::vector<StartupProblem>& problems = document_->library().startupProblems();
    if (!problems.empty())
        options_.ReportStartupProblems(this, StartupReportSummary(problems), StartupReportText(problems));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // switchLibrary has already asked about unsaved changes when leaving_ is set, and asking again
    // could stop a close that the next window counts on. If the artist refuses here, the window
    // stays with its place, recovery and library untouched.
    if (!leaving_ && !files_->mayReplaceComposition()) {
        event->ignore();
        return;
    }
    rememberWindowPlace();
    // Only once the close is certain: after a refusal the recovery is still needed.
    recovery_->forget();
    // Nothing else is kept between runs: the images go with the window, and no read of the
    // library holds its end back.
    document_->closeLibrary();
    event->accept();
}

// A state change can arrive while the window is still being built, before createParts has made the
// menus; hence the test of menus_.
void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window manager may end full screen by its own means.
    if (event->type() == QEvent::WindowStateChange && menus_)
        menus_->showFullScreen(isFullScreen());
}

// Brings the pickers and choosers in line with the whole composition, whichever part of it
// changed. It ends with the missing choices and the selection, which depend on the composition
// too.
void MainWindow::showComposition()
{
    const Composition& composition = document_->character().composition();
    for (Part part : AllParts) {
        picker(part)->setPicked(document_->character().pickedCell(part));
        picker(part)->setRecolouring(PartRecolouring(composition, part, document_->library().palettes()));
        paletteChooser(part)->setChosen(composition.Parts[part].Palette);
        pickerColumn_->setKept(part, document_->character().isKept(part));
    }
    const RampList& ramps = document_->library().palettes().Ramps;
    // Runs parallel to ramps: chosen[2] is the palette for ramps[2]. Both come from the same
    // palettes, so the index in the loop below holds for both.
    const std::vector<QString> chosen = ChosenRampPalettes(composition, document_->library().palettes());
    for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp)
        rampChooser(ramps[ramp].Name)->setChosen(chosen[ramp]);
    showMissingChoices();
    showSelection();
}

// Sorts what the composition names but the library lacks into lines for the part or the ramps
// concerned. A library at /art/lib/ with the variant a.png picked in a part called Head gives
// /art/lib/Head/a.png.
void MainWindow::showMissingChoices()
{
    const MissingChoices missing = document_->character().missingChoices();
    const QString library = document_->library().libraryFolder();
    PerPart<QStringList> partLines;
    for (const MissingVariant& variant : missing.Variants)
        partLines[variant.InPart] << tr("The picked variant %1 is not there; it is kept and comes back with its file.")
                                         .arg(library + PartName(variant.InPart) + QLatin1Char('/') + variant.Variant);
    QStringList rampLines;
    // A palette with InPart set lies in that part's own palettes folder; one without belongs to a
    // ramp, whose folder lies in the library's palettes folder. The names go in through a single
    // arg() call, which fills all its places in one pass, so a %1 within a file name stays as it
    // is.
    for (const MissingPalette& palette : missing.Palettes) {
        if (palette.InPart)
            partLines[*palette.InPart]
                << tr("The palette %1 is missing or cannot be used (%2); it is kept and comes back with its file.")
                       .arg(palette.Palette, library + QStringLiteral("%1/%2/%3.gpl").arg(PartName(*palette.InPart), PalettesFolderName, palette.Palette));
        else
            rampLines << tr("The palette %1 of the ramp %2 is missing or cannot be used (%3); it is kept and comes "
                            "back with its file.")
                             .arg(palette.Palette, palette.Ramp,
                                  library + QStringLiteral("%1/%2/%3.gpl").arg(PalettesFolderName, palette.Ramp, palette.Palette));
    }
    // Parts with nothing missing are passed their empty lists as well, so that no line from an
    // earlier composition stays behind.
    for (Part part : AllParts)
        pickerColumn_->setMissing(part, partLines[part]);
    pickerColumn_->setMissingRampPalettes(rampLines);
}

void MainWindow::showSelection()
{
    // The drawing-order list shows the selection itself (DrawOrderSelection), and the menus
    // enable what can act on it.
    showSelectedPiece();
}

void MainWindow::showTile()
{
    // closeLibrary can bring a call here with an empty tile; the views then keep their last
    // images.
    const Image& tile = document_->character().tile();
    if (tile.IsEmpty())
        return; // the library is closed
    // The origin follows the library's file, which a reload may have changed with the tile.
    previewView_->setOrigin(document_->library().originPixel());
    previewView_->setImage(tile);
    showSelectedPiece();
    // Told once, when a part is newly cut or cut differently, and not again while it stays so.
    const LibraryLayout* layout = document_->library().layout() ? &*document_->library().layout() : nullptr;
    // The layout is optional, so a null pointer stands for a library without one.
    PerPart<QString> cutOffs = CutOffMessages(document_->library().strips(), layout, document_->character().composition());
    const QString newCutOffs = NewCutOffs(cutOffs_, cutOffs);
    // Replaced only after the comparison, which needs the old messages. A part no longer cut loses
    // its message here, so it is told of again if it is cut later.
    cutOffs_ = std::move(cutOffs);
    if (!newCutOffs.isEmpty())
        showStatus(newCutOffs);
    // Without a background the tile stands on the window's grey, where a white background would
    // leave it.
    static const SceneBackground noBackground = PrepareSceneBackground(Image(SceneViewSize, SceneViewSize));
    const SceneBackground& background =
        document_->library().sceneBackground().IsEmpty() ? noBackground : document_->library().sceneBackground();
    sceneView_->setImage(BuildScene(background, tile));
    sceneView2x_->setImage(BuildZoomedScene(background, tile));
}

// Refreshes one part's column after its files changed: the strip, its problems and its palettes.
void MainWindow::showStrip(Part part)
{
    pickerColumn_->setStrip(part, document_->pickerStrip(part));
    pickerColumn_->setProblems(part, document_->library().problems(part));
    pickerColumn_->setPalettes(part, document_->library().palettes().Parts[part]);
    // Asked for again once the new strip is in, so that the mark sits on the picked variant in the
    // strip now shown.
    picker(part)->setPicked(document_->character().pickedCell(part));
}

void MainWindow::showPickerRow()
{
    // Each frame step tells of a new playback; only another animation or direction changes what
    // the pickers show.
    if (document_->playback().row() == pickerRow_)
        return;
    // Noted for the early return above; until the row differs from this one, further frame steps
    // cost no more than the comparison.
    pickerRow_ = document_->playback().row();
    for (Part part : AllParts) {
        pickerColumn_->setStrip(part, document_->pickerStrip(part));
        picker(part)->setPicked(document_->character().pickedCell(part));
    }
}

void MainWindow::showRamps()
{
    pickerColumn_->setRamps(document_->library().palettes().Ramps, document_->library().rampProblems());
}

void MainWindow::showSelectedPiece()
{
    // Stays empty without a selection, in an animated library, or when PlacePiece finds nothing to
    // place. It is passed on even then, so that the preview drops the piece it marked before.
    std::optional<TileRect> piece;
    const std::optional<Part> selected = document_->character().selectedPart();
    // An animated library places nothing: each part's frame covers the whole tile.
    if (selected && !document_->library().isAnimated())
        if (const std::optional<PlacedPiece> placed =
                PlacePiece(document_->library().strips(), document_->character().composition(), *selected))
            piece = placed->OnTile;
    previewView_->setSelectedPiece(piece);
}

void MainWindow::updateTitle()
{
    const QString caption = ApplicationTitle + ReleaseSuffix();
    const QString path = document_->character().filePath();
    setWindowFilePath(path);
    if (path.isEmpty()) {
        setWindowTitle(caption);
        // Without a file there is no mark to show: the title holds no place for one.
        setWindowModified(false);
        return;
    }
    // Qt shows an asterisk in place of [*] while the window is modified: "elf[*]" reads "elf*"
    // with unsaved changes and "elf" without. The title is set before the modified state, since Qt
    // looks in it for the place of the mark.
    setWindowTitle(tr("%1[*] \u2014 %2").arg(ShownName(QFileInfo(path).fileName()), caption));
    setWindowModified(document_->character().isModified());
}

void MainWindow::showStatus(const QString& message)
{
    // In milliseconds; the status bar clears the message by itself after five seconds.
    constexpr int ShownFor = 5000;
    statusBar()->showMessage(message, ShownFor);
}

void MainWindow::showNotice(const QString& summary, const QString& details)
{
    // Without details the summary fills both places, so that the notice has a text of its own.
    options_.ShowNotice(this, summary, details.isEmpty() ? summary : details);
}

QList<QAction*> MainWindow::commands() const
{
    return menus_->commands();
}

QStringList MainWindow::recentCompositions() const
{
    return files_->recentCompositions();
}

// This and the commands after it, as far as showCredits, only pass the call on: files_ handles
// single compositions and their exports, sheetsAndCasts_ the sheets, casts and credits. The
// results of the two save commands are returned unchanged.
void MainWindow::newCharacter()
{
    files_->newCharacter();
}

void MainWindow::openComposition()
{
    files_->openComposition();
}

bool MainWindow::saveComposition()
{
    return files_->saveComposition();
}

bool MainWindow::saveCompositionAs()
{
    return files_->saveCompositionAs();
}

void MainWindow::exportTile()
{
    files_->exportTile();
}

void MainWindow::exportSheet()
{
    sheetsAndCasts_->exportSheet();
}

void MainWindow::exportCharacter()
{
    files_->exportCharacter();
}

void MainWindow::exportAnimation()
{
    files_->exportAnimation();
}

void MainWindow::makeCast()
{
    sheetsAndCasts_->makeCast();
}

void MainWindow::showCredits()
{
    sheetsAndCasts_->showCredits();
}

// For /art/lib/ the dialog starts in /art; cleanPath has to drop the last separator first, or
// absolutePath() would give /art/lib. The Error that chooseLibrary throws for a folder that is no
// library is not caught here and goes on to the caller.
void MainWindow::openLibrary()
{
    // Beside the library open now, where other libraries are most likely kept.
    libraries_->chooseLibrary(QFileInfo(QDir::cleanPath(document_->library().libraryFolder())).absolutePath());
}

// Replaces this window by one on another library, with a composition or recovery file to open
// there, either of which may be empty.
void MainWindow::switchLibrary(const QString& folder, const QString& composition, const QString& restoreFrom)
{
    // Asked before anything is changed, so that a refusal leaves this window as it was.
    if (!files_->mayReplaceComposition())
        return;
    // Taken from givenOptions_ and not options_, whose default OpenFolder holds a pointer to this
    // window and would outlive it.
    MainWindowOptions next = givenOptions_;
    next.LibraryFolder = folder;
    next.CompositionFile = composition;
    next.RestoreFrom = restoreFrom;
    // Kept first, so that the new window opens where this one stands.
    rememberWindowPlace();
    // From here closeEvent no longer asks about unsaved changes, and PlaceKeeper's callback stops
    // saving the place.
    leaving_ = true;
    if (givenOptions_.OpenOtherLibrary) {
        // Reading givenOptions_ after close() is sound even for a window that deletes itself on
        // closing, because Qt puts that deletion off until control is back in the event loop.
        close();
        givenOptions_.OpenOtherLibrary(next);
        return;
    }
    // Shown before this one closes, so that the program never stands without a window.
    auto* window = new MainWindow(std::move(next));
    // The new window has no parent to delete it, so it frees itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    close();
}

void MainWindow::openLibraryFolder()
{
    const QString folder = document_->library().libraryFolder();
    // A start that fails at once is told here; the default OpenFolder also hands ShellOpen a
    // callback that tells it in the same words.
    if (!options_.OpenFolder(folder))
        tellNoFileManager(folder);
}

void MainWindow::tellNoFileManager(const QString& folder)
{
    const QString message =
        tr("No file manager could be started to show the library folder. The library is %1").arg(folder);
    // Shown without a time limit, unlike showStatus, so the path can still be read after the
    // notice is closed, until another message takes its place.
    statusBar()->showMessage(ShownName(message, DetailedNameLength));
    showNotice(message);
}

} // namespace varnhold
