#include "WindowFixture.h"

#include "views/PreviewView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::Control;
using testing::Grab;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::PixelAt;
using testing::RunningWindow;
using testing::SettingsFixture;
using testing::WindowSetup;

constexpr Rgb Black = 0x000000;
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Yellow = 0xFFD400;
constexpr Rgb Red = 0xFF0000;
constexpr Rgb Ink = 0x336699;

QAction* ViewAction(const MainWindow& window, const QString& text)
{
    return ActionIn(window, QStringLiteral("&View"), text);
}

PreviewView* PreviewOf(const MainWindow& window)
{
    return Control<PreviewView>(window, "previewView");
}

// The keys go where the artist's focus is when the window opens: the drawing-order list.
void Key(RunningWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.Window.get(), key, modifiers);
}

// The preview's place in the window.
QRect PreviewPlace(const MainWindow& window)
{
    const PreviewView* preview = PreviewOf(window);
    return QRect(preview->mapTo(&window, QPoint(0, 0)), preview->size());
}

// The preview, the scenes and the controls each whole in the window's view, none over another.
void ExpectAllInViewAndApart(const MainWindow& window)
{
    const auto* scroll = Control<QScrollArea>(window, "windowScroll");
    const char* const names[] = {"previewView",   "sceneView2x",      "sceneView",
                                 "positionGroup", "drawOrderGroup",   "openLibraryFolderButton",
                                 "exportTileButton", "pickerColumn"};
    std::vector<QRect> places;
    for (const char* name : names) {
        const QWidget* control = Control(window, name);
        places.emplace_back(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(places.back())) << name;
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j])) << names[i] << " over " << names[j];
}

TEST(ViewMenu, TheDefaultWindowShowsThePreviewAsBefore)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const PreviewView* preview = PreviewOf(*window);
    EXPECT_EQ(preview->size(), QSize(256, 256));
    EXPECT_EQ(preview->zoom(), 8);
    EXPECT_EQ(preview->tileArea(), QRect(0, 0, 256, 256));
    // The default window has no room for more: zooming in waits for a larger window.
    EXPECT_FALSE(ViewAction(*window, "Zoom &in")->isEnabled());
    EXPECT_TRUE(ViewAction(*window, "Zoom &out")->isEnabled());
    EXPECT_FALSE(ViewAction(*window, "Pixel &grid")->isChecked());
    EXPECT_FALSE(ViewAction(*window, "Show where part &lands")->isChecked());
    EXPECT_FALSE(preview->gridShown());
    EXPECT_FALSE(preview->pieceOutlined());
    ExpectAllInViewAndApart(*window);
}

TEST(ViewMenu, ALargerWindowLetsThePreviewGrowWithTheZoom)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const PreviewView* preview = PreviewOf(*window);
    const QRect defaultPlace = PreviewPlace(*window);
    const QSize defaultSize = window->size();
    const int pickerWidth = window->pickerColumn()->width();

    // As a maximised window on a 1920×1080 screen.
    window->resize(1920, 1040);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ViewAction(*window, "Zoom &in")->isEnabled());
    Key(window, Qt::Key_Equal);
    EXPECT_EQ(preview->zoom(), 9);
    std::vector<int> zooms{preview->zoom()};
    for (int step = 0; step < 100 && ViewAction(*window, "Zoom &in")->isEnabled(); ++step) {
        Key(window, Qt::Key_Plus);
        zooms.push_back(preview->zoom());
    }
    // Whole steps, one at a time, up to a preview of at least 640 pixels on such a screen.
    for (std::size_t i = 1; i < zooms.size(); ++i)
        EXPECT_EQ(zooms[i], zooms[i - 1] + 1);
    const int largest = preview->zoom();
    EXPECT_GE(largest, 20);
    EXPECT_EQ(preview->size(), QSize(32 * largest, 32 * largest));
    EXPECT_EQ(preview->tileArea(), QRect(0, 0, 32 * largest, 32 * largest));
    // All of it in the window, nothing scrolled, and the pickers as wide as they were.
    QCoreApplication::processEvents();
    const auto* scroll = Control<QScrollArea>(*window, "windowScroll");
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const QRect inViewport(preview->mapTo(scroll->viewport(), QPoint(0, 0)), preview->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport))
        << inViewport.x() << "," << inViewport.y() << " " << scroll->viewport()->width() << "×"
        << scroll->viewport()->height();
    EXPECT_GE(window->pickerColumn()->width(), pickerWidth);
    ExpectAllInViewAndApart(*window);
    Key(window, Qt::Key_Plus);
    EXPECT_EQ(preview->zoom(), largest);

    Key(window, Qt::Key_Minus);
    EXPECT_EQ(preview->zoom(), largest - 1);
    EXPECT_TRUE(ViewAction(*window, "Zoom &in")->isEnabled());
    Key(window, Qt::Key_0);
    EXPECT_EQ(preview->zoom(), 8);
    EXPECT_EQ(preview->size(), QSize(256, 256));

    // Ctrl with the wheel over the preview.
    QWheelEvent turn(QPointF(10, 10), PreviewOf(*window)->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(PreviewOf(*window), &turn);
    EXPECT_EQ(preview->zoom(), 10);

    // Down to 4×: the tile stands in the middle of the default preview, and Zoom out can do no more.
    for (int step = 0; step < 6; ++step)
        Key(window, Qt::Key_Minus);
    EXPECT_EQ(preview->zoom(), 4);
    EXPECT_FALSE(ViewAction(*window, "Zoom &out")->isEnabled());
    EXPECT_EQ(preview->size(), QSize(256, 256));
    EXPECT_EQ(preview->tileArea(), QRect(64, 64, 128, 128));

    // Zoomed in and the window made small again: the preview is as it was in the default window.
    for (int step = 0; step < 30; ++step)
        Key(window, Qt::Key_Plus);
    window->resize(defaultSize);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->zoom(), 8);
    EXPECT_EQ(PreviewPlace(*window), defaultPlace);
    ExpectAllInViewAndApart(*window);
    EXPECT_FALSE(ViewAction(*window, "Zoom &in")->isEnabled());
}

// The pixel at x across the preview's row y, from a fresh grab.
Rgb PreviewPixel(const MainWindow& window, int x, int y)
{
    return PixelAt(Grab(PreviewOf(window)), x, y);
}

TEST(ViewMenu, ThePixelGridIsOffAtFirstAndRememberedBetweenRuns)
{
    LibraryFolderFixture folder;
    // A head of one colour across the tile's top rows: a grid line shows across it.
    folder.AddVariants(Part::Head, {MakeImage(32, 6, Ink)});
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    {
        RunningWindow window(folder.Path(), setup);
        PickVariant(*window, Part::Head, 1);
        // The line between the first two tile pixels is screen column 8.
        EXPECT_EQ(PreviewPixel(*window, 8, 20), Ink);
        Key(window, Qt::Key_G);
        EXPECT_TRUE(ViewAction(*window, "Pixel &grid")->isChecked());
        const Rgb a = PreviewPixel(*window, 8, 20);
        const Rgb b = PreviewPixel(*window, 8, 21);
        EXPECT_TRUE((a == Black && b == White) || (a == White && b == Black)) << std::hex << a << " " << b;
    }
    {
        RunningWindow window(folder.Path(), setup);
        EXPECT_TRUE(ViewAction(*window, "Pixel &grid")->isChecked());
        EXPECT_TRUE(PreviewOf(*window)->gridShown());
        Key(window, Qt::Key_G);
    }
    RunningWindow window(folder.Path(), setup);
    EXPECT_FALSE(ViewAction(*window, "Pixel &grid")->isChecked());
    EXPECT_FALSE(PreviewOf(*window)->gridShown());
}

TEST(ViewMenu, WhereThePartLandsAndWhatIsCutOffIsToldOnce)
{
    LibraryFolderFixture folder;
    // A 64×64 sword in "Item left", whose place is (1, 0): it reaches 33 past the right edge and
    // 32 past the bottom.
    folder.AddVariants(Part::ItemLeft, {MakeImage(64, 64, Ink)});
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    RunningWindow window(folder.Path(), WindowSetup{.AnswersFileDialogs = true});
    QStatusBar* status = window->statusBar();

    PickVariant(*window, Part::ItemLeft, 1);
    EXPECT_EQ(status->currentMessage(), "Item left is cut off: 33 pixels on the right, 32 at the bottom");
    // Without the overlay, the sword's own colour up to the tile's edge.
    EXPECT_EQ(PreviewPixel(*window, 254, 100), Ink);
    EXPECT_EQ(PreviewPixel(*window, 8, 100), Ink);

    Key(window, Qt::Key_L);
    ASSERT_TRUE(ViewAction(*window, "Show where part &lands")->isChecked());
    // The cut along the right edge, the outline along the piece's left edge at tile column 1.
    EXPECT_EQ(PreviewPixel(*window, 254, 100), Red);
    const Rgb outline = PreviewPixel(*window, 8, 100);
    EXPECT_TRUE(outline == Yellow || outline == Black) << std::hex << outline;
    EXPECT_EQ(PreviewPixel(*window, 4, 100), 0xFFFFFF);

    // Another pick leaves the sword as it was cut: nothing more is said.
    status->clearMessage();
    PickVariant(*window, Part::Head, 1);
    EXPECT_EQ(status->currentMessage(), "");
    // The head is selected now: no red along the edge where the sword is cut.
    EXPECT_EQ(PreviewPixel(*window, 254, 100), Ink);

    // A nudge that changes the cut is told.
    PickVariant(*window, Part::ItemLeft, 1);
    SCOPED_TRACE("the sword nudged right");
    Key(window, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(status->currentMessage(), "Item left is cut off: 34 pixels on the right, 32 at the bottom");

    Key(window, Qt::Key_L);
    EXPECT_EQ(PreviewPixel(*window, 254, 100), Ink);

    // Opening a character whose sword is cut says both, the one not hiding the other.
    const QString sword = folder.File("sword.varnhold");
    window->document().save(sword);
    PickVariant(*window, Part::ItemLeft, 0);
    window.FileAnswers = {sword};
    Key(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(status->currentMessage(),
              "Opened sword.varnhold. Item left is cut off: 34 pixels on the right, 32 at the bottom");
}

} // namespace
} // namespace varnhold
