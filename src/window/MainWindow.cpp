#include "window/MainWindow.h"

#include "compose/CompositionFile.h"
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
#include "strips/LibraryFolder.h"
#include "views/ImageView.h"
#include "views/PreviewView.h"
#include "window/DrawOrderList.h"
#include "window/PaletteChooser.h"
#include "window/PickerColumn.h"
#include "window/VariantPicker.h"
#include "window/core/StartupReport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>

namespace varnhold {
namespace {

const QString ReleaseSuffix = QStringLiteral("- Release 1 (12-May-2020)");
const QString ProposedExportName = QStringLiteral("Tile.bmp");

QString SaveQuestionText(const SaveQuestion& question)
{
    const QString changed =
        question.CompositionName.isEmpty()
            ? MainWindow::tr("The character has changed and was never saved.")
            : MainWindow::tr("The character has changed since %1 was saved.").arg(question.CompositionName);
    // An exported picture is not the character: its parts, nudges and order are only in a save.
    return question.TileExported ? MainWindow::tr("%1 Its tile was exported, but the character was not saved.")
                                       .arg(changed)
                                 : changed;
}

SaveChoice AskWithQuestionBox(QWidget* window, const SaveQuestion& question)
{
    // The name comes from a file anyone may have written: shown as text, never as markup.
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, SaveQuestionText(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(MainWindow::tr("Do you want to save it?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

} // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent) : QMainWindow(parent), options_(std::move(options))
{
    if (!options_.OpenFolder)
        options_.OpenFolder = ShellOpen;
    if (!options_.ReportStartupProblems)
        options_.ReportStartupProblems = ShowWarningBox;
    if (!options_.AskToSave)
        options_.AskToSave = AskWithQuestionBox;
    if (options_.PicturesFolder.isEmpty())
        options_.PicturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    const QString libraryFolder = WithTrailingSeparator(
        options_.LibraryFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options_.LibraryFolder);
    document_ = new Document(libraryFolder, options_.QuietPeriod, this,
                             options_.ReadLibraryWhileBuilding ? Document::FirstReading::InBackground
                                                               : Document::FirstReading::Now);
    drawOrderModel_ = new DrawOrderModel(*document_, this);

    createContent();
    createMenus();
    createStatusBar();
    placeWindow();

    connect(document_, &Document::compositionChanged, this, [this] { showComposition(); });
    connect(document_, &Document::selectionChanged, this, [this] { showSelection(); });
    connect(document_, &Document::tileChanged, this, [this] { showTile(); });
    connect(document_, &Document::backgroundChanged, this, [this] { showTile(); });
    connect(document_, &Document::stripChanged, this, [this](Part part) { showStrip(part); });
    connect(document_, &Document::rampsChanged, this, [this] { showRamps(); });
    connect(document_, &Document::filePathChanged, this, [this] { updateTitle(); });
    connect(document_, &Document::modifiedChanged, this, [this] { updateTitle(); });
    connect(document_, &Document::libraryRead, this, [this] { finishStart(); });

    // A press on the preview selects the part drawn there, and dragging it nudges it.
    connect(previewView_, &PreviewView::tilePixelPressed, this, [this](const QPoint& pixel) {
        draggedPart_ = PartAtTilePixel(document_->strips(), document_->composition(), pixel.x(), pixel.y());
        if (draggedPart_)
            document_->selectPart(*draggedPart_);
    });
    connect(previewView_, &PreviewView::dragged, this, [this](const QPoint& by) {
        if (draggedPart_)
            document_->dragPart(*draggedPart_, by.x(), by.y());
    });
    connect(previewView_, &PreviewView::dragFinished, this, [this] {
        document_->endDrag();
        draggedPart_.reset();
    });

    for (Part part : AllParts)
        showStrip(part);
    showRamps();
    showComposition();
    showTile();
    updateTitle();
    drawOrderList_->setFocus();

    exportPath_ = WithTrailingSeparator(ExportStartFolder(libraryFolder, QFileInfo(libraryFolder).isWritable(),
                                                          options_.PicturesFolder))
                  + ProposedExportName;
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
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Once the window is on screen, so that the artist sees what the report is about.
    QTimer::singleShot(0, this, [this] { finishStart(); });
}

void MainWindow::finishStart()
{
    if (startupReported_ || !shown_ || document_->isReadingLibrary())
        return;
    startupReported_ = true;
    reportStartupProblems();
    // Opened on the library read, so that no pick shows as missing for a moment.
    if (!options_.CompositionFile.isEmpty())
        RunHandler([this] { openCompositionFile(options_.CompositionFile); });
}

void MainWindow::reportStartupProblems()
{
    const std::vector<StartupProblem>& problems = document_->startupProblems();
    if (!problems.empty())
        options_.ReportStartupProblems(this, StartupReportSummary(problems), StartupReportText(problems));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!mayReplaceComposition()) {
        event->ignore();
        return;
    }
    rememberWindowPlace();
    // Nothing else is kept between runs: the images go with the window, and no read of the
    // library holds its end back.
    document_->closeLibrary();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window manager may end full screen by its own means.
    if (event->type() == QEvent::WindowStateChange && fullScreenAction_)
        fullScreenAction_->setChecked(isFullScreen());
}

bool MainWindow::mayReplaceComposition()
{
    if (!document_->isModified())
        return true;
    const QString name =
        document_->filePath().isEmpty() ? QString() : ShownName(QFileInfo(document_->filePath()).fileName());
    switch (options_.AskToSave(this, {name, document_->tileExportedSinceSave()})) {
    case SaveChoice::Save: {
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

void MainWindow::showComposition()
{
    const Composition& composition = document_->composition();
    for (Part part : AllParts) {
        picker(part)->setPicked(document_->pickedCell(part));
        picker(part)->setRecolouring(PartRecolouring(composition, part, document_->palettes()));
        paletteChooser(part)->setChosen(composition.Parts[part].Palette);
    }
    const RampList& ramps = document_->palettes().Ramps;
    const std::vector<QString> chosen = ChosenRampPalettes(composition, document_->palettes());
    for (std::size_t ramp = 0; ramp < ramps.size(); ++ramp)
        rampChooser(ramps[ramp].Name)->setChosen(chosen[ramp]);
    showMissingChoices();
    showSelection();
}

void MainWindow::showMissingChoices()
{
    const MissingChoices missing = document_->missingChoices();
    const QString library = document_->libraryFolder();
    PerPart<QStringList> partLines;
    for (const MissingVariant& variant : missing.Variants)
        partLines[variant.InPart] << tr("The picked variant %1 is not there; it is kept and comes back with its file.")
                                         .arg(library + PartName(variant.InPart) + QLatin1Char('/') + variant.Variant);
    QStringList rampLines;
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
    for (Part part : AllParts)
        pickerColumn_->setMissing(part, partLines[part]);
    pickerColumn_->setMissingRampPalettes(rampLines);
}

void MainWindow::showSelection()
{
    // The drawing-order list shows the selection itself (DrawOrderSelection).
    updateActions();
    showSelectedPiece();
}

void MainWindow::showTile()
{
    const Image& tile = document_->tile();
    if (tile.IsEmpty())
        return; // the library is closed
    previewView_->setImage(tile);
    showSelectedPiece();
    // Told once, when a part is newly cut or cut differently, and not again while it stays so.
    PerPart<QString> cutOffs = CutOffMessages(document_->strips(), document_->composition());
    const QString newCutOffs = NewCutOffs(cutOffs_, cutOffs);
    cutOffs_ = std::move(cutOffs);
    if (!newCutOffs.isEmpty())
        showStatus(newCutOffs);
    // Without a background the tile stands on the window's grey, where a white background would
    // leave it.
    static const SceneBackground noBackground = PrepareSceneBackground(Image(SceneViewSize, SceneViewSize));
    const SceneBackground& background =
        document_->sceneBackground().IsEmpty() ? noBackground : document_->sceneBackground();
    sceneView_->setImage(BuildScene(background, tile));
    sceneView2x_->setImage(BuildZoomedScene(background, tile));
}

void MainWindow::showStrip(Part part)
{
    pickerColumn_->setStrip(part, document_->strips()[part]);
    pickerColumn_->setProblems(part, document_->problems(part));
    pickerColumn_->setPalettes(part, document_->palettes().Parts[part]);
    picker(part)->setPicked(document_->pickedCell(part));
    // Only a library read again can bring the first variant, or take the last away.
    randomAction_->setEnabled(document_->canMakeRandomCharacter());
    updateActions();
}

void MainWindow::showRamps()
{
    pickerColumn_->setRamps(document_->palettes().Ramps, document_->rampProblems());
    updateActions();
}

void MainWindow::showSelectedPiece()
{
    std::optional<TileRect> piece;
    const std::optional<Part> selected = document_->selectedPart();
    if (selected)
        if (const std::optional<PlacedPiece> placed =
                PlacePiece(document_->strips(), document_->composition(), *selected))
            piece = placed->OnTile;
    previewView_->setSelectedPiece(piece);
}

void MainWindow::updateTitle()
{
    const QString caption = ApplicationTitle + ReleaseSuffix;
    const QString path = document_->filePath();
    setWindowFilePath(path);
    if (path.isEmpty()) {
        setWindowTitle(caption);
        // Without a file there is no mark to show: the title holds no place for one.
        setWindowModified(false);
        return;
    }
    setWindowTitle(tr("%1[*] \u2014 %2").arg(ShownName(QFileInfo(path).fileName()), caption));
    setWindowModified(document_->isModified());
}

void MainWindow::showStatus(const QString& message)
{
    constexpr int ShownFor = 5000;
    statusBar()->showMessage(message, ShownFor);
}

std::unique_ptr<QSettings> MainWindow::settings() const
{
    if (!options_.SettingsFile.isEmpty())
        return std::make_unique<QSettings>(options_.SettingsFile, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, ApplicationTitle, ApplicationTitle);
}

void MainWindow::openLibraryFolder()
{
    const QString folder = document_->libraryFolder();
    if (options_.OpenFolder(folder))
        return;
    const QString message =
        tr("No file manager could be started to show the library folder. The library is %1").arg(folder);
    statusBar()->showMessage(ShownName(message, DetailedNameLength));
    showNotice(message);
}

} // namespace varnhold
