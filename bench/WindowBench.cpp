// The window's answers to the artist, offscreen: a pick from mouse-down, the undo of a pick and a
// palette chosen from mouse-down, until the picker and the three views are painted again; one
// repaint of a picker's visible part at every library size, and of the first picker after a new
// palette is chosen for its part; a zoom step and a grid toggle of the preview at its largest
// zoom in a window filling a 1920×1080 screen; one frame step of an animated library of 1,000
// variants at 48×48, from the frame timer to the three views painted again.

#include "AnimatedLibrary.h"
#include "LibraryFlag.h"
#include "Median.h"
#include "PartLibrary.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "platform/widgets/Application.h"
#include "views/PreviewView.h"
#include "window/MainWindow.h"
#include "window/PaletteChooser.h"
#include "window/PickerColumn.h"
#include "window/VariantPicker.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace varnhold::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Where each window keeps what it remembers: a file of its own, so that what one row leaves behind
// (PickerZoomStep ends at another picker size) never changes what the next row clicks on.
QString FreshSettingsFile()
{
    static QTemporaryDir folder;
    static int windows = 0;
    return folder.filePath(QStringLiteral("window-%1.conf").arg(++windows));
}

std::unique_ptr<MainWindow> OpenWindow(const QString& libraryFolder)
{
    MainWindowOptions options;
    options.LibraryFolder = libraryFolder;
    options.SettingsFile = FreshSettingsFile();
    // The characters the rows change are kept for recovery beside the settings, never in the user's folder.
    static QTemporaryDir recovery;
    options.RecoveryFolder = recovery.path();
    // The whole window in view, as on a desktop: the offscreen screen is smaller than the window.
    options.ScreenArea = QRect(0, 0, 1920, 1080);
    options.OpenFolder = [](const QString&) { return true; };
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// Counts the paints each watched widget receives, to prove a measured pick painted them all.
class PaintCounter : public QObject {
public:
    std::map<QObject*, int> Paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints[watched];
        return false;
    }
};

// The picker's part that the panel shows, in surface coordinates.
QRect VisiblePart(const MainWindow& window, Part part)
{
    const VariantPicker* surface = window.picker(part);
    const QWidget* viewport = window.pickerPanel(part)->viewport();
    return QRect(-surface->x(), -surface->y(), viewport->width(), viewport->height()).intersected(surface->rect());
}

// The parts with variants whose pickers lie within the window.
std::vector<Part> PickersInView(const MainWindow& window)
{
    std::vector<Part> parts;
    for (Part part : AllParts)
        if (window.document().library().strips()[part].CellWidth > 0 && window.pickerPanel(part)->geometry().bottom() < window.height())
            parts.push_back(part);
    return parts;
}

// The window on a library, counting the paints of its three views and of the pickers in view.
struct WatchedWindow {
    explicit WatchedWindow(const QString& libraryFolder)
        : Window(OpenWindow(libraryFolder)), Parts(PickersInView(*Window))
    {
        for (const char* name : {"previewView", "sceneView", "sceneView2x"})
            Views.push_back(Window->findChild<QWidget*>(QLatin1String(name)));
        for (QWidget* view : Views)
            view->installEventFilter(&Counter);
        for (Part part : Parts)
            Window->picker(part)->installEventFilter(&Counter);
    }
    // Whether the part's picker and all three views were painted since the count was cleared.
    bool PaintedPickerAndViews(Part part)
    {
        for (QWidget* painted : {static_cast<QWidget*>(Window->picker(part)), Views[0], Views[1], Views[2]})
            if (Counter.Paints[painted] == 0)
                return false;
        return true;
    }

    std::unique_ptr<MainWindow> Window;
    std::vector<Part> Parts;
    PaintCounter Counter;
    std::vector<QWidget*> Views;
};

// Whole cells in view that hold a variant: a click past the strip's last cell picks nothing.
int CellsInView(const MainWindow& window, Part part)
{
    const int cellWidth = window.document().library().strips()[part].CellWidth;
    return std::clamp(VisiblePart(window, part).width() / (2 * cellWidth) - 1, 1,
                      std::max(1, window.document().library().strips()[part].CellCount() - 1));
}

// One click timed as the artist waits for it: from the press until the paints it asked for have
// run. Checked outside the clock: did() tells whether it did what it should (else the row fails
// with notDone), and the part's picker and the three views must have been painted.
bool TimeClick(benchmark::State& state, WatchedWindow& watched, QWidget* target, const QPoint& at, Part part,
               const std::function<bool()>& did, const char* notDone, std::vector<double>& perClick)
{
    watched.Counter.Paints.clear();
    const auto start = Clock::now();
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const std::chrono::duration<double> elapsed = Clock::now() - start;

    state.PauseTiming();
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    const char* fault = !did() ? notDone
                        : !watched.PaintedPickerAndViews(part) ? "a click left the picker or a view unpainted"
                                                               : nullptr;
    if (fault) {
        state.SkipWithError(fault);
        return false;
    }
    state.ResumeTiming();
    perClick.push_back(elapsed.count());
    return true;
}

// Clicks the pickers that lie within the window in turn, each time on another cell in view.
// The paints that the click asked for are then run at once, as the event loop would run them
// before anything else could reach the screen.
void Pick(benchmark::State& state, const QString& libraryFolder)
{
    WatchedWindow watched(libraryFolder);
    MainWindow* window = watched.Window.get();
    const std::vector<Part>& parts = watched.Parts;
    if (parts.empty()) {
        state.SkipWithError("no picker in view");
        return;
    }

    std::vector<double> perClick;
    int click = 0;
    for (auto _ : state) {
        const Part part = parts[click % parts.size()];
        const int cellWidth = window->document().library().strips()[part].CellWidth;
        const int cellsInView = CellsInView(*window, part);
        const int cell = 1 + (click / int(parts.size())) % cellsInView;
        const QPoint at(2 * cell * cellWidth + cellWidth, 4);
        if (!TimeClick(state, watched, window->picker(part), at, part,
                       [&] { return window->picker(part)->picked() == cell; },
                       "the click did not pick the cell under the mouse", perClick))
            break;
        ++click;
    }
    state.counters["median_per_call_s"] = Median(perClick);
}

// Undoes a pick, from the call until the paints it asked for have run, as for a pick. Each pick
// before it is made and painted outside the clock, on a picker in view, so every undo takes the
// part back to no pick and repaints the picker and the three views.
void UndoPick(benchmark::State& state, const QString& libraryFolder)
{
    WatchedWindow watched(libraryFolder);
    MainWindow* window = watched.Window.get();
    const std::vector<Part>& parts = watched.Parts;
    if (parts.empty()) {
        state.SkipWithError("no picker in view");
        return;
    }

    std::vector<double> perUndo;
    int undo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Part part = parts[undo % parts.size()];
        const int cellsInView = CellsInView(*window, part);
        const int before = window->picker(part)->picked();
        window->document().character().pickVariant(part, 1 + (undo / int(parts.size())) % cellsInView);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        watched.Counter.Paints.clear();
        state.ResumeTiming();

        const auto start = Clock::now();
        window->document().character().undoStack()->undo();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const std::chrono::duration<double> elapsed = Clock::now() - start;

        state.PauseTiming();
        const char* fault = nullptr;
        if (window->picker(part)->picked() != before)
            fault = "the undo did not take the pick back";
        if (!watched.PaintedPickerAndViews(part))
            fault = "an undo left the picker or a view unpainted";
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        state.ResumeTiming();
        perUndo.push_back(elapsed.count());
        ++undo;
    }
    state.counters["median_per_call_s"] = Median(perUndo);
}

// Scrolls the part's picker to the middle of its strip; what its panel then shows.
QRect ScrollToMiddle(const MainWindow& window, Part part)
{
    QScrollBar* scrollBar = window.pickerPanel(part)->horizontalScrollBar();
    scrollBar->setValue((scrollBar->minimum() + scrollBar->maximum()) / 2);
    QCoreApplication::processEvents();
    return VisiblePart(window, part);
}

// One paint of what the artist sees of the first picker, scrolled to the middle of its strip.
void PickerRepaint(benchmark::State& state, const QString& libraryFolder)
{
    const auto window = OpenWindow(libraryFolder);
    constexpr Part Head = Part::Head;
    VariantPicker* surface = window->picker(Head);
    const QRect visible = ScrollToMiddle(*window, Head);
    PaintCounter counter;
    surface->installEventFilter(&counter);

    std::vector<double> perRepaint;
    for (auto _ : state) {
        const auto start = Clock::now();
        surface->repaint(visible);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        perRepaint.push_back(elapsed.count());
    }
    if (counter.Paints[surface] != int(perRepaint.size()))
        state.SkipWithError("a repaint did not paint the picker");
    state.counters["median_per_call_s"] = Median(perRepaint);
    state.counters["visible_width"] = visible.width();
    state.counters["surface_width"] = surface->width();
}

// The generated library with palettes for every part and two ramps while it lives.
struct WithPalettes {
    explicit WithPalettes(const QString& libraryFolder) : Folder(libraryFolder) { WritePalettes(Folder, true); }
    ~WithPalettes() { WritePalettes(Folder, false); }
    QString Folder;
};

// Clicks the palettes beside the pickers that lie within the window in turn, each time the next
// palette of that part, as a pick is measured. The part's variant in view is picked first, so
// that every choice recomposes the tile over a drawn part.
void ChoosePalette(benchmark::State& state, const QString& libraryFolder)
{
    const WithPalettes palettes(libraryFolder);
    WatchedWindow watched(libraryFolder);
    MainWindow* window = watched.Window.get();
    const std::vector<Part>& parts = watched.Parts;
    if (parts.empty()) {
        state.SkipWithError("no picker in view");
        return;
    }
    for (Part part : parts)
        window->document().character().pickVariant(part, 1);
    QCoreApplication::processEvents();

    std::vector<double> perClick;
    int click = 0;
    for (auto _ : state) {
        const Part part = parts[click % parts.size()];
        PaletteChooser* chooser = window->paletteChooser(part);
        const std::vector<Palette>& offered = window->document().library().palettes().Parts[part].Palettes;
        const std::size_t entry = 1 + std::size_t(click / int(parts.size())) % offered.size();
        if (!TimeClick(state, watched, chooser, chooser->entryRect(int(entry)).center(), part,
                       [&] { return window->document().character().composition().Parts[part].Palette == offered[entry - 1].Name; },
                       "the click did not choose the palette under the mouse", perClick))
            break;
        ++click;
    }
    state.counters["median_per_call_s"] = Median(perClick);
}

// The first picker, scrolled to the middle of its strip, redrawn where the panel shows it after
// its part is given another palette: from the choice to the picker painted. Only what is shown is
// recoloured, so no strip is kept per palette.
void PickerInNewPalette(benchmark::State& state, const QString& libraryFolder)
{
    const WithPalettes palettes(libraryFolder);
    const auto window = OpenWindow(libraryFolder);
    constexpr Part Head = Part::Head;
    VariantPicker* surface = window->picker(Head);
    const QRect visible = ScrollToMiddle(*window, Head);
    const std::vector<Palette>& offered = window->document().library().palettes().Parts[Head].Palettes;
    PaintCounter counter;
    surface->installEventFilter(&counter);

    std::vector<double> perRepaint;
    for (auto _ : state) {
        const QString palette = offered[perRepaint.size() % offered.size()].Name;
        const auto start = Clock::now();
        window->document().character().choosePalette(Head, palette);
        surface->repaint(visible);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.PauseTiming();
        // The views' paints, asked for too, are not this row's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        state.ResumeTiming();
        perRepaint.push_back(elapsed.count());
    }
    if (counter.Paints[surface] < int(perRepaint.size()))
        state.SkipWithError("a palette chosen did not paint the picker");
    state.counters["median_per_call_s"] = Median(perRepaint);
    state.counters["visible_width"] = visible.width();
}

// The window as large as a 1920×1080 screen, its preview zoomed in as far as it goes.
struct LargestPreview {
    explicit LargestPreview(const QString& libraryFolder) : Window(OpenWindow(libraryFolder))
    {
        Window->resize(1920, 1080);
        QCoreApplication::processEvents();
        Preview = Window->findChild<PreviewView*>(QStringLiteral("previewView"));
        // A tile with every part picked, so that the paint has pixels of every kind to draw.
        for (Part part : AllParts)
            if (Window->document().library().strips()[part].CellCount() > 1)
                Window->document().character().pickVariant(part, 1);
        while (Preview->canZoomIn())
            Preview->zoomIn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        Preview->installEventFilter(&Counter);
    }
    // Lays out what a zoom step moved and runs the paints asked for, as the event loop would
    // before anything reaches the screen.
    static void Paint()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    std::unique_ptr<MainWindow> Window;
    PreviewView* Preview = nullptr;
    PaintCounter Counter;
};

void Report(benchmark::State& state, const LargestPreview& shown, const std::vector<double>& times)
{
    state.counters["median_per_call_s"] = Median(times);
    state.counters["zoom"] = shown.Preview->zoom();
    state.counters["tile_extent"] = shown.Preview->tileArea().width();
    state.counters["window_width"] = shown.Window->width();
    state.counters["window_height"] = shown.Window->height();
}

// One zoom step into the largest zoom, from the call until the preview is painted again; the
// step back out is made outside the clock.
void PreviewZoomStep(benchmark::State& state, const QString& libraryFolder)
{
    LargestPreview shown(libraryFolder);
    const int largest = shown.Preview->zoom();
    std::vector<double> perStep;
    for (auto _ : state) {
        state.PauseTiming();
        shown.Preview->zoomOut();
        LargestPreview::Paint();
        shown.Counter.Paints.clear();
        state.ResumeTiming();

        const auto start = Clock::now();
        shown.Preview->zoomIn();
        LargestPreview::Paint();
        const std::chrono::duration<double> elapsed = Clock::now() - start;

        if (shown.Preview->zoom() != largest || shown.Counter.Paints[shown.Preview] == 0) {
            state.SkipWithError("a zoom step did not reach the largest zoom or left the preview unpainted");
            break;
        }
        perStep.push_back(elapsed.count());
    }
    Report(state, shown, perStep);
}

// The pixel grid shown or hidden at the largest zoom, until the preview is painted again.
void PreviewGridToggle(benchmark::State& state, const QString& libraryFolder)
{
    LargestPreview shown(libraryFolder);
    std::vector<double> perToggle;
    for (auto _ : state) {
        shown.Counter.Paints.clear();
        const auto start = Clock::now();
        shown.Preview->setGridShown(!shown.Preview->gridShown());
        LargestPreview::Paint();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        if (shown.Counter.Paints[shown.Preview] == 0) {
            state.SkipWithError("a grid toggle left the preview unpainted");
            break;
        }
        perToggle.push_back(elapsed.count());
    }
    Report(state, shown, perToggle);
}

// Every picker one size larger (3× to 4×), from the call until the column is laid out again and
// the pickers in view are painted; the step back is made outside the clock.
void PickerZoomStep(benchmark::State& state, const QString& libraryFolder)
{
    WatchedWindow watched(libraryFolder);
    watched.Window->resize(1920, 1080);
    QCoreApplication::processEvents();
    auto* column = watched.Window->findChild<PickerColumn*>(QStringLiteral("pickerColumn"));
    std::vector<double> perStep;
    for (auto _ : state) {
        state.PauseTiming();
        column->setPickerZoom(LargestPickerZoom - 1);
        LargestPreview::Paint();
        watched.Counter.Paints.clear();
        state.ResumeTiming();

        const auto start = Clock::now();
        column->setPickerZoom(LargestPickerZoom);
        LargestPreview::Paint();
        const std::chrono::duration<double> elapsed = Clock::now() - start;

        if (watched.Parts.empty() || watched.Counter.Paints[watched.Window->picker(watched.Parts.front())] == 0) {
            state.SkipWithError("a picker size step left the first picker unpainted");
            break;
        }
        perStep.push_back(elapsed.count());
    }
    state.counters["median_per_call_s"] = Median(perStep);
    state.counters["surface_width"] = watched.Parts.empty() ? 0 : watched.Window->picker(watched.Parts.front())->width();
}

// One frame of an animated character playing: the frame timer fires, the next frame is composed
// and the preview, the 1× and the 2× views are painted again. Every part has a variant picked.
void AnimationFrameStep(benchmark::State& state)
{
    QTemporaryDir folder;
    // 11 × 91: a thousand variants in all, each a sheet of 8 rows of 4 frames at 48×48.
    GenerateAnimatedLibrary(folder.path() + QLatin1Char('/'), 91, 48);
    WatchedWindow watched(folder.path() + QLatin1Char('/'));
    MainWindow* window = watched.Window.get();
    Document& document = window->document();
    if (!document.library().isAnimated()) {
        state.SkipWithError("the generated library was not read as animated");
        return;
    }
    for (Part part : AllParts)
        document.character().pickVariant(part, 1);
    document.playback().playOrPause();
    auto* timer = document.findChild<QTimer*>(QStringLiteral("frameTimer"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    std::vector<double> perStep;
    for (auto _ : state) {
        state.PauseTiming();
        watched.Counter.Paints.clear();
        const int frameBefore = document.playback().shown().Frame;
        state.ResumeTiming();

        const auto start = Clock::now();
        QMetaObject::invokeMethod(timer, "timeout");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const std::chrono::duration<double> elapsed = Clock::now() - start;

        state.PauseTiming();
        const bool painted = std::all_of(watched.Views.begin(), watched.Views.end(),
                                         [&](QWidget* view) { return watched.Counter.Paints[view] > 0; });
        if (document.playback().shown().Frame == frameBefore || !painted) {
            state.SkipWithError("a frame step did not show the next frame in all three views");
            break;
        }
        state.ResumeTiming();
        perStep.push_back(elapsed.count());
    }
    state.counters["median_per_call_s"] = Median(perStep);
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    using namespace varnhold::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing the windows remember between runs goes to the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    varnhold::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString root = LibraryRootFromArguments(argc, argv, "FOLDER holds one generated library per size: 10/, 100/, ...");
    const std::vector<int> sizes = LibrarySizes(root);
    if (sizes.empty())
        return 2;

    benchmark::RegisterBenchmark(("Pick/" + std::to_string(sizes.back())).c_str(), Pick, LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("UndoPick/" + std::to_string(sizes.back())).c_str(), UndoPick, LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("ChoosePalette/" + std::to_string(sizes.back())).c_str(), ChoosePalette, LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("PickerInNewPalette/" + std::to_string(sizes.back())).c_str(), PickerInNewPalette, LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    // Repeated, so that with random interleaving the sizes take turns and share the machine's moods.
    for (int n : sizes)
        benchmark::RegisterBenchmark(("PickerRepaint/" + std::to_string(n)).c_str(), PickerRepaint, LibraryFolder(root, n))
            ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

    benchmark::RegisterBenchmark(("PreviewZoomStep/" + std::to_string(sizes.back())).c_str(), PreviewZoomStep,
                                 LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("PreviewGridToggle/" + std::to_string(sizes.back())).c_str(), PreviewGridToggle,
                                 LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark(("PickerZoomStep/" + std::to_string(sizes.back())).c_str(), PickerZoomStep,
                                 LibraryFolder(root, sizes.back()))
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

    benchmark::RegisterBenchmark("AnimationFrameStep/1000", AnimationFrameStep)
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
