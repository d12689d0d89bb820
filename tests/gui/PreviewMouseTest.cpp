#include "WindowFixture.h"

#include "views/PreviewView.h"

#include <QUndoStack>

namespace varnhold {
namespace {

using testing::Control;
using testing::Grab;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::PixelAt;
using testing::RunningWindow;

constexpr Rgb White = 0xFFFFFF;
constexpr Rgb TorsoInk = 0x336699;
constexpr Rgb HeadInk = 0x884422;

PreviewView* PreviewOf(const MainWindow& window)
{
    return Control<PreviewView>(window, "previewView");
}

// The middle of the tile pixel (x, y) on the default window's preview, eightfold from its corner.
QPoint Over(int x, int y)
{
    return {8 * x + 4, 8 * y + 4};
}

// The keys go where the artist's focus is: the drawing-order list.
void Key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key, modifiers);
}

void Click(MainWindow& window, QPoint at)
{
    QTest::mouseClick(PreviewOf(window), Qt::LeftButton, Qt::NoModifier, at);
}

std::pair<int, int> OffsetOf(const MainWindow& window, Part part)
{
    const PartChoice& choice = window.document().character().composition().Parts[part];
    return {choice.OffsetX, choice.OffsetY};
}

// A torso of one ink over tile rows 8-23, and a head over rows 0-11 drawn after it, whose rows
// 8-11 are transparent on the left half: there the torso shows through the head's box.
struct HeadOverTorso {
    LibraryFolderFixture folder;
    RunningWindow window;

    HeadOverTorso()
        : window((folder.AddVariants(Part::Torso, {MakeImage(32, 16, TorsoInk)}),
                  folder.AddVariants(Part::Head, {MakeImage(32, 12, HeadInk,
                                                            [](int x, int y) { return y >= 8 && x < 16 ? White : HeadInk; })}),
                  folder.Path()))
    {
        PickVariant(*window, Part::Torso, 1);
        PickVariant(*window, Part::Head, 1);
        EXPECT_EQ(PreviewOf(*window)->tileArea(), QRect(0, 0, 256, 256));
        EXPECT_EQ(window->document().character().selectedPart(), Part::Head);
    }
};

TEST(PreviewMouse, AClickSelectsThePartWhosePixelShowsThere)
{
    HeadOverTorso fixture;
    MainWindow& window = *fixture.window;
    const int steps = window.document().character().undoStack()->count();

    // Inside the head's box, where the head is transparent: the torso beneath is what shows.
    Click(window, Over(4, 10));
    EXPECT_EQ(window.document().character().selectedPart(), Part::Torso);
    Click(window, Over(20, 10));
    EXPECT_EQ(window.document().character().selectedPart(), Part::Head);
    Click(window, Over(4, 20));
    EXPECT_EQ(window.document().character().selectedPart(), Part::Torso);
    // Where nothing is drawn, and off the tile, the selection stays.
    Click(window, Over(4, 28));
    EXPECT_EQ(window.document().character().selectedPart(), Part::Torso);
    // The drawing-order list follows.
    EXPECT_EQ(testing::SelectedRowText(window), "Torso");

    // Clicks select; they change nothing.
    EXPECT_EQ(window.document().character().undoStack()->count(), steps);
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(0, 0));
    EXPECT_EQ(OffsetOf(window, Part::Head), std::make_pair(0, 0));
}

TEST(PreviewMouse, ADragNudgesByWholeTilePixelsAsOneStep)
{
    HeadOverTorso fixture;
    MainWindow& window = *fixture.window;
    PreviewView* preview = PreviewOf(window);
    QUndoStack* undo = window.document().character().undoStack();
    const int steps = undo->count();
    EXPECT_EQ(PixelAt(Grab(preview), Over(1, 20).x(), Over(1, 20).y()), TorsoInk);

    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, Over(4, 10));
    EXPECT_EQ(window.document().character().selectedPart(), Part::Torso);
    // Less than a tile pixel moves nothing; then one pixel right; then three right and two up.
    QTest::mouseMove(preview, Over(4, 10) + QPoint(3, 3));
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(0, 0));
    QTest::mouseMove(preview, Over(5, 10));
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(1, 0));
    QTest::mouseMove(preview, Over(7, 8));
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(3, -2));
    // While the button is held the drag is shown but is no step yet.
    EXPECT_EQ(undo->count(), steps);
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, Over(7, 8));

    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(3, -2));
    EXPECT_EQ(OffsetOf(window, Part::Head), std::make_pair(0, 0));
    EXPECT_EQ(undo->count(), steps + 1);
    EXPECT_EQ(undo->undoText(), "Nudge Torso");
    // The torso now starts at tile column 3: column 1 of row 20 shows nothing.
    EXPECT_EQ(PixelAt(Grab(preview), Over(1, 20).x(), Over(1, 20).y()), White);

    // One Ctrl+Z takes the whole drag back, one redo brings it whole.
    Key(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(0, 0));
    EXPECT_EQ(undo->index(), steps);
    EXPECT_EQ(PixelAt(Grab(preview), Over(1, 20).x(), Over(1, 20).y()), TorsoInk);
    Key(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(3, -2));
}

TEST(PreviewMouse, ADragCountsFromThePixelTakenEvenPastTheTile)
{
    HeadOverTorso fixture;
    MainWindow& window = *fixture.window;
    PreviewView* preview = PreviewOf(window);
    QUndoStack* undo = window.document().character().undoStack();
    const int steps = undo->count();

    // The head taken at tile column 20 and let go four screen pixels left of the preview, which
    // is tile column -1: 21 pixels left, not 20.
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, Over(20, 2));
    QTest::mouseMove(preview, QPoint(-4, Over(20, 2).y()));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(-4, Over(20, 2).y()));
    EXPECT_EQ(OffsetOf(window, Part::Head), std::make_pair(-21, 0));
    EXPECT_EQ(undo->count(), steps + 1);

    // A drag that ends where it began, and one from where nothing is drawn, are no steps.
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, Over(4, 20));
    QTest::mouseMove(preview, Over(6, 20));
    QTest::mouseMove(preview, Over(4, 20));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, Over(4, 20));
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, Over(4, 28));
    QTest::mouseMove(preview, Over(9, 28));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, Over(9, 28));
    EXPECT_EQ(OffsetOf(window, Part::Torso), std::make_pair(0, 0));
    EXPECT_EQ(undo->count(), steps + 1);
    EXPECT_EQ(undo->undoText(), "Nudge Head");
}

} // namespace
} // namespace varnhold
