#include "WindowFixture.h"

#include "platform/core/Error.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::ListRows;
using testing::MakeImage;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;
using testing::WriteBytes;

TEST(StartUp, CaptionListAndTileAfterAnOrdinaryStart)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 4, 0x112233)});
    RunningWindow window(folder.Path());

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Varnhold- Release 1 (12-May-2020)"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Varnhold"));
    EXPECT_EQ(window->document().library().libraryFolder(), folder.Path());
    EXPECT_EQ(ListRows(*window), QStringList({"Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right",
                                              "Cloak front left", "Cloak front right", "Item left", "Item right",
                                              "Head"}));
    EXPECT_EQ(SelectedRowText(*window), QString());
    EXPECT_TRUE(window->document().character().tile() == Image(32, 32));
    EXPECT_EQ(window->focusWidget(), DrawOrderListOf(*window));
    EXPECT_TRUE(window.Reports.empty());
}

TEST(StartUp, ProgramFolderGetsExactlyOneSeparator)
{
    LibraryFolderFixture folder;
    QString withoutSeparator = folder.Path();
    withoutSeparator.chop(1);
    for (const QString& given : {withoutSeparator, folder.Path()}) {
        RunningWindow window(given);
        EXPECT_EQ(window->document().library().libraryFolder(), folder.Path());
    }
}

// Every fixed control against the window's layout table.
TEST(StartUp, FixedControlsStandWhereTheLayoutPutsThem)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const MainWindow& w = *window;

    // The client area keeps its size between the menu bar and the status bar; the window can be
    // resized and maximised.
    EXPECT_EQ(w.size(), QSize(1028, 957 + w.menuBar()->height() + w.statusBar()->height()));
    EXPECT_LT(w.minimumSizeHint().width(), 1028);
    EXPECT_LT(w.minimumSizeHint().height(), 957);
    EXPECT_GT(w.maximumSize().width(), 1028);
    EXPECT_GT(w.maximumSize().height(), 957 + w.menuBar()->height() + w.statusBar()->height());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0xAAAAAAu);

    // The layout: where each control stands within its group or the window's client area.
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
        QString caption;
    } rows[] = {
        {"previewScroll", "content", {680, 16, 256, 256}, {}},
        // The preview fills the place it scrolls in, unscrolled.
        {"previewView", "qt_scrollarea_viewport", {0, 0, 256, 256}, {}},
        // Each scene in a frame one pixel wide, over a caption 16 pixels high.
        {"sceneBox2x", "content", {680, 288, 194, 210}, {}},
        {"sceneFrame2x", "sceneBox2x", {0, 0, 194, 194}, {}},
        {"sceneView2x", "sceneFrame2x", {1, 1, 192, 192}, {}},
        {"sceneCaption2x", "sceneBox2x", {0, 194, 194, 16}, QStringLiteral("2\u00D7")},
        {"sceneBox", "content", {886, 288, 98, 114}, {}},
        {"sceneFrame", "sceneBox", {0, 0, 98, 98}, {}},
        {"sceneView", "sceneFrame", {1, 1, 96, 96}, {}},
        {"sceneCaption", "sceneBox", {0, 98, 98, 16}, QStringLiteral("1\u00D7")},
        {"positionGroup", "content", {680, 522, 145, 129}, " Body part position"},
        {"nudgeUpButton", "positionGroup", {56, 24, 33, 25}, QStringLiteral("\u2191")},
        {"nudgeRightButton", "positionGroup", {96, 56, 33, 25}, QStringLiteral("\u2192")},
        {"nudgeDownButton", "positionGroup", {56, 88, 33, 25}, QStringLiteral("\u2193")},
        {"nudgeLeftButton", "positionGroup", {16, 56, 33, 25}, QStringLiteral("\u2190")},
        {"resetPositionButton", "positionGroup", {56, 56, 33, 25}, {}},
        {"drawOrderGroup", "content", {680, 674, 209, 217}, " Body part drawing order "},
        {"drawOrderList", "drawOrderGroup", {16, 24, 137, 177}, {}},
        {"moveBackButton", "drawOrderGroup", {160, 144, 33, 25}, QStringLiteral("\u2191")},
        {"moveForwardButton", "drawOrderGroup", {160, 176, 33, 25}, QStringLiteral("\u2193")},
        {"openLibraryFolderButton", "content", {680, 914, 161, 25}, "Open program folder"},
        {"exportTileButton", "content", {848, 914, 161, 25}, "Export tile as bitmap"},
    };
    QWidget* content = Control(w, "content");
    // The client area shows right below the menu bar, unscrolled.
    EXPECT_EQ(content->mapTo(&w, QPoint(0, 0)), QPoint(0, w.menuBar()->height()));
    EXPECT_EQ(content->size(), QSize(1028, 957));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* control = Control(w, row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_TRUE(control->isVisible());
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), row.caption);
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(group->title(), row.caption);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), row.caption);
        }
    }

    DrawOrderList& list = *DrawOrderListOf(w);
    EXPECT_EQ(list.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(list.palette().color(QPalette::Base).rgb() & 0xFFFFFF, 0xCCCCCCu);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    for (int row = 0; row < list.model()->rowCount(); ++row)
        EXPECT_EQ(list.visualRect(list.model()->index(row, 0)).top(), 16 * row) << row;
    EXPECT_EQ(list.visualRect(list.model()->index(0, 0)).height(), 16);
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

TEST(StartUp, TabOrderBeginsInTheDrawingOrderGroup)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const MainWindow& w = *window;
    const char* names[] = {"drawOrderList",  "moveBackButton",   "moveForwardButton", "nudgeUpButton",
                           "nudgeRightButton", "nudgeDownButton", "nudgeLeftButton",   "resetPositionButton",
                           "openLibraryFolderButton", "exportTileButton"};
    std::vector<QWidget*> expected;
    for (const char* name : names)
        expected.push_back(Control(w, name));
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
    LibraryFolderFixture folder;
    folder.RemovePartFolder(Part::Torso);
    folder.AddVariants(Part::Head, {MakeImage(5, 7, 0x334455)});
    WriteBytes(folder.PartFolder(Part::Head) + "02 broken.bmp", "this is no bitmap");
    WriteBytes(folder.File("Background.bmp"), "BM");

    RunningWindow window(folder.Path());

    ASSERT_EQ(window.Reports.size(), 1u);
    const QString& report = window.Reports.front();
    EXPECT_TRUE(report.contains(folder.PartFolder(Part::Torso))) << report.toStdString();
    EXPECT_TRUE(report.contains(folder.PartFolder(Part::Head) + "02 broken.bmp")) << report.toStdString();
    EXPECT_TRUE(report.contains(folder.File("Background.bmp"))) << report.toStdString();
    EXPECT_EQ(window->document().library().startupProblems().size(), 3u);

    // The rest of start-up ran: the readable variant is there, the list is full, the tile composed.
    EXPECT_EQ(window->document().library().strips()[Part::Head].CellWidth, 7);
    EXPECT_EQ(DrawOrderListOf(*window)->model()->rowCount(), 11);
    EXPECT_TRUE(window->document().character().tile() == Image(32, 32));
    EXPECT_TRUE(window->document().library().sceneBackground().IsEmpty());
    // The missing part still has its empty picker, so the ones below keep their places.
    ASSERT_NE(window->pickerPanel(Part::Torso), nullptr);
    EXPECT_EQ(window->pickerPanel(Part::Torso)->height(), 24);
    EXPECT_EQ(window->pickerPanel(Part::ArmLeft)->y(), window->pickerPanel(Part::Torso)->geometry().bottom() + 1 + 16);

    // Shown once only, however often the window is shown again.
    window->hide();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Reports.size(), 1u);
}

// The report as the artist sees it: one warning box over the open window.
TEST(StartUp, ProblemsAreShownInOneWarningBox)
{
    LibraryFolderFixture folder;
    folder.RemovePartFolder(Part::Legs);
    folder.RemovePartFolder(Part::Robe);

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
    options.LibraryFolder = folder.Path();
    MainWindow window(std::move(options));
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.empty() && !QApplication::activeModalWidget(); }, 10000));
    closer.stop();

    ASSERT_EQ(boxes.size(), 1u);
    const auto& [icon, title, text, ownerVisible] = boxes.front();
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(title, QStringLiteral("Varnhold"));
    EXPECT_TRUE(text.contains(folder.PartFolder(Part::Legs)) && text.contains(folder.PartFolder(Part::Robe))) << text.toStdString();
    EXPECT_TRUE(ownerVisible);
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

// On a screen smaller than the window (a 1366×768 laptop, a 1280×720 one, any screen at twice the
// scale) the window opens within it, wider, with the controls beside the views instead of below
// them, so that pickers, views, nudge pad and drawing order all show without scrolling; only on the
// smallest screen does the content scroll. On a larger screen nothing changes.
TEST(StartUp, OnASmallScreenTheWindowFitsWithTheControlsBesideTheViews)
{
    const struct {
        QRect area;
        // The window's size; 0 for the height of the content at its default size and the bars.
        QSize window;
        bool besideTheViews;
        bool scrolls;
        // The least width the pickers' column gets: beside the views, what the preview's square
        // leaves them (at least 480 pixels).
        int pickers;
    } screens[] = {
        {{0, 0, 1920, 1080}, {1028, 0}, false, false, 668},
        {{0, 0, 1366, 740}, {1350, 692}, true, false, 577},
        {{0, 0, 1280, 690}, {1264, 642}, true, false, 541},
        {{0, 0, 960, 540}, {944, 492}, true, true, 240},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.area.width()) + "×" + std::to_string(screen.area.height()));
        testing::LibraryFolderFixture folder;
        testing::RunningWindow window(folder.Path(), screen.area);
        const int bars = window->menuBar()->height() + window->statusBar()->height();
        EXPECT_EQ(window->size(), screen.window.height() > 0 ? screen.window : QSize(1028, 957 + bars));
        EXPECT_TRUE(screen.area.contains(window->geometry()));
        auto* scroll = Control<QScrollArea>(*window, "windowScroll");
        EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), screen.scrolls);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        // The nudge pad stands level with the preview, right of the views, or below them.
        QWidget* preview = Control(*window, "previewScroll");
        QWidget* pad = Control(*window, "positionGroup");
        EXPECT_EQ(pad->y() == preview->y(), screen.besideTheViews);
        EXPECT_EQ(pad->x() > Control(*window, "sceneBox")->geometry().right(), screen.besideTheViews);
        // The drawing order shows whole unless the content scrolls; the export button can always
        // be brought into view and pressed.
        const auto shown = [&](QWidget* control) {
            return scroll->viewport()->rect().contains(
                QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size()));
        };
        if (!screen.scrolls) {
            EXPECT_TRUE(shown(Control(*window, "drawOrderGroup")));
        }
        QPushButton* exportButton = Button(*window, "exportTileButton");
        scroll->ensureWidgetVisible(exportButton, 0, 0);
        EXPECT_TRUE(shown(exportButton));
        EXPECT_GE(window->pickerColumn()->width(), screen.pickers);
    }
}

// The window as the program starts it, built while the library is read on another thread, ends
// as one built on a library read first: the same pickers, tile and marks, the start-up problems
// reported once the library is read, and the composition given at start opened on it, so that no
// pick it names shows as missing for a moment.
TEST(StartUp, AWindowBuiltWhileTheLibraryIsReadEndsAsOneBuiltOnItReadFirst)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(5, 3, 0x2244AA)});
    folder.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
    WriteBytes(folder.PartFolder(Part::Legs) + "01.bmp", "BM broken");
    testing::TempFolder elsewhere;
    const QString knight = elsewhere.File("knight.varnhold");
    WriteBytes(knight, R"({"format": "varnhold-composition", "version": 1, "parts": {
        "Head": {"variant": "02.bmp", "offset": [1, 0]}, "Torso": {"variant": "01.bmp", "offset": [0, 2]},
        "Robe": {"variant": "gone.bmp", "offset": [0, 0]}}})");

    struct Start {
        std::vector<QString> Reports;
        std::vector<QString> Notices;
        // Whether the head's variants were there when the start was reported.
        std::vector<bool> HeadReadWhenReported;
        std::unique_ptr<MainWindow> Window;
    };
    const auto start = [&](bool whileBuilding) {
        auto begun = std::make_unique<Start>();
        Start* started = begun.get();
        MainWindowOptions options;
        options.LibraryFolder = folder.Path();
        options.CompositionFile = knight;
        options.SettingsFile = elsewhere.File(whileBuilding ? "while.conf" : "first.conf");
        options.ReadLibraryWhileBuilding = whileBuilding;
        options.ReportStartupProblems = [started](QWidget*, const QString& summary, const QString&) {
            started->Reports.push_back(summary);
            started->HeadReadWhenReported.push_back(started->Window->document().library().strips()[Part::Head].CellWidth > 0);
        };
        options.ShowNotice = [started](QWidget*, const QString& summary, const QString&) {
            started->Notices.push_back(summary);
        };
        begun->Window = std::make_unique<MainWindow>(std::move(options));
        begun->Window->show();
        // The report, then the composition opened, which tells of the pick the library lacks.
        EXPECT_TRUE(QTest::qWaitFor([started] { return !started->Notices.empty(); }, 10000));
        return begun;
    };
    const std::unique_ptr<Start> first = start(false);
    const std::unique_ptr<Start> whileBuilding = start(true);

    ASSERT_EQ(whileBuilding->Reports.size(), 1u);
    EXPECT_EQ(whileBuilding->Reports, first->Reports);
    EXPECT_TRUE(whileBuilding->Reports[0].contains("01.bmp")) << whileBuilding->Reports[0].toStdString();
    EXPECT_EQ(whileBuilding->HeadReadWhenReported, std::vector<bool>{true});
    // Only the pick whose file is not there is missing: none of those read meanwhile.
    ASSERT_EQ(whileBuilding->Notices.size(), 1u);
    EXPECT_EQ(whileBuilding->Notices, first->Notices);
    EXPECT_TRUE(whileBuilding->Notices[0].contains("Robe: gone.bmp")) << whileBuilding->Notices[0].toStdString();
    EXPECT_FALSE(whileBuilding->Notices[0].contains("Head")) << whileBuilding->Notices[0].toStdString();
    const MainWindow& built = *whileBuilding->Window;
    EXPECT_EQ(built.document().character().filePath(), knight);
    EXPECT_FALSE(built.document().character().isModified());
    EXPECT_EQ(built.document().character().composition(), first->Window->document().character().composition());
    EXPECT_TRUE(built.document().character().tile() == first->Window->document().character().tile());
    // The second head, 5×3 in blue, and the torso, 10×6 in green, are drawn whole.
    const auto pixelsOf = [&](std::uint32_t colour) {
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                count += (built.document().character().tile().Pixel(x, y) & 0xFFFFFF) == colour;
        return count;
    };
    EXPECT_EQ(pixelsOf(0x2244AA), 5 * 3);
    EXPECT_EQ(pixelsOf(0x22AA55), 10 * 6);
    for (Part part : {Part::Head, Part::Torso, Part::Robe}) {
        EXPECT_TRUE(built.picker(part)->grab().toImage() == first->Window->picker(part)->grab().toImage())
            << PartName(part).toStdString();
        EXPECT_EQ(built.missingMark(part)->isVisibleTo(&built), part == Part::Robe) << PartName(part).toStdString();
    }
}

// Closing the window before the library is read leaves the reading to end on its own.
TEST(StartUp, AWindowClosedWhileTheLibraryIsReadEndsCleanly)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    for (int round = 0; round < 3; ++round) {
        MainWindowOptions options;
        options.LibraryFolder = folder.Path();
        testing::TempFolder settings;
        options.SettingsFile = settings.File("varnhold.conf");
        options.ReadLibraryWhileBuilding = true;
        auto window = std::make_unique<MainWindow>(std::move(options));
        window->show();
        window->close();
        window.reset();
        QCoreApplication::processEvents();
    }
    RunningWindow after(folder.Path());
    EXPECT_GT(after->document().library().strips()[Part::Head].CellWidth, 0);
}

} // namespace
} // namespace varnhold
