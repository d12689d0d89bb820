#include "window/MainWindow.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PaintBox.h"
#include "platform/widgets/Tag.h"
#include "views/TileViews.h"
#include "window/core/EditingCommands.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

namespace varnhold {
namespace {

constexpr int ClientWidth = 1028;
constexpr int ClientHeight = 939;
constexpr QRgb WindowColour = 0xAAAAAA;
constexpr QRgb ListColour = 0xCCCCCC;
constexpr int FontPixels = 13;
constexpr int ListRowHeight = 16;

const QString UpArrow = QStringLiteral("\u2191");
const QString RightArrow = QStringLiteral("\u2192");
const QString DownArrow = QStringLiteral("\u2193");
const QString LeftArrow = QStringLiteral("\u2190");

// Every row of the draw-order list exactly 16 pixels high, so all eleven fit without scrolling.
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

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                        int tag = 0)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(left, top, width, height);
    SetTag(*button, tag);
    return button;
}

} // namespace

void MainWindow::SetUpForm()
{
    setWindowTitle(ApplicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(WindowColour));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::CreateViews()
{
    Preview_PaintBox = new PaintBox(this);
    Preview_PaintBox->setGeometry(PreviewBounds); // 680, 16, 256 × 256
    Test_PaintBox = new PaintBox(this);
    Test_PaintBox->setGeometry(TestBounds); // 888, 288, 96 × 96
    TestZoomed_PaintBox = new PaintBox(this);
    TestZoomed_PaintBox->setGeometry(TestZoomedBounds); // 680, 288, 192 × 192
    // Each view paints every pixel of what is exposed, the window's grey included, so nothing
    // beneath needs painting first and nothing of an earlier tile can be left showing.
    for (PaintBox* view : {Preview_PaintBox, Test_PaintBox, TestZoomed_PaintBox})
        view->setAttribute(Qt::WA_OpaquePaintEvent);

    Preview_PaintBox->SetOnPaint(
        [this](QPainter& painter, const QRect& exposed) { PaintPreview(painter, exposed, TileImage); });
    Test_PaintBox->SetOnPaint([this](QPainter& painter, const QRect& exposed) {
        PaintTest(painter, exposed, TestImage, palette().color(QPalette::Window));
    });
    TestZoomed_PaintBox->SetOnPaint([this](QPainter& painter, const QRect& exposed) {
        PaintTestZoomed(painter, exposed, TestImage, palette().color(QPalette::Window));
    });
}

void MainWindow::CreatePositionGroup()
{
    GroupBox2 = new QGroupBox(QStringLiteral(" Body part position"), this);
    GroupBox2->setGeometry(680, 504, 145, 129);
    //                                     caption     left, top, w,  h,  tag
    Button1 = MakeButton(GroupBox2, UpArrow, 56, 24, 33, 25, int(NudgeTag::Up));
    Button2 = MakeButton(GroupBox2, RightArrow, 96, 56, 33, 25, int(NudgeTag::Right));
    Button3 = MakeButton(GroupBox2, DownArrow, 56, 88, 33, 25, int(NudgeTag::Down));
    Button4 = MakeButton(GroupBox2, LeftArrow, 16, 56, 33, 25, int(NudgeTag::Left));
    Button5 = MakeButton(GroupBox2, QString(), 56, 56, 33, 25, int(NudgeTag::Reset));

    for (QPushButton* button : {Button1, Button2, Button3, Button4, Button5})
        connect(button, &QPushButton::clicked, this, [this, button] { RunHandler([&] { Button1Click(*button); }); });
}

void MainWindow::CreateDrawingOrderGroup()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Body part drawing order "), this);
    GroupBox1->setGeometry(680, 656, 209, 217);

    DrawOrder_ListBox = new ListBox(GroupBox1);
    DrawOrder_ListBox->setGeometry(16, 24, 137, 177);
    DrawOrder_ListBox->setFrameShape(QFrame::NoFrame);
    DrawOrder_ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawOrder_ListBox->setSortingEnabled(false);
    DrawOrder_ListBox->setUniformItemSizes(true);
    DrawOrder_ListBox->setItemDelegate(new FixedRowHeight(DrawOrder_ListBox));
    QPalette colours = DrawOrder_ListBox->palette();
    colours.setColor(QPalette::Base, QColor(ListColour));
    DrawOrder_ListBox->setPalette(colours);

    //                                     caption     left, top, w,  h,  tag
    Button6 = MakeButton(GroupBox1, UpArrow, 160, 144, 33, 25, int(OrderTag::Up));
    Button7 = MakeButton(GroupBox1, DownArrow, 160, 176, 33, 25, int(OrderTag::Down));

    for (QPushButton* button : {Button6, Button7})
        connect(button, &QPushButton::clicked, this, [this, button] { RunHandler([&] { Button6Click(*button); }); });
}

void MainWindow::CreateCommandButtons()
{
    //                                                 caption                   left, top, w,  h
    OpenProgamFolder_Button = MakeButton(this, QStringLiteral("Open program folder"), 680, 896, 161, 25);
    ExportTile_Button = MakeButton(this, QStringLiteral("Export tile as bitmap"), 848, 896, 161, 25);

    connect(OpenProgamFolder_Button, &QPushButton::clicked, this,
            [this] { RunHandler([this] { OpenProgamFolder_ButtonClick(); }); });
    connect(ExportTile_Button, &QPushButton::clicked, this, [this] { RunHandler([this] { ExportTile_ButtonClick(); }); });
}

void MainWindow::SetTabOrder()
{
    // The drawing-order group first, so the list has the focus when the window opens.
    setTabOrder(DrawOrder_ListBox, Button6);
    setTabOrder(Button6, Button7);
    setTabOrder(Button7, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    setTabOrder(Button5, OpenProgamFolder_Button);
    setTabOrder(OpenProgamFolder_Button, ExportTile_Button);
}

} // namespace varnhold
