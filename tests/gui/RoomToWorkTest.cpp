#include "WindowFixture.h"

#include "support/PaletteFiles.h"
#include "views/PreviewView.h"
#include "window/PaletteChooser.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QWheelEvent>

#include <set>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::Control;
using testing::GimpPaletteOf;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::MenuTitled;
using testing::RunningWindow;
using testing::SettingsFixture;
using testing::WindowSetup;
using testing::WriteBytes;

// Twelve palettes of twelve colours for the skin ramp and for the head: either chooser is wider on
// one line than the pickers' column on any of the screens below.
struct CrowdedLibrary {
    CrowdedLibrary()
    {
        folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422), MakeImage(12, 12, 0x224488),
                                        MakeImage(12, 12, 0x228844), MakeImage(12, 12, 0x448822)});
        folder.AddVariants(Part::Torso, {MakeImage(20, 16, 0x664422)});
        QDir(folder.Path()).mkpath("Head/Palettes");
        QDir(folder.Path()).mkpath("Palettes/Skin");
        const auto twelve = [](Rgb start) {
            return GimpPaletteOf({start, start + 1, start + 2, start + 3, start + 4, start + 5, start + 6, start + 7,
                                  start + 8, start + 9, start + 10, start + 11});
        };
        WriteBytes(folder.File("Head/Palettes/Base.gpl"), twelve(0x884400));
        WriteBytes(folder.File("Palettes/Skin/Base.gpl"), twelve(0xEEBB00));
        for (int palette = 1; palette <= 12; ++palette) {
            WriteBytes(folder.File(QStringLiteral("Head/Palettes/Hue %1.gpl").arg(palette)), twelve(Rgb(palette) << 16));
            WriteBytes(folder.File(QStringLiteral("Palettes/Skin/Tone %1.gpl").arg(palette)), twelve(Rgb(palette) << 8));
        }
    }
    // The head's folder gets a file that cannot be read, and its line a problem mark beside the
    // palettes, as it does while an artist is saving into it.
    static void BreakAHead(const CrowdedLibrary& library, const MainWindow& window)
    {
        WriteBytes(library.folder.File("Head/Head broken.bmp"), QByteArray("BM not a bitmap at all"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.problemMark(Part::Head)->isVisible(); }, 30000));
    }
    LibraryFolderFixture folder;
};

// A control's place in the window's scrolling view.
QRect PlaceInView(const MainWindow& window, const QWidget* control)
{
    const auto* scroll = Control<QScrollArea>(window, "windowScroll");
    return QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
}

// The preview, the scenes and the controls each whole in the window's view and none over another.
void ExpectViewsAndControlsWholeAndApart(const MainWindow& window)
{
    const QRect view = Control<QScrollArea>(window, "windowScroll")->viewport()->rect();
    const char* const names[] = {"previewScroll", "sceneBox2x",    "sceneBox",        "positionGroup",
                                 "drawOrderGroup", "exportTileButton", "openLibraryFolderButton", "pickerColumn"};
    std::vector<QRect> places;
    for (const char* name : names) {
        const QWidget* control = Control(window, name);
        places.push_back(PlaceInView(window, control));
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_TRUE(view.contains(places.back())) << name << " at " << places.back().x() << "," << places.back().y()
                                                  << " " << places.back().width() << "×" << places.back().height();
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j])) << names[i] << " over " << names[j];
}

void ZoomIn(RunningWindow& window)
{
    QTest::keyClick(window.Window.get(), Qt::Key_Plus, Qt::ControlModifier);
}

struct Screen {
    const char* Name;
    QRect Area;
    // The zoom the tile opens at, the largest that fits the preview's square: the default window
    // on a large screen leaves it its 256 pixels; a window that fills a smaller screen, the
    // controls beside the views, gives it more.
    int FittedZoom;
};

// The screens the window must work on; a 2560×1440 screen at scale 2 gives the window 1280×720.
const Screen Screens[] = {
    {"1920x1080", QRect(0, 0, 1920, 1080), 8},
    {"1366x768", QRect(0, 0, 1366, 768), 13},
    {"1280x1024", QRect(0, 0, 1280, 1024), 12},
    {"2560x1440 at scale 2", QRect(0, 0, 1280, 720), 11},
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.Name;
}

class OnEveryScreen : public ::testing::TestWithParam<Screen> {};

TEST_P(OnEveryScreen, ViewsAndControlsAreWholeApartAndOnTheScreen)
{
    CrowdedLibrary library;
    WindowSetup setup;
    setup.ScreenArea = GetParam().Area;
    RunningWindow window(library.folder.Path(), setup);
    EXPECT_TRUE(setup.ScreenArea.contains(window->geometry()));
    ExpectViewsAndControlsWholeAndApart(*window);
    // Nothing of the window's own needs scrolling to be seen.
    const auto* scroll = Control<QScrollArea>(*window, "windowScroll");
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

// However far the artist zooms, in or out, no control moves: the window's size alone decides
// where each stands. Zooming in past what fits scrolls the preview.
TEST_P(OnEveryScreen, ZoomingMovesNoControl)
{
    CrowdedLibrary library;
    WindowSetup setup;
    setup.ScreenArea = GetParam().Area;
    RunningWindow window(library.folder.Path(), setup);
    const auto* preview = Control<PreviewView>(*window, "previewView");
    const auto* previewScroll = Control<QScrollArea>(*window, "previewScroll");
    const char* const names[] = {"previewScroll", "sceneBox2x",     "sceneBox",         "positionGroup",
                                 "drawOrderGroup", "exportTileButton", "openLibraryFolderButton", "pickerColumn"};
    const auto places = [&] {
        std::vector<QRect> shown;
        for (const char* name : names)
            shown.push_back(PlaceInView(*window, Control(*window, name)));
        return shown;
    };
    EXPECT_EQ(preview->zoom(), GetParam().FittedZoom);
    EXPECT_FALSE(previewScroll->horizontalScrollBar()->isVisible());
    EXPECT_EQ(previewScroll->width(), previewScroll->height());
    const std::vector<QRect> before = places();
    QAction* zoomIn = ActionIn(*window, "&View", "Zoom &in");
    QAction* zoomOut = ActionIn(*window, "&View", "Zoom &out");
    for (QAction* zoom : {zoomIn, zoomIn, zoomIn, zoomIn, zoomIn, zoomIn, zoomOut, zoomOut, zoomOut, zoomOut, zoomOut,
                          zoomOut, zoomOut, zoomOut}) {
        zoom->trigger();
        QCoreApplication::processEvents();
        SCOPED_TRACE(preview->zoom());
        EXPECT_EQ(places(), before);
        const bool scrolls = 32 * preview->zoom() > previewScroll->width();
        EXPECT_EQ(previewScroll->horizontalScrollBar()->isVisible(), scrolls);
        ExpectViewsAndControlsWholeAndApart(*window);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, OnEveryScreen, ::testing::ValuesIn(Screens),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The choosers wrap rather than reach past the column, and no mark stands over them.
TEST(PaletteChoosers, WrapOntoMoreRowsWithinTheColumnOnSmallScreens)
{
    for (const QRect area : {QRect(0, 0, 1366, 768), QRect(0, 0, 1280, 720)}) {
        SCOPED_TRACE(area.width());
        CrowdedLibrary library;
        WindowSetup setup;
        setup.ScreenArea = area;
        setup.QuietPeriod = std::chrono::milliseconds(50);
        RunningWindow window(library.folder.Path(), setup);
        CrowdedLibrary::BreakAHead(library, *window);
        if (::testing::Test::HasFatalFailure())
            return;
        QScrollArea* column = window->pickerColumn();
        for (PaletteChooser* chooser : {window->paletteChooser(Part::Head), window->rampChooser("Skin")}) {
            ASSERT_NE(chooser, nullptr);
            ASSERT_TRUE(chooser->isVisible());
            const QRect place(chooser->mapTo(column->viewport(), QPoint(0, 0)), chooser->size());
            EXPECT_LE(place.right(), column->viewport()->width() - 1);
            // Thirteen entries of 76 pixels do not fit one line here.
            EXPECT_GT(chooser->height(), 16);
            std::set<int> rows;
            for (int entry = 0; entry <= 12; ++entry) {
                const QRect rect = chooser->entryRect(entry);
                EXPECT_TRUE(chooser->rect().contains(rect)) << entry;
                rows.insert(rect.top());
                // Clickable where it is drawn.
                QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, rect.center());
                EXPECT_EQ(chooser->chosen(), entry == 0 ? QString() : (chooser == window->rampChooser("Skin")
                                                                           ? QStringLiteral("Tone %1").arg(entry)
                                                                           : QStringLiteral("Hue %1").arg(entry)));
            }
            EXPECT_GE(rows.size(), 2u);
        }
        const QWidget* mark = window->problemMark(Part::Head);
        const QRect markPlace(mark->mapTo(column->viewport(), QPoint(0, 0)), mark->size());
        const QWidget* head = window->paletteChooser(Part::Head);
        EXPECT_FALSE(markPlace.intersects(QRect(head->mapTo(column->viewport(), QPoint(0, 0)), head->size())));
        // The picker below the wrapped line stands clear of it.
        EXPECT_GT(window->pickerPanel(Part::Head)->y(), head->geometry().bottom());
    }
}

// Each picker panel is exactly as high as its magnified strip and frame, and the scroll bar when
// its strip is wider than it.
void ExpectNoEmptyBandUnderTheCells(const MainWindow& window, int zoom)
{
    for (Part part : {Part::Head, Part::Torso}) {
        SCOPED_TRACE(PartNames[part]);
        QScrollArea* panel = window.pickerPanel(part);
        const VariantPicker* picker = window.picker(part);
        const Strip& strip = window.document().library().strips()[part];
        EXPECT_EQ(picker->height(), zoom * strip.Pixels.Height());
        // Each cell as wide as its own variant, at the zoom.
        EXPECT_EQ(picker->cellRect(1).width(), zoom * (strip.VariantWidths[1] + 2));
        const int scrollBar = panel->horizontalScrollBar()->isVisible() ? panel->horizontalScrollBar()->height() : 0;
        EXPECT_EQ(panel->height(), picker->height() + 2 * panel->frameWidth() + scrollBar);
        EXPECT_EQ(panel->viewport()->height(), picker->height());
    }
}

TEST(PickerSize, TwoThreeOrFourTimesFromTheMenuOrTheWheelAndRememberedBetweenRuns)
{
    CrowdedLibrary library;
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    {
        RunningWindow window(library.folder.Path(), setup);
        QMenu* sizes = window->findChild<QMenu*>("pickerSizeMenu");
        ASSERT_NE(sizes, nullptr);
        QStringList entries;
        for (QAction* entry : sizes->actions())
            entries << entry->text() + (entry->isChecked() ? "*" : "");
        EXPECT_EQ(entries, QStringList({"&2×*", "&3×", "&4×"}));
        ExpectNoEmptyBandUnderTheCells(*window, 2);

        sizes->actions().at(1)->trigger();
        EXPECT_TRUE(sizes->actions().at(1)->isChecked());
        ExpectNoEmptyBandUnderTheCells(*window, 3);
        // A click picks the cell under the mouse at the new size, cells three times their width.
        const int cellWidth = window->document().library().strips()[Part::Head].CellWidth;
        ASSERT_GE(cellWidth, 12);
        QTest::mouseClick(window->picker(Part::Head), Qt::LeftButton, Qt::NoModifier, QPoint(3 * cellWidth * 2 + 2, 5));
        EXPECT_EQ(window->picker(Part::Head)->picked(), 2);

        // Ctrl with the wheel over a picker, or anywhere over the column: one size a notch,
        // never beyond 2× or 4×.
        const auto turn = [&](QWidget* over, int delta) {
            QWheelEvent wheel(QPointF(4, 4), over->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(over, &wheel);
        };
        turn(window->picker(Part::Head), 120);
        EXPECT_TRUE(sizes->actions().at(2)->isChecked());
        ExpectNoEmptyBandUnderTheCells(*window, 4);
        turn(window->picker(Part::Torso), 120);
        EXPECT_EQ(window->picker(Part::Head)->zoom(), 4);
        turn(window->pickerColumn()->viewport(), -120);
        EXPECT_EQ(window->picker(Part::Head)->zoom(), 3);
        // Half notches add up to one.
        turn(window->picker(Part::Head), -60);
        EXPECT_EQ(window->picker(Part::Head)->zoom(), 3);
        turn(window->picker(Part::Head), -60);
        EXPECT_EQ(window->picker(Part::Head)->zoom(), 2);
        turn(window->picker(Part::Head), -120);
        EXPECT_EQ(window->picker(Part::Head)->zoom(), 2);
        EXPECT_TRUE(sizes->actions().at(0)->isChecked());
        sizes->actions().at(2)->trigger();
        window->close();
    }
    RunningWindow again(library.folder.Path(), setup);
    EXPECT_EQ(again->picker(Part::Head)->zoom(), 4);
    EXPECT_EQ(again->picker(Part::Torso)->height(), 4 * again->document().library().strips()[Part::Torso].Pixels.Height());
    EXPECT_TRUE(again->findChild<QMenu*>("pickerSizeMenu")->actions().at(2)->isChecked());
}

TEST(PreviewMenu, EveryCommandGroupedInTheMenuBarsMenus)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(12, 12, 0x884422)});
    RunningWindow window(folder.Path());
    auto* preview = Control<PreviewView>(*window, "previewView");
    EXPECT_EQ(preview->contextMenuPolicy(), Qt::CustomContextMenu);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), preview->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(preview, &click);
    auto* menu = window->findChild<QMenu*>("previewMenu");
    ASSERT_NE(menu, nullptr);

    QStringList titles;
    std::set<QAction*> reached;
    for (QAction* entry : menu->actions()) {
        ASSERT_NE(entry->menu(), nullptr) << entry->text().toStdString();
        titles << entry->text();
        for (QAction* command : entry->menu()->actions())
            reached.insert(command);
    }
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Part", "&Library", "&View", "&Help"}));
    int commands = 0;
    for (QAction* command : window->commands()) {
        if (command->isSeparator())
            continue;
        ++commands;
        EXPECT_TRUE(reached.count(command)) << command->text().toStdString();
    }
    EXPECT_GE(commands, 30);
    menu->close();
}

TEST(HelpWindow, FitsASmallScreenAndScrolls)
{
    LibraryFolderFixture folder;
    WindowSetup setup;
    setup.ScreenArea = QRect(0, 0, 1366, 768);
    RunningWindow window(folder.Path(), setup);
    QTest::keyClick(window.Window.get(), Qt::Key_F1);
    auto* help = window->findChild<QDialog*>("shortcutsWindow");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QCoreApplication::processEvents();
    EXPECT_LE(help->height(), 768 - 48);
    EXPECT_TRUE(setup.ScreenArea.contains(help->geometry()));
    auto* scroll = help->findChild<QScrollArea*>("shortcutsScroll");
    ASSERT_NE(scroll, nullptr);
    auto* table = help->findChild<QLabel*>("shortcutsTable");
    // Taller than the window, so it scrolls down; as wide as it needs, so no column is cut off.
    EXPECT_GT(table->height(), scroll->viewport()->height());
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(table->width(), table->sizeHint().width());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_EQ(table->mapTo(scroll->viewport(), QPoint(0, table->height())).y(), scroll->viewport()->height());
}

} // namespace
} // namespace varnhold
