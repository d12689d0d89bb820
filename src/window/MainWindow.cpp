#include "window/MainWindow.h"

#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/widgets/MessageBoxes.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/ShellOpen.h"
#include "strips/PartStrips.h"
#include "window/core/PickerGeometry.h"
#include "window/core/StartupReport.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>

namespace varnhold {
namespace {

const QString ReleaseSuffix = QStringLiteral("- Release 1 (12-May-2020)");
const QString BackgroundFileName = QStringLiteral("Background.bmp");
const QString ProposedExportName = QStringLiteral("Tile.bmp");

} // namespace

MainWindow::MainWindow(MainWindowOptions options) : options_(std::move(options))
{
    if (!options_.OpenFolder)
        options_.OpenFolder = ShellOpen;
    if (!options_.ReportStartupProblems)
        options_.ReportStartupProblems = ShowWarningBox;

    SetUpForm();
    CreateViews();
    CreatePositionGroup();
    CreateDrawingOrderGroup();
    CreateCommandButtons();
    CreateSaveDialog();
    SetTabOrder();
    FormCreate();
    // The window sees every key before the focused control does, without taking it away.
    QCoreApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate()
{
    setWindowTitle(windowTitle() + ReleaseSuffix);
    ProgramFolder = WithTrailingSeparator(options_.ProgramFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                                           : options_.ProgramFolder);

    // Pickers stack in part order, each placed below the one before, as each strip is ready.
    nextPickerTop_ = FirstPickerTop;
    startupProblems_ = LoadPartStrips(Parts, ProgramFolder, [this](int part) { CreatePicker(part); });

    TileImage = Image(TileSize, TileSize);

    // A background that cannot be read is one more thing to report; the views then do without.
    const QString background = ProgramFolder + BackgroundFileName;
    if (FileExists(background)) {
        try {
            BackgroundImage = LoadBmp(background);
        } catch (const Error& error) {
            startupProblems_.push_back({0, background, error.Message()});
        }
    }
    TestImage = Image();

    DrawOrder_ListBox->addItems(DefaultDrawOrder());
    DrawOrder_ListBox->clearSelection();
    DrawOrder_ListBox->setFocus();

    ComposeTile();
    Preview_PaintBoxPaint();

    SaveDialog1.InitialDir = ProgramFolder;
    SaveDialog1.FileName = ProposedExportName;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (startupReported_)
        return;
    startupReported_ = true;
    // Once the window is on screen, so that the artist sees what the report is about.
    QTimer::singleShot(0, this, [this] { ReportStartupProblems(); });
}

void MainWindow::ReportStartupProblems()
{
    const QString report = StartupReportText(startupProblems_);
    if (!report.isEmpty())
        options_.ReportStartupProblems(this, report);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && (widget == this || isAncestorOf(widget)))
            FormKeyDown(static_cast<const QKeyEvent&>(*event));
    }
    return false;
}

void MainWindow::FormKeyDown(const QKeyEvent& key)
{
    // Shift or Alt may be held too. A key the focused control passes on to its parents comes by
    // again; closing a closed window does nothing more.
    if (key.key() == Qt::Key_Q && key.modifiers().testFlag(Qt::ControlModifier) && isVisible())
        close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

void MainWindow::FormClose()
{
    for (int part = 1; part <= PartCount; ++part) {
        delete PickerSurfaces[part];
        PickerSurfaces[part] = nullptr;
        delete PickerPanels[part];
        PickerPanels[part] = nullptr;
        Parts.Strips[part] = Image();
    }
    TileImage = Image();
    BackgroundImage = Image();
    TestImage = Image();
}

} // namespace varnhold
