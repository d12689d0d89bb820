#include "window/MainWindow.h"

#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "platform/core/ImageFile.h"
#include "strips/ReadParts.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "strips/LibraryFolder.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/ShellOpen.h"
#include "views/ImageView.h"
#include "window/DrawOrderList.h"
#include "window/VariantPicker.h"
#include "window/core/StartupReport.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QStandardPaths>
#include <QListWidget>
#include <QCoreApplication>
#include <QTimer>

namespace varnhold {
namespace {

const QString ReleaseSuffix = QStringLiteral("- Release 1 (12-May-2020)");
const QString ProposedExportName = QStringLiteral("Tile.bmp");

} // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent) : QWidget(parent), options_(std::move(options))
{
    if (!options_.OpenFolder)
        options_.OpenFolder = ShellOpen;
    if (!options_.ReportStartupProblems)
        options_.ReportStartupProblems = ShowWarningBox;
    if (options_.PicturesFolder.isEmpty())
        options_.PicturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    createContent();
    createViews();
    createPositionGroup();
    createDrawOrderGroup();
    createCommandButtons();
    createPickerColumn();
    createActions();
    fitToScreen();

    setWindowTitle(ApplicationTitle + ReleaseSuffix);
    libraryFolder_ = WithTrailingSeparator(options_.LibraryFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                            : options_.LibraryFolder);
    loadLibrary();
    tile_ = Image(TileSize, TileSize);
    showDrawOrder();
    drawOrderList_->setFocus();
    tileChanged();
    exportPath_ = WithTrailingSeparator(ExportStartFolder(libraryFolder_, QFileInfo(libraryFolder_).isWritable(),
                                                          options_.PicturesFolder))
                  + ProposedExportName;
    watchLibrary();
    compositionPath_ = libraryFolder_ + QStringLiteral("Character.") + CompositionSuffix;
    openedCompositionPath_ = compositionPath_;
}

MainWindow::~MainWindow() = default;

void MainWindow::loadLibrary()
{
    // Pickers stack in part order, each placed below the one before, as each strip is ready.
    startupProblems_ = LoadPartStrips(strips_, libraryFolder_, [this](Part part) { createPicker(part); });

    // A background that cannot be read is one more thing to report; the views then do without.
    BackgroundRead background = ReadBackground(libraryFolder_);
    background_ = PrepareSceneBackground(background.Pixels);
    startupProblems_.insert(startupProblems_.end(), background.Problems.begin(), background.Problems.end());
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (startupReported_)
        return;
    startupReported_ = true;
    // Once the window is on screen, so that the artist sees what the report is about.
    QTimer::singleShot(0, this, [this] { reportStartupProblems(); });
}

void MainWindow::reportStartupProblems()
{
    if (!startupProblems_.empty())
        options_.ReportStartupProblems(this, StartupReportSummary(startupProblems_),
                                       StartupReportText(startupProblems_));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Nothing is kept between runs: the images go with the window; the controls go with it too,
    // by Qt's ownership.
    strips_ = PartStrips();
    tile_ = Image();
    background_ = SceneBackground();
    event->accept();
}

void MainWindow::commit(const Composition& next, std::optional<Part> part)
{
    if (next == composition())
        return;
    history_.Commit(next, part);
    compositionChanged();
}

void MainWindow::compositionChanged()
{
    for (Part part : AllParts)
        if (pickers_[part])
            pickers_[part]->setPicked(PickedCell(composition(), part, strips_[part]));
    showDrawOrder();
    tileChanged();
}

void MainWindow::tileChanged()
{
    ComposeTile(tile_, strips_, composition());
    previewView_->setImage(tile_);
    // The scenes change only with the tile, so they are built here. Without a background the tile
    // stands on the window's grey, where a white background would leave it.
    static const SceneBackground noBackground = PrepareSceneBackground(Image(SceneViewSize, SceneViewSize));
    const SceneBackground& background = background_.IsEmpty() ? noBackground : background_;
    sceneView_->setImage(BuildScene(background, tile_));
    sceneView2x_->setImage(BuildZoomedScene(background, tile_));
}

void MainWindow::showDrawOrder()
{
    // Refilled from the composition every time; the list's own row texts are never read back.
    showingDrawOrder_ = true;
    if (drawOrderList_->count() != PartCount) {
        drawOrderList_->clear();
        for (int row = 0; row < PartCount; ++row)
            drawOrderList_->addItem(QString());
    }
    for (int row = 0; row < PartCount; ++row)
        drawOrderList_->item(row)->setText(PartName(composition().Order[std::size_t(row)]));
    if (selectedPart_)
        drawOrderList_->setCurrentRow(DrawOrderRow(composition().Order, *selectedPart_));
    else
        drawOrderList_->clearSelection();
    showingDrawOrder_ = false;
}

void MainWindow::drawOrderSelectionChanged()
{
    if (showingDrawOrder_)
        return;
    const QList<QListWidgetItem*> selected = drawOrderList_->selectedItems();
    if (selected.isEmpty())
        selectedPart_.reset();
    else
        selectedPart_ = composition().Order[std::size_t(drawOrderList_->row(selected.constFirst()))];
}

void MainWindow::openLibraryFolder()
{
    options_.OpenFolder(libraryFolder_);
}

} // namespace varnhold
