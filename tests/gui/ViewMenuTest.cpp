#include "WindowFixture.h"

#include <QSettings>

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

// The preview's place in the window: where it shows, scrolled or not.
QRect PreviewPlace(const MainWindow& window)
{
    const QWidget* shown = Control(window, "previewScroll");
    return QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size());
}

// The preview, the scenes and the controls each whole in the window's view, none over another.
void ExpectAllInViewAndApart(const MainWindow& window)
{
    const auto* scroll = Control<QScrollArea>(window, "windowScroll");
    const char* const names[] = {"previewScroll", "sceneView2x",      "sceneView",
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
    // The default window has no room for a larger preview: zooming in scrolls it.
    EXPECT_TRUE(ViewAction(*window, "Zoom &in")->isEnabled());
    EXPECT_TRUE(ViewAction(*window, "Zoom &out")->isEnabled());
    EXPECT_FALSE(ViewAction(*window, "Pixel &grid")->isChecked());
    EXPECT_FALSE(ViewAction(*window, "Show where part &lands")->isChecked());
    EXPECT_FALSE(ViewAction(*window, "&Checkerboard behind transparency")->isChecked());
    EXPECT_FALSE(preview->gridShown());
    EXPECT_FALSE(preview->checkerboardShown());
    EXPECT_FALSE(preview->pieceOutlined());
    ExpectAllInViewAndApart(*window);
}

// A larger window gives the preview a larger square, which the tile fills at the largest whole
// zoom that fits; the zoom keys step evenly through the zooms and move nothing; Actual size is 8×.
TEST(ViewMenu, ALargerWindowFitsTheTileLargerAndZoomingMovesNothing)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    const PreviewView* preview = PreviewOf(*window);
    const QSize defaultSize = window->size();
    const QRect defaultPlace = PreviewPlace(*window);

    // As a maximised window on a 1920×1080 screen: the preview's square is what the pickers' 480
    // pixels, the controls beside it and the scenes below it leave, 737 pixels, where the tile
    // fits at 23×.
    window->resize(1920, 1040);
    QCoreApplication::processEvents();
    const auto* previewScroll = Control<QScrollArea>(*window, "previewScroll");
    EXPECT_EQ(previewScroll->size(), QSize(737, 737));
    EXPECT_EQ(preview->zoom(), 23);
    EXPECT_FALSE(previewScroll->horizontalScrollBar()->isVisible());
    const QRect fittedPlace = PreviewPlace(*window);
    ExpectAllInViewAndApart(*window);

    const auto fits = [&] { return !previewScroll->horizontalScrollBar()->isVisible(); };
    std::vector<int> zooms{preview->zoom()};
    for (int step = 0; step < 10 && ViewAction(*window, "Zoom &in")->isEnabled(); ++step) {
        Key(window, Qt::Key_Plus);
        QCoreApplication::processEvents();
        zooms.push_back(preview->zoom());
        EXPECT_EQ(PreviewPlace(*window), fittedPlace);
    }
    EXPECT_EQ(zooms, std::vector<int>({23, 24, 32}));
    EXPECT_FALSE(fits());
    EXPECT_EQ(preview->size(), QSize(1024, 1024));
    for (int step = 0; step < 10 && ViewAction(*window, "Zoom &out")->isEnabled(); ++step) {
        Key(window, Qt::Key_Minus);
        QCoreApplication::processEvents();
        zooms.push_back(preview->zoom());
        EXPECT_EQ(PreviewPlace(*window), fittedPlace);
    }
    EXPECT_EQ(zooms, std::vector<int>({23, 24, 32, 24, 16, 12, 8, 6, 4}));
    EXPECT_EQ(preview->tileArea(), QRect(304, 304, 128, 128));

    Key(window, Qt::Key_0);
    EXPECT_EQ(preview->zoom(), 8);
    EXPECT_EQ(PreviewPlace(*window), fittedPlace);
    ViewAction(*window, "Fit to &window")->trigger();
    EXPECT_EQ(preview->zoom(), 23);

    // Ctrl with the wheel over the preview, two notches: two steps.
    Key(window, Qt::Key_0);
    QWheelEvent turn(QPointF(10, 10), PreviewOf(*window)->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 240),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(PreviewOf(*window), &turn);
    EXPECT_EQ(preview->zoom(), 16);

    // Zoomed in and the window made small again: the preview stands as it did in the default
    // window, keeps the zoom and scrolls.
    for (int step = 0; step < 30; ++step)
        Key(window, Qt::Key_Plus);
    window->resize(defaultSize);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->zoom(), 32);
    EXPECT_EQ(PreviewPlace(*window), defaultPlace);
    EXPECT_EQ(previewScroll->size(), QSize(256, 256));
    EXPECT_FALSE(fits());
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

// Whether every screen pixel of the tile pixel (x, y), magnified eightfold, is colour.
void ExpectTilePixelShows(const QImage& shown, int x, int y, Rgb colour)
{
    int wrong = 0;
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
            wrong += PixelAt(shown, 8 * x + dx, 8 * y + dy) != colour;
    EXPECT_EQ(wrong, 0) << "tile pixel " << x << ", " << y << " is not " << std::hex << colour << " but "
                        << PixelAt(shown, 8 * x, 8 * y);
}

int CountOf(const QImage& shown, Rgb colour)
{
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += PixelAt(shown, x, y) == colour;
    return count;
}

TEST(ViewMenu, TheCheckerboardShowsWhereNothingIsDrawnAndIsRememberedBetweenRuns)
{
    constexpr Rgb CheckerLight = 0xF0F0F0;
    constexpr Rgb CheckerDark = 0xCCCCCC;
    LibraryFolderFixture folder;
    // A head of its own white (columns 0-7), transparent (8-15) and ink (16-31), six rows high,
    // landing at the tile's top-left corner.
    QImage head(32, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 32; ++x)
            head.setPixel(x, y, x < 8 ? 0xFFFFFFFF : x < 16 ? 0x00000000 : (0xFF000000 | Ink));
    ASSERT_TRUE(head.save(folder.PartFolder(Part::Head) + "01.png"));
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    {
        RunningWindow window(folder.Path(), setup);
        PickVariant(*window, Part::Head, 1);
        QAction* checkerboard = ViewAction(*window, "&Checkerboard behind transparency");
        ASSERT_NE(checkerboard, nullptr);
        EXPECT_FALSE(checkerboard->isChecked());
        // Off, as the preview always was: the drawn white and the transparency look the same.
        QImage shown = Grab(PreviewOf(*window));
        ExpectTilePixelShows(shown, 4, 2, White);
        ExpectTilePixelShows(shown, 10, 2, White);
        ExpectTilePixelShows(shown, 20, 2, Ink);
        ExpectTilePixelShows(shown, 10, 20, White);
        const QImage pickerBefore = Grab(window->picker(Part::Head));
        const int inkInPicker = CountOf(pickerBefore, Ink);
        ASSERT_GT(inkInPicker, 0);
        EXPECT_EQ(PixelAt(pickerBefore, 2, 2), White);

        checkerboard->trigger();
        EXPECT_TRUE(PreviewOf(*window)->checkerboardShown());
        shown = Grab(PreviewOf(*window));
        // The part's own colours where it draws, its white included; a square a tile pixel, light
        // and dark by turns, where nothing is drawn.
        ExpectTilePixelShows(shown, 4, 2, White);
        ExpectTilePixelShows(shown, 7, 5, White);
        ExpectTilePixelShows(shown, 20, 2, Ink);
        ExpectTilePixelShows(shown, 31, 5, Ink);
        ExpectTilePixelShows(shown, 10, 2, CheckerLight);
        ExpectTilePixelShows(shown, 11, 2, CheckerDark);
        ExpectTilePixelShows(shown, 10, 20, CheckerLight);
        ExpectTilePixelShows(shown, 0, 31, CheckerDark);
        EXPECT_EQ(CountOf(shown, White), 8 * 6 * 64);
        EXPECT_EQ(CountOf(shown, Ink), 16 * 6 * 64);

        // The pickers too: the empty first cell in squares of eight screen pixels, the head's
        // white and ink as they were, twice their size.
        const QImage picker = Grab(window->picker(Part::Head));
        EXPECT_EQ(PixelAt(picker, 2, 2), CheckerLight);
        EXPECT_EQ(PixelAt(picker, 10, 2), CheckerDark);
        EXPECT_EQ(PixelAt(picker, 10, 10), CheckerLight);
        EXPECT_EQ(CountOf(picker, Ink), inkInPicker);
        EXPECT_EQ(CountOf(picker, White), 8 * 6 * 4);
    }
    {
        RunningWindow window(folder.Path(), setup);
        EXPECT_TRUE(ViewAction(*window, "&Checkerboard behind transparency")->isChecked());
        EXPECT_TRUE(PreviewOf(*window)->checkerboardShown());
        EXPECT_TRUE(window->picker(Part::Torso)->checkerboardShown());
        ExpectTilePixelShows(Grab(PreviewOf(*window)), 10, 20, CheckerLight);
        ViewAction(*window, "&Checkerboard behind transparency")->trigger();
        ExpectTilePixelShows(Grab(PreviewOf(*window)), 10, 20, White);
        EXPECT_EQ(PixelAt(Grab(window->picker(Part::Head)), 2, 2), White);
    }
    RunningWindow window(folder.Path(), setup);
    EXPECT_FALSE(ViewAction(*window, "&Checkerboard behind transparency")->isChecked());
    EXPECT_FALSE(PreviewOf(*window)->checkerboardShown());
}

// The screen pixels of the preview in the origin marker's magenta, as the rectangle they span.
QRect MagentaIn(const QImage& shown)
{
    QRect span;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (PixelAt(shown, x, y) == 0xFF00FF)
                span |= QRect(x, y, 1, 1);
    return span;
}

TEST(ViewMenu, TheOriginMarkerShowsThePixelTheCharacterStandsOnAndIsRememberedBetweenRuns)
{
    LibraryFolderFixture folder;
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    {
        RunningWindow window(folder.Path(), setup);
        QAction* origin = ViewAction(*window, "Origin &marker");
        ASSERT_NE(origin, nullptr);
        EXPECT_FALSE(origin->isChecked());
        EXPECT_EQ(MagentaIn(Grab(PreviewOf(*window))), QRect());
        origin->trigger();
        EXPECT_TRUE(PreviewOf(*window)->originShown());
        // The classic tile stands on (16, 31), screen (128, 248) at 8×: a ring two pixels wide
        // astride its edge, ticks of a pixel's length out from each side, cut by the view's edge
        // below; the pixel itself shows as it was.
        const QImage shown = Grab(PreviewOf(*window));
        EXPECT_EQ(MagentaIn(shown), QRect(QPoint(119, 239), QPoint(144, 255)));
        EXPECT_EQ(PixelAt(shown, 131, 251), White);
        EXPECT_EQ(PixelAt(shown, 100, 100), White);
    }
    RunningWindow window(folder.Path(), setup);
    EXPECT_TRUE(ViewAction(*window, "Origin &marker")->isChecked());
    // A library that names its origin moves the marker there when it is read again.
    testing::WriteBytes(folder.File("library.json"), R"({"tile": [32, 32], "origin": [3, 4]})");
    window->document().library().reload();
    ASSERT_TRUE(testing::WaitUntil([&] { return window->document().library().isAnimated(); }));
    EXPECT_EQ(MagentaIn(Grab(PreviewOf(*window))), QRect(QPoint(15, 23), QPoint(40, 48)));
    ViewAction(*window, "Origin &marker")->trigger();
    EXPECT_EQ(MagentaIn(Grab(PreviewOf(*window))), QRect());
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
    window->document().character().save(sword);
    PickVariant(*window, Part::ItemLeft, 0);
    window.FileAnswers = {sword};
    Key(window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(status->currentMessage(),
              "Opened sword.varnhold. Item left is cut off: 34 pixels on the right, 32 at the bottom");
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

TEST(ViewMenu, TheZoomTheArtistChoseIsKeptAsItChangesAndFitLetsItGo)
{
    LibraryFolderFixture folder;
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    int chosen = 0;
    {
        RunningWindow window(folder.Path(), setup);
        ASSERT_TRUE(PreviewOf(*window)->fitting());
        PreviewOf(*window)->zoomIn();
        PreviewOf(*window)->zoomIn();
        chosen = PreviewOf(*window)->zoom();
        // Written as it changed: no quit is needed, a window that is killed keeps it too.
        EXPECT_EQ(QSettings(settings.File(), QSettings::IniFormat).value("view/zoom").toInt(), chosen);
    }
    {
        RunningWindow window(folder.Path(), setup);
        EXPECT_FALSE(PreviewOf(*window)->fitting());
        EXPECT_EQ(PreviewOf(*window)->zoom(), chosen);
        ViewAction(*window, "Fit to &window")->trigger();
        EXPECT_TRUE(PreviewOf(*window)->fitting());
        EXPECT_FALSE(QSettings(settings.File(), QSettings::IniFormat).contains("view/zoom"));
    }
    RunningWindow window(folder.Path(), setup);
    EXPECT_TRUE(PreviewOf(*window)->fitting());
}

} // namespace
} // namespace varnhold
