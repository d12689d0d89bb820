#include "WindowFixture.h"

#include "platform/core/Error.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace varnhold {
namespace {

using testing::ListRows;
using testing::MakeImage;
using testing::ProgramFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;
using testing::WriteBytes;

TEST(StartUp, CaptionListAndTileAfterAnOrdinaryStart)
{
    ProgramFolderFixture folder;
    folder.AddVariants(1, {MakeImage(4, 4, 0x112233)});
    RunningWindow window(folder.Path());

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnhold- Release 1 (12-May-2020)"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Varnhold"));
    EXPECT_EQ(window->ProgramFolder, folder.Path());
    EXPECT_EQ(ListRows(*window), QStringList({"Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right",
                                              "Cloak front left", "Cloak front right", "Item left", "Item right",
                                              "Head"}));
    EXPECT_EQ(SelectedRowText(*window), QString());
    EXPECT_TRUE(window->TileImage == Image(32, 32));
    EXPECT_EQ(window->focusWidget(), window->DrawOrder_ListBox);
    EXPECT_TRUE(window.Reports.empty());
}

TEST(StartUp, ProgramFolderGetsExactlyOneSeparator)
{
    ProgramFolderFixture folder;
    QString withoutSeparator = folder.Path();
    withoutSeparator.chop(1);
    for (const QString& given : {withoutSeparator, folder.Path()}) {
        RunningWindow window(given);
        EXPECT_EQ(window->ProgramFolder, folder.Path());
    }
}

// Every fixed control against the window's layout table.
TEST(StartUp, FixedControlsStandWhereTheLayoutPutsThem)
{
    ProgramFolderFixture folder;
    RunningWindow window(folder.Path());
    const MainWindow& w = *window;

    EXPECT_EQ(w.size(), QSize(1028, 939));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0xAAAAAAu);

    struct Row {
        const char* name;
        QWidget* control;
        QWidget* parent;
        QRect geometry;
        QString caption;
    };
    const QString none;
    const Row rows[] = {
        {"Preview_PaintBox", w.Preview_PaintBox, window.Window.get(), {680, 16, 256, 256}, none},
        {"Test_PaintBox", w.Test_PaintBox, window.Window.get(), {888, 288, 96, 96}, none},
        {"TestZoomed_PaintBox", w.TestZoomed_PaintBox, window.Window.get(), {680, 288, 192, 192}, none},
        {"GroupBox2", w.GroupBox2, window.Window.get(), {680, 504, 145, 129}, " Body part position"},
        {"Button1", w.Button1, w.GroupBox2, {56, 24, 33, 25}, QStringLiteral("\u2191")},
        {"Button2", w.Button2, w.GroupBox2, {96, 56, 33, 25}, QStringLiteral("\u2192")},
        {"Button3", w.Button3, w.GroupBox2, {56, 88, 33, 25}, QStringLiteral("\u2193")},
        {"Button4", w.Button4, w.GroupBox2, {16, 56, 33, 25}, QStringLiteral("\u2190")},
        {"Button5", w.Button5, w.GroupBox2, {56, 56, 33, 25}, none},
        {"GroupBox1", w.GroupBox1, window.Window.get(), {680, 656, 209, 217}, " Body part drawing order "},
        {"DrawOrder_ListBox", w.DrawOrder_ListBox, w.GroupBox1, {16, 24, 137, 177}, none},
        {"Button6", w.Button6, w.GroupBox1, {160, 144, 33, 25}, QStringLiteral("\u2191")},
        {"Button7", w.Button7, w.GroupBox1, {160, 176, 33, 25}, QStringLiteral("\u2193")},
        {"OpenProgamFolder_Button", w.OpenProgamFolder_Button, window.Window.get(), {680, 896, 161, 25},
         "Open program folder"},
        {"ExportTile_Button", w.ExportTile_Button, window.Window.get(), {848, 896, 161, 25}, "Export tile as bitmap"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        EXPECT_EQ(row.control->parentWidget(), row.parent);
        EXPECT_EQ(row.control->geometry(), row.geometry);
        if (auto* button = qobject_cast<QPushButton*>(row.control)) {
            EXPECT_EQ(button->text(), row.caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(row.control)) {
            EXPECT_EQ(group->title(), row.caption);
        }
    }

    QListWidget& list = *w.DrawOrder_ListBox;
    EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(list.palette().color(QPalette::Base).rgb() & 0xFFFFFF, 0xCCCCCCu);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    for (int row = 0; row < list.count(); ++row)
        EXPECT_EQ(list.visualItemRect(list.item(row)).top(), 16 * row) << row;
    EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 16);
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

TEST(StartUp, TabOrderBeginsInTheDrawingOrderGroup)
{
    ProgramFolderFixture folder;
    RunningWindow window(folder.Path());
    const MainWindow& w = *window;
    const QWidget* expected[] = {w.DrawOrder_ListBox, w.Button6, w.Button7, w.Button1, w.Button2, w.Button3,
                                 w.Button4, w.Button5, w.OpenProgamFolder_Button, w.ExportTile_Button};
    // The chain also holds controls that take no Tab (a list's scroll bars); Tab skips those.
    auto nextByTab = [](const QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(nextByTab(expected[i]), expected[i + 1]) << i;
}

// Whatever cannot be read, start-up runs to its end and says so once, every problem with its path.
TEST(StartUp, CompletesDespiteMissingFolderBrokenBitmapsAndBackground)
{
    ProgramFolderFixture folder;
    folder.RemovePartFolder(2);
    folder.AddVariants(1, {MakeImage(5, 7, 0x334455)});
    WriteBytes(folder.PartFolder(1) + "02 broken.bmp", "this is no bitmap");
    WriteBytes(folder.File("Background.bmp"), "BM");

    RunningWindow window(folder.Path());

    ASSERT_EQ(window.Reports.size(), 1u);
    const QString& report = window.Reports.front();
    EXPECT_TRUE(report.contains(folder.PartFolder(2))) << report.toStdString();
    EXPECT_TRUE(report.contains(folder.PartFolder(1) + "02 broken.bmp")) << report.toStdString();
    EXPECT_TRUE(report.contains(folder.File("Background.bmp"))) << report.toStdString();
    EXPECT_EQ(window->StartupProblems().size(), 3u);

    // The rest of start-up ran: the readable variant is there, the list is full, the tile composed.
    EXPECT_EQ(window->Parts.CellWidth[1], 7);
    EXPECT_EQ(window->DrawOrder_ListBox->count(), 11);
    EXPECT_TRUE(window->TileImage == Image(32, 32));
    EXPECT_TRUE(window->BackgroundImage.IsEmpty());
    // The missing part still has its empty picker, so the ones below keep their places.
    ASSERT_NE(window->PickerPanels[2], nullptr);
    EXPECT_EQ(window->PickerPanels[2]->height(), 24);
    EXPECT_EQ(window->PickerPanels[3]->y(), window->PickerPanels[2]->geometry().bottom() + 1 + 16);

    // Shown once only, however often the window is shown again.
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Reports.size(), 1u);
}

// The report as the artist sees it: one warning box over the open window.
TEST(StartUp, ProblemsAreShownInOneWarningBox)
{
    ProgramFolderFixture folder;
    folder.RemovePartFolder(5);
    folder.RemovePartFolder(6);

    std::vector<std::tuple<QMessageBox::Icon, QString, QString, bool>> boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.emplace_back(box->icon(), box->windowTitle(), box->text(), box->parentWidget()->isVisible());
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(5);

    MainWindowOptions options;
    options.ProgramFolder = folder.Path();
    MainWindow window(std::move(options));
    window.show();
    QTest::qWait(100);
    closer.stop();

    ASSERT_EQ(boxes.size(), 1u);
    const auto& [icon, title, text, ownerVisible] = boxes.front();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("Varnhold"));
    EXPECT_TRUE(text.contains(folder.PartFolder(5)) && text.contains(folder.PartFolder(6))) << text.toStdString();
    EXPECT_TRUE(ownerVisible);
}

} // namespace
} // namespace varnhold
