#include "window/MainWindow.h"

#include "platform/widgets/Application.h"
#include "views/ImageView.h"
#include "window/DrawOrderList.h"
#include "window/VariantPicker.h"
#include "window/core/PickerGeometry.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace varnhold {
namespace {

constexpr int ClientWidth = 1028;
constexpr int ClientHeight = 939;
constexpr QRgb WindowColour = 0xAAAAAA;
constexpr QRgb ListColour = 0xCCCCCC;
constexpr int FontPixels = 13;
constexpr int ListRowHeight = 16;
// The pickers' column reaches to just short of the views; its scroll bar, when it has one, stands
// in the gap between the pickers and the views.
constexpr int PickerColumnWidth = 668;
// Room for a window manager's frame and title bar around the client area.
constexpr QSize FrameAllowance{16, 48};

const QString UpArrow = QStringLiteral("\u2191");
const QString RightArrow = QStringLiteral("\u2192");
const QString DownArrow = QStringLiteral("\u2193");
const QString LeftArrow = QStringLiteral("\u2190");

// Every row of the drawing-order list exactly 16 pixels high, so all eleven fit without scrolling.
class FixedRowHeight : public QStyledItemDelegate {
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
Widget* Named(Widget* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    return Named(new QPushButton(caption, parent), name, geometry);
}

// A scroll area that is only a window onto inner, shown at its own size: no frame, no focus of its
// own, the window's grey around it.
QScrollArea* PlainScrollArea(QScrollArea* area, QWidget* inner, const char* innerName)
{
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setBackgroundRole(QPalette::Window);
    area->setWidgetResizable(false);
    inner->setObjectName(QLatin1String(innerName));
    area->setWidget(inner);
    return area;
}

// A button whose click runs handler, with whatever it throws shown to the artist.
template <typename Handler>
void OnClick(QPushButton* button, QObject* context, Handler handler)
{
    QObject::connect(button, &QPushButton::clicked, context, [handler] { RunHandler(handler); });
}

} // namespace

void MainWindow::createContent()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(WindowColour));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont());

    // The client area is fixed; on a screen too small for it the window shows what fits and
    // scrolls the rest.
    content_ = new QWidget;
    content_->setFixedSize(ClientWidth, ClientHeight);
    windowScroll_ = PlainScrollArea(new QScrollArea(this), content_, "content");
    windowScroll_->setObjectName(QStringLiteral("windowScroll"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(windowScroll_);
}

void MainWindow::fitToScreen()
{
    QRect area = options_.ScreenArea;
    if (area.isEmpty())
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    const QSize room = area.size() - FrameAllowance;
    const QSize client(ClientWidth, ClientHeight);
    if (area.isEmpty() || (room.width() >= client.width() && room.height() >= client.height())) {
        setFixedSize(client);
        if (!area.isEmpty())
            move(area.center() - rect().center());
        return;
    }
    // The artist may make it larger again, up to the client area, but never larger than that.
    const QSize fitted = client.boundedTo(room);
    setMinimumSize(std::min(fitted.width(), 320), std::min(fitted.height(), 240));
    setMaximumSize(client);
    resize(fitted);
    move(area.topLeft());
}

void MainWindow::createViews()
{
    previewView_ = Named(new ImageView(ImageView::Fit::Stretch, ImageView::White::Opaque, content_), "previewView",
                         {680, 16, 256, 256});
    sceneView_ = Named(new ImageView(ImageView::Fit::RealSize, ImageView::White::Transparent, content_), "sceneView",
                       {888, 288, 96, 96});
    sceneView2x_ = Named(new ImageView(ImageView::Fit::Stretch, ImageView::White::Transparent, content_),
                         "sceneView2x", {680, 288, 192, 192});
}

void MainWindow::createPositionGroup()
{
    positionGroup_ = Named(new QGroupBox(QStringLiteral(" Body part position"), content_), "positionGroup",
                           {680, 504, 145, 129});
    nudgeUpButton_ = MakeButton(positionGroup_, "nudgeUpButton", UpArrow, {56, 24, 33, 25});
    nudgeRightButton_ = MakeButton(positionGroup_, "nudgeRightButton", RightArrow, {96, 56, 33, 25});
    nudgeDownButton_ = MakeButton(positionGroup_, "nudgeDownButton", DownArrow, {56, 88, 33, 25});
    nudgeLeftButton_ = MakeButton(positionGroup_, "nudgeLeftButton", LeftArrow, {16, 56, 33, 25});
    resetPositionButton_ = MakeButton(positionGroup_, "resetPositionButton", QString(), {56, 56, 33, 25});

    OnClick(nudgeUpButton_, this, [this] { nudgeSelectedPart(Nudge::Up); });
    OnClick(nudgeRightButton_, this, [this] { nudgeSelectedPart(Nudge::Right); });
    OnClick(nudgeDownButton_, this, [this] { nudgeSelectedPart(Nudge::Down); });
    OnClick(nudgeLeftButton_, this, [this] { nudgeSelectedPart(Nudge::Left); });
    OnClick(resetPositionButton_, this, [this] { putSelectedPartBack(); });
}

void MainWindow::createDrawOrderGroup()
{
    drawOrderGroup_ = Named(new QGroupBox(QStringLiteral(" Body part drawing order "), content_), "drawOrderGroup",
                            {680, 656, 209, 217});

    drawOrderList_ = Named(new DrawOrderList(drawOrderGroup_), "drawOrderList", {16, 24, 137, 177});
    drawOrderList_->setFrameShape(QFrame::NoFrame);
    drawOrderList_->setSelectionMode(QAbstractItemView::SingleSelection);
    drawOrderList_->setSortingEnabled(false);
    drawOrderList_->setUniformItemSizes(true);
    drawOrderList_->setItemDelegate(new FixedRowHeight(drawOrderList_));
    QPalette colours = drawOrderList_->palette();
    colours.setColor(QPalette::Base, QColor(ListColour));
    drawOrderList_->setPalette(colours);
    connect(drawOrderList_, &QListWidget::itemSelectionChanged, this, [this] { drawOrderSelectionChanged(); });
    connect(drawOrderList_, &DrawOrderList::rowDropped, this, [this](int from, int to) {
        selectedPart_ = composition().Order[std::size_t(from)];
        RunHandler([&] { moveSelectedPartTo(to); });
        showDrawOrder();
    });

    moveBackButton_ = MakeButton(drawOrderGroup_, "moveBackButton", UpArrow, {160, 144, 33, 25});
    moveForwardButton_ = MakeButton(drawOrderGroup_, "moveForwardButton", DownArrow, {160, 176, 33, 25});
    OnClick(moveBackButton_, this, [this] { moveSelectedPart(Step::Back); });
    OnClick(moveForwardButton_, this, [this] { moveSelectedPart(Step::Forward); });
}

void MainWindow::createCommandButtons()
{
    openLibraryFolderButton_ = MakeButton(content_, "openLibraryFolderButton", QStringLiteral("Open program folder"),
                                          {680, 896, 161, 25});
    exportTileButton_ = MakeButton(content_, "exportTileButton", QStringLiteral("Export tile as bitmap"),
                                   {848, 896, 161, 25});
    OnClick(openLibraryFolderButton_, this, [this] { openLibraryFolder(); });
    OnClick(exportTileButton_, this, [this] { exportTile(); });

    // The drawing-order group first, so the list has the focus when the window opens.
    setTabOrder(drawOrderList_, moveBackButton_);
    setTabOrder(moveBackButton_, moveForwardButton_);
    setTabOrder(moveForwardButton_, nudgeUpButton_);
    setTabOrder(nudgeUpButton_, nudgeRightButton_);
    setTabOrder(nudgeRightButton_, nudgeDownButton_);
    setTabOrder(nudgeDownButton_, nudgeLeftButton_);
    setTabOrder(nudgeLeftButton_, resetPositionButton_);
    setTabOrder(resetPositionButton_, openLibraryFolderButton_);
    setTabOrder(openLibraryFolderButton_, exportTileButton_);
}

void MainWindow::createPickerColumn()
{
    // Scrolls up and down only when the stacked pickers are taller than the window.
    pickerStack_ = new QWidget;
    pickerStack_->resize(PickerColumnWidth, ClientHeight);
    pickerColumn_ = PlainScrollArea(Named(new QScrollArea(content_), "pickerColumn", {0, 0, PickerColumnWidth, ClientHeight}),
                                    pickerStack_, "pickerStack");
    pickerColumn_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pickerColumn_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pickerColumn_->lower();
    nextPickerTop_ = FirstPickerTop;
}

void MainWindow::createPicker(Part part)
{
    const Strip& strip = strips_[part];

    auto* panel = new PickerPanel(pickerColumn_, pickerStack_);
    panel->setObjectName(QStringLiteral("pickerPanel ") + PartName(part));
    panel->setGeometry(PickerLeft, nextPickerTop_, PickerWidth, PickerPanelHeight(strip.Pixels.Height()));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setBackgroundRole(QPalette::Window);
    panel->setWidgetResizable(false);
    panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* picker = new VariantPicker(part);
    picker->setObjectName(QStringLiteral("picker ") + PartName(part));
    picker->setStrip(strip);
    picker->setPicked(PickedCell(composition(), part, strips_[part]));
    panel->setWidget(picker);
    connect(picker, &VariantPicker::cellClicked, this,
            [this, part](int cell) { RunHandler([&] { pickVariant(part, cell); }); });
    connect(picker, &VariantPicker::stepRequested, this,
            [this, part](int by) { RunHandler([&] { stepPick(part, by); }); });
    // After the fixed controls and the pickers above, in the order they stand.
    QWidget* previous = exportTileButton_;
    for (Part above : AllParts)
        if (above < part && pickers_[above])
            previous = pickers_[above];
    setTabOrder(previous, picker);

    QScrollBar* scrollBar = panel->horizontalScrollBar();
    scrollBar->setTracking(true);
    if (strip.CellWidth > 0)
        scrollBar->setSingleStep(PickerLineStep(strip.CellWidth));
    panel->show();

    // In the gap below the panel, so that nothing moves when it shows.
    auto* mark = new QLabel(pickerStack_);
    mark->setObjectName(QStringLiteral("problemMark ") + PartName(part));
    mark->setGeometry(PickerLeft, panel->geometry().bottom() + 1, PickerWidth, PickerGap);
    QPalette markColours = mark->palette();
    markColours.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    mark->setPalette(markColours);
    mark->hide();

    pickerPanels_[part] = panel;
    pickers_[part] = picker;
    problemMarks_[part] = mark;
    nextPickerTop_ = NextPickerTop(nextPickerTop_, panel->height());
    pickerStack_->resize(PickerColumnWidth, std::max(ClientHeight, nextPickerTop_));
}

void MainWindow::placePickers()
{
    // As a fresh start would place them with the strips as they are now.
    int top = FirstPickerTop;
    for (Part part : AllParts) {
        QScrollArea* panel = pickerPanels_[part];
        panel->setGeometry(PickerLeft, top, PickerWidth, PickerPanelHeight(strips_[part].Pixels.Height()));
        problemMarks_[part]->move(PickerLeft, panel->geometry().bottom() + 1);
        top = NextPickerTop(top, panel->height());
    }
    nextPickerTop_ = top;
    pickerStack_->resize(PickerColumnWidth, std::max(ClientHeight, nextPickerTop_));
}

} // namespace varnhold
