#include "window/MainWindow.h"

#include "document/Document.h"
#include "document/DrawOrderModel.h"
#include "document/DrawOrderSelection.h"
#include "compose/ComposeTile.h"
#include "platform/widgets/Application.h"
#include "views/ImageView.h"
#include "views/PreviewView.h"
#include "views/core/PreviewZoom.h"
#include "window/DrawOrderList.h"
#include "window/PickerColumn.h"
#include "views/ImageRow.h"
#include "window/PlaybackControls.h"
#include "window/PutBackIcon.h"
#include "window/VariantPicker.h"
#include "window/WindowMenus.h"
#include "window/WindowSettings.h"
#include "window/core/RightSideLayout.h"
#include "window/core/WindowPlacement.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace varnhold {
namespace {

// The frame each scene stands in, and the caption under it that says its size.
constexpr int SceneFrameWidth = 1;
constexpr int SceneCaptionHeight = 16;
// The content at its default size: pickers on the left, the right side 329 pixels wide.
constexpr QSize DefaultContentSize{1028, 939 + 2 * SceneFrameWidth + SceneCaptionHeight};
constexpr int FontPixels = 13;
constexpr int ListRowHeight = 16;
// Between the pickers' column and the views.
constexpr int ColumnGap = 12;
// Around the right side: above the preview, right of the buttons, below them.
constexpr QMargins RightSideMargins{0, 16, 19, 18};
// Between the views' block and the controls' block, one above the other or side by side.
constexpr int BlockGap = 24;
// Between two views, and between the groups and buttons of the controls' block.
constexpr int ViewGap = 16;
constexpr int ControlGap = 23;
constexpr int ButtonGap = 7;
constexpr QSize PadButtonSize{33, 25};
constexpr QSize CommandButtonSize{161, 25};
// The preview at 8×, as the default window shows it; it is never smaller, so that a small window
// scrolls rather than cut it, and never larger than the classic tile at the largest zoom.
constexpr int DefaultPreviewSide = ClassicTileSize.width() * DefaultZoom;
constexpr int LargestPreviewSide = ClassicTileSize.width() * LargestScrolledZoom;
// However large the window gives the preview, the pickers keep this much of its width: a few
// cells of every part stay in view beside a large tile.
constexpr int PickerWidthBesideLargePreview = 480;
// A few of the widest cells stay in view however small the window gets.
constexpr int PickerColumnMinimumWidth = 240;

const QString UpArrow = QStringLiteral("\u2191");
const QString RightArrow = QStringLiteral("\u2192");
const QString DownArrow = QStringLiteral("\u2193");
const QString LeftArrow = QStringLiteral("\u2190");

// Every row of the drawing-order list exactly 16 pixels high, so all eleven fit without scrolling.
class FixedRowHeight : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), ListRowHeight};
    }
};

QFont WindowFont()
{
    QFont font = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                     ? QFont(QStringLiteral("Tahoma"))
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(FontPixels);
    return font;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name, QSize size)
{
    widget->setObjectName(QLatin1String(name));
    widget->setFixedSize(size);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QSize size)
{
    return Named(new QPushButton(caption, parent), name, size);
}

// A group whose layout alone places its controls, from its top-left corner, so that they stand
// where the layout table puts them whatever frame the style draws.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& title, QSize size)
{
    auto* group = Named(new QGroupBox(title, parent), name, size);
    group->setAttribute(Qt::WA_LayoutOnEntireRect);
    return group;
}

// The margins of a group's layout: the title above, and the frame's room on every side.
constexpr QMargins GroupMargins{16, 24, 16, 16};

// A scene in a sunken frame, so that it stands on a ground of its own however much of it is
// transparent, with its size under it ("2×").
QWidget* FramedScene(QWidget* parent, const QString& size, QWidget* scene, const QString& caption)
{
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("sceneBox") + size);
    auto* frame = new QFrame(box);
    frame->setObjectName(QStringLiteral("sceneFrame") + size);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(SceneFrameWidth);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->setContentsMargins(0, 0, 0, 0);
    scene->setParent(frame);
    inFrame->addWidget(scene);
    auto* label = new QLabel(caption, box);
    label->setObjectName(QStringLiteral("sceneCaption") + size);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setFixedHeight(SceneCaptionHeight);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame, 0, Qt::AlignLeft);
    layout->addWidget(label);
    return box;
}

} // namespace

void MainWindow::showColours(WindowColours colours)
{
    colours_ = colours;
    const auto* application = dynamic_cast<const Application*>(QCoreApplication::instance());
    const QPalette desktop = application ? application->DesktopPalette() : QApplication::palette();
    // The application's, not the window's: every dialog and menu takes the same colours.
    QApplication::setPalette(PaletteOfWindowColours(colours, desktop));
    if (drawOrderList_) {
        QPalette list = QApplication::palette();
        list.setColor(QPalette::Base, ListGround(colours, list));
        drawOrderList_->setPalette(list);
    }
}

void MainWindow::createContent()
{
    setAutoFillBackground(true);
    setFont(WindowFont());

    // On a screen too small even for the shorter arrangement, the content scrolls.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("content"));
    windowScroll_ = new QScrollArea(this);
    windowScroll_->setObjectName(QStringLiteral("windowScroll"));
    windowScroll_->setFrameShape(QFrame::NoFrame);
    windowScroll_->setFocusPolicy(Qt::NoFocus);
    windowScroll_->setBackgroundRole(QPalette::Window);
    windowScroll_->setWidgetResizable(true);
    windowScroll_->setWidget(content_);
    windowScroll_->installEventFilter(this);
    setCentralWidget(windowScroll_);

    createViews();
    createPositionGroup();
    createDrawOrderGroup();
    createCommandButtons();
    createPickerColumn();
    layOutContent();
    chainTabOrder();
}

void MainWindow::createViews()
{
    // The preview grows with the zoom as far as the window has room, and scrolls beyond that.
    previewScroll_ = Named(new QScrollArea(content_), "previewScroll", {DefaultPreviewSide, DefaultPreviewSide});
    previewScroll_->setFrameShape(QFrame::NoFrame);
    previewScroll_->setFocusPolicy(Qt::NoFocus);
    previewScroll_->setBackgroundRole(QPalette::Window);
    previewScroll_->setWidgetResizable(false);
    previewView_ = Named(new PreviewView, "previewView", {DefaultPreviewSide, DefaultPreviewSide});
    previewView_->setRoom(ClassicTileSize * LargestScrolledZoom);
    previewScroll_->setWidget(previewView_);
    previewView_->setAccessibleName(tr("The character, magnified"));
    playback_ = new PlaybackControls(*document_, this);
    connect(previewView_, &PreviewView::zoomChanged, this, [this] { fitPreview(); });
    // The frame strip comes and goes with an animated library, and takes the preview's room.
    connect(&document_->library(), &OpenLibrary::layoutChanged, this, [this] { arrangeRightSide(); }, Qt::QueuedConnection);
    sceneView_ = Named(new ImageView(ImageView::Fit::RealSize, ImageView::White::Transparent, content_), "sceneView",
                       {96, 96});
    sceneView2x_ = Named(new ImageView(ImageView::Fit::Stretch, ImageView::White::Transparent, content_),
                         "sceneView2x", {192, 192});
    sceneBox_ = FramedScene(content_, QString(), sceneView_, tr("1×"));
    sceneBox2x_ = FramedScene(content_, QStringLiteral("2x"), sceneView2x_, tr("2×"));
    sceneView_->setAccessibleName(tr("The character at 1×, on the background"));
    sceneView2x_->setAccessibleName(tr("The character at 2×, on the background"));
}

void MainWindow::createPositionGroup()
{
    positionGroup_ = MakeGroup(content_, "positionGroup", tr(" Body part position"), {145, 129});
    nudgeUpButton_ = MakeButton(positionGroup_, "nudgeUpButton", UpArrow, PadButtonSize);
    nudgeRightButton_ = MakeButton(positionGroup_, "nudgeRightButton", RightArrow, PadButtonSize);
    nudgeDownButton_ = MakeButton(positionGroup_, "nudgeDownButton", DownArrow, PadButtonSize);
    nudgeLeftButton_ = MakeButton(positionGroup_, "nudgeLeftButton", LeftArrow, PadButtonSize);
    resetPositionButton_ = MakeButton(positionGroup_, "resetPositionButton", QString(), PadButtonSize);
    resetPositionButton_->setIcon(PutBackIcon(resetPositionButton_->palette().color(QPalette::ButtonText)));
    resetPositionButton_->setIconSize(QSize(PutBackIconSize, PutBackIconSize));
    resetPositionButton_->setAccessibleName(tr("Put back in place"));

    // The arrows around the button that puts the part back.
    auto* pad = new QGridLayout(positionGroup_);
    pad->setContentsMargins(GroupMargins);
    pad->setSpacing(ButtonGap);
    pad->addWidget(nudgeUpButton_, 0, 1);
    pad->addWidget(nudgeLeftButton_, 1, 0);
    pad->addWidget(resetPositionButton_, 1, 1);
    pad->addWidget(nudgeRightButton_, 1, 2);
    pad->addWidget(nudgeDownButton_, 2, 1);
}

void MainWindow::createDrawOrderGroup()
{
    drawOrderGroup_ = MakeGroup(content_, "drawOrderGroup", tr(" Body part drawing order "), {209, 217});

    drawOrderList_ = Named(new DrawOrderList(drawOrderGroup_), "drawOrderList", {137, 177});
    drawOrderList_->setAccessibleName(tr("Body part drawing order"));
    drawOrderList_->setModel(drawOrderModel_);
    // The list shows the editor's one selected part, not a selection of its own kept in step.
    QItemSelectionModel* ownSelection = drawOrderList_->selectionModel();
    drawOrderList_->setSelectionModel(new DrawOrderSelection(*document_, drawOrderModel_));
    delete ownSelection;
    drawOrderList_->setFrameShape(QFrame::NoFrame);
    drawOrderList_->setSelectionMode(QAbstractItemView::SingleSelection);
    drawOrderList_->setUniformItemSizes(true);
    drawOrderList_->setItemDelegate(new FixedRowHeight(drawOrderList_));
    connect(drawOrderList_, &DrawOrderList::rowDropped, this, [this](int from, int to) {
        RunHandler([&] {
            document_->character().selectPart(document_->character().composition().Order[std::size_t(from)]);
            document_->character().moveSelectedPartTo(to);
        });
    });
    drawOrderList_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(drawOrderList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (const std::optional<Part> part = document_->character().selectedPart())
            menus_->showPartMenu(*part, drawOrderList_->viewport()->mapToGlobal(at));
    });

    moveBackButton_ = MakeButton(drawOrderGroup_, "moveBackButton", UpArrow, PadButtonSize);
    moveForwardButton_ = MakeButton(drawOrderGroup_, "moveForwardButton", DownArrow, PadButtonSize);

    // The two arrows at the foot of the list, beside it.
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(ButtonGap);
    arrows->addStretch(1);
    arrows->addWidget(moveBackButton_);
    arrows->addWidget(moveForwardButton_);
    auto* group = new QHBoxLayout(drawOrderGroup_);
    group->setContentsMargins(GroupMargins);
    group->setSpacing(ButtonGap);
    group->addWidget(drawOrderList_);
    group->addLayout(arrows);
}

void MainWindow::createCommandButtons()
{
    openLibraryFolderButton_ = MakeButton(content_, "openLibraryFolderButton", tr("Open program folder"),
                                          CommandButtonSize);
    exportTileButton_ = MakeButton(content_, "exportTileButton", tr("Export tile as bitmap"), CommandButtonSize);
}

void MainWindow::createPickerColumn()
{
    pickerColumn_ = new PickerColumn(content_);
    pickerColumn_->setObjectName(QStringLiteral("pickerColumn"));
    pickerColumn_->setMinimumWidth(PickerColumnMinimumWidth);
    connect(pickerColumn_, &PickerColumn::cellClicked, this,
            [this](Part part, int cell) { RunHandler([&] { document_->character().pickVariant(part, cell); }); });
    connect(pickerColumn_, &PickerColumn::stepRequested, this, [this](Part part, int by) {
        RunHandler([&] {
            document_->character().applyToPart(part, by < 0 ? PartCommand::PreviousVariant : PartCommand::NextVariant);
            pickerColumn_->scrollPickIntoView(part);
        });
    });
    connect(pickerColumn_, &PickerColumn::paletteClicked, this, [this](Part part, const QString& palette) {
        RunHandler([&] { document_->character().choosePalette(part, palette); });
    });
    connect(pickerColumn_, &PickerColumn::rampPaletteClicked, this, [this](const QString& ramp, const QString& palette) {
        RunHandler([&] { document_->character().chooseRampPalette(ramp, palette); });
    });
    // After the drop has ended, so that a question asked about it does not hold up the program
    // the files came from.
    connect(
        pickerColumn_, &PickerColumn::filesDropped, this,
        [this](Part part, const QList<QUrl>& urls) { RunHandler([&] { addVariantFiles(part, urls); }); },
        Qt::QueuedConnection);
    // Qt ticks the lock as it is clicked; it is set back to whether the part is kept now, whatever
    // came of the click.
    connect(pickerColumn_, &PickerColumn::keepClicked, this, [this](Part part) {
        RunHandler([&] { document_->character().setKept(part, !document_->character().isKept(part)); });
        pickerColumn_->setKept(part, document_->character().isKept(part));
    });
    connect(pickerColumn_, &PickerColumn::menuRequested, this, [this](Part part, const QPoint& at) {
        document_->character().selectPart(part);
        menus_->showPartMenu(part, at);
    });
}

void MainWindow::chainTabOrder()
{
    // The drawing-order group first, so the list has the focus when the window opens; the pickers
    // after the fixed controls, in the order they stand.
    std::vector<QWidget*> chain{drawOrderList_,    moveBackButton_,      moveForwardButton_,
                                nudgeUpButton_,    nudgeRightButton_,    nudgeDownButton_,
                                nudgeLeftButton_,  resetPositionButton_, openLibraryFolderButton_,
                                exportTileButton_};
    for (Part part : AllParts)
        chain.push_back(picker(part));
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
}

void MainWindow::layOutContent()
{
    // The frames take their width from the gap between the scenes: the row is as wide as it was
    // without them, and the window's least width stays what it was.
    auto* sceneRow = new QHBoxLayout;
    sceneRow->setSpacing(ViewGap - 4 * SceneFrameWidth);
    sceneRow->addWidget(sceneBox2x_, 0, Qt::AlignTop);
    sceneRow->addWidget(sceneBox_, 0, Qt::AlignTop);
    sceneRow->addStretch(1);
    auto* views = new QVBoxLayout;
    views->setSpacing(ViewGap);
    views->addWidget(previewScroll_, 0, Qt::AlignLeft);
    views->addWidget(playback_->frameStrip(), 0, Qt::AlignLeft);
    views->addLayout(sceneRow);
    views->addStretch(1);
    viewsBlock_ = views;

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(ButtonGap);
    buttonRow->addWidget(openLibraryFolderButton_);
    buttonRow->addWidget(exportTileButton_);
    buttonRow->addStretch(1);
    auto* controls = new QVBoxLayout;
    controls->setSpacing(ControlGap);
    controls->addWidget(positionGroup_, 0, Qt::AlignLeft);
    controls->addWidget(drawOrderGroup_, 0, Qt::AlignLeft);
    controls->addLayout(buttonRow);
    controls->addStretch(1);

    rightSide_ = new QBoxLayout(QBoxLayout::TopToBottom);
    rightSide_->setContentsMargins(RightSideMargins);
    rightSide_->setSpacing(BlockGap);
    rightSide_->addLayout(views);
    rightSide_->addLayout(controls);
    controlsBlock_ = controls;
    rightSide_->addStretch(1);

    // Whatever room the window has beyond the right side goes to the pickers.
    auto* columns = new QHBoxLayout(content_);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(ColumnGap);
    columns->addWidget(pickerColumn_, 1);
    columns->addLayout(rightSide_);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowScroll_ && event->type() == QEvent::Resize)
        arrangeRightSide();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::fitPreview()
{
    const QSize magnified = previewView_->magnifiedSize();
    const QSize side = previewScroll_->size();
    // The same tile pixel stays in the middle of what shows when the zoom or the room changes.
    QScrollBar* across = previewScroll_->horizontalScrollBar();
    QScrollBar* down = previewScroll_->verticalScrollBar();
    const auto middle = [](const QScrollBar* bar, int extent) {
        return extent > 0 ? double(bar->value() + bar->pageStep() / 2) / extent : 0.5;
    };
    const double middleAcross = middle(across, previewView_->width());
    const double middleDown = middle(down, previewView_->height());
    const QSize extent = side.expandedTo(magnified);
    previewView_->setFixedSize(extent);
    across->setValue(int(middleAcross * extent.width()) - across->pageStep() / 2);
    down->setValue(int(middleDown * extent.height()) - down->pageStep() / 2);
    if (menus_)
        menus_->updateViewActions();
}

void MainWindow::arrangeRightSide()
{
    // Decided by the room the window gives, scroll bars or not, so that a scroll bar coming or
    // going never turns the arrangement back and forth; never by the zoom, so that zooming moves
    // no control.
    const QSize viewport = windowScroll_->maximumViewportSize();
    const QSize room(viewport.width() - PickerWidthBesideLargePreview - ColumnGap - RightSideMargins.left()
                         - RightSideMargins.right(),
                     viewport.height() - RightSideMargins.top() - RightSideMargins.bottom());
    const RightSideBlocks blocks{controlsBlock_->sizeHint(),
                                 viewsBlock_->sizeHint().height() - previewScroll_->height(), BlockGap};
    const RightSideArrangement arrangement = ArrangeRightSide(room, blocks, DefaultPreviewSide, LargestPreviewSide);
    const QBoxLayout::Direction direction =
        arrangement.Beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (rightSide_->direction() != direction)
        rightSide_->setDirection(direction);
    const QSize side(arrangement.PreviewSide, arrangement.PreviewSide);
    if (previewScroll_->size() != side) {
        previewScroll_->setFixedSize(side);
        previewView_->setShownArea(side);
        fitPreview();
    }
}

void MainWindow::placeWindow()
{
    const QRect area = ScreenArea(options_.ScreenArea);
    QSize defaultSize = DefaultContentSize + QSize(0, menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    // Where the right side will stand beside itself, the window opens wider by the block that
    // moves up beside the other, so the pickers keep their width.
    if (!area.isEmpty() && area.height() - WindowFrameAllowance.top() - WindowFrameAllowance.bottom() < defaultSize.height())
        defaultSize.rwidth() += std::min(rightSide_->itemAt(0)->sizeHint().width(), rightSide_->itemAt(1)->sizeHint().width())
                                + BlockGap;
    const std::unique_ptr<QSettings> kept = OpenSettings(options_.SettingsFile);
    const QRect saved = kept->value(QStringLiteral("window/geometry")).toRect();
    const QRect placed = PlaceWindow(saved.isValid() ? std::optional<QRect>(saved) : std::nullopt, defaultSize, area,
                                     WindowFrameAllowance);
    if (area.isEmpty())
        resize(placed.size());
    else
        setGeometry(placed);
    if (kept->value(QStringLiteral("window/maximized")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    arrangeRightSide();
}

void MainWindow::placeBeside(QWidget* window) const
{
    const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const QRect views = global(previewScroll_).united(global(sceneBox2x_)).united(global(sceneBox_));
    window->setGeometry(PlaceBeside(window->size(), frameGeometry(), views, ScreenArea(options_.ScreenArea),
                                    WindowFrameAllowance));
}

void MainWindow::rememberWindowPlace()
{
    // Of a maximised window, where it stands when it is not.
    const std::unique_ptr<QSettings> kept = OpenSettings(options_.SettingsFile);
    kept->setValue(QStringLiteral("window/geometry"), isMaximized() || isFullScreen() ? normalGeometry() : geometry());
    kept->setValue(QStringLiteral("window/maximized"), isMaximized());
}

} // namespace varnhold

#include "WindowLayout.moc"
