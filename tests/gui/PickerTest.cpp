#include "WindowFixture.h"

#include <QScrollBar>

namespace varnhold {
namespace {

using testing::ClickPicker;
using testing::Grab;
using testing::MakeImage;
using testing::PixelAt;
using testing::ProgramFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;

constexpr Rgb Red = 0xFF0000;

// "Head" gets the three variants whose strip is 64×14 with cells 16 wide.
void AddHeadStrip(ProgramFolderFixture& folder)
{
    folder.AddVariants(1, {MakeImage(10, 12, 0x102030), MakeImage(14, 8, 0x405060), MakeImage(9, 9, 0x708090)});
}

TEST(Pickers, PanelAndSurfaceFollowTheStrip)
{
    ProgramFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());

    ASSERT_EQ(window->Parts.Strips[1].Width(), 64);
    QScrollArea* panel = window->PickerPanels[1];
    PaintBox* surface = window->PickerSurfaces[1];
    EXPECT_EQ(surface->size(), QSize(128, 28));
    EXPECT_EQ(surface->parentWidget(), panel->viewport());
    EXPECT_EQ(surface->pos(), QPoint(0, 0));
    EXPECT_EQ(panel->geometry(), QRect(12, 16, 640, 52));
    EXPECT_EQ(window->PickerPanels[2]->y(), 16 + 68);
    EXPECT_EQ(panel->horizontalScrollBar()->singleStep(), 32);
    // A part without variants: an empty surface in a 24-high panel.
    EXPECT_EQ(window->PickerSurfaces[2]->size(), QSize(0, 0));
    EXPECT_EQ(window->PickerPanels[2]->height(), 24);
}

TEST(Pickers, ElevenTallStripsStackDownTheWindow)
{
    ProgramFolderFixture folder;
    for (int part = 1; part <= PartCount; ++part)
        folder.AddVariants(part, {MakeImage(20, 32, 0x224466)});
    RunningWindow window(folder.Path());

    for (int part = 1; part <= PartCount; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(window->PickerPanels[part]->geometry(), QRect(12, 16 + (part - 1) * 108, 640, 92));
    }
    EXPECT_EQ(window->PickerPanels[9]->y(), 880);
    // The window does not grow for them: the last panels lie beyond its bottom edge.
    EXPECT_EQ(window->height(), 939);
    EXPECT_GT(window->PickerPanels[10]->y(), window->height());
}

TEST(Pickers, AClickPicksTheCellUnderTheMouse)
{
    ProgramFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());

    // Any button picks, whatever the modifier keys and the height of the click.
    const struct {
        int x, y;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int cell;
    } clicks[] = {{31, 1, Qt::LeftButton, {}, 0},
                  {32, 1, Qt::LeftButton, {}, 1},
                  {127, 27, Qt::LeftButton, {}, 3},
                  {64, 14, Qt::RightButton, Qt::ShiftModifier, 2},
                  {0, 5, Qt::MiddleButton, Qt::ControlModifier, 0}};
    for (const auto& click : clicks) {
        QTest::mouseClick(window->PickerSurfaces[1], click.button, click.modifiers, QPoint(click.x, click.y));
        EXPECT_EQ(window->Parts.SelectedVariant[1], click.cell) << "x = " << click.x;
    }
}

TEST(Pickers, RedFrameMarksTheSelectedCell)
{
    ProgramFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());
    PaintBox* surface = window->PickerSurfaces[1];

    // Before any pick the frame is around the empty first cell.
    const QImage before = Grab(surface);
    EXPECT_EQ(PixelAt(before, 0, 10), Red);
    EXPECT_EQ(PixelAt(before, 31, 10), Red);

    ClickPicker(*window, 1, 70);
    const QImage after = Grab(surface);
    // Cell 2 is magnified over columns 64–95; the frame is two pixels thick along its inside.
    for (int y = 0; y < 28; ++y) {
        for (int x : {64, 65, 94, 95})
            EXPECT_EQ(PixelAt(after, x, y), Red) << x << ", " << y;
        for (int x : {63, 96})
            EXPECT_NE(PixelAt(after, x, y), Red) << x << ", " << y;
    }
    for (int x = 64; x < 96; ++x)
        for (int y : {0, 1, 26, 27})
            EXPECT_EQ(PixelAt(after, x, y), Red) << x << ", " << y;
    // Inside the frame: the variant, 2× magnified. Its strip corner (33, 3) lands at (66, 6).
    EXPECT_EQ(PixelAt(after, 66, 5), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(after, 66, 6), 0x405060u);
    EXPECT_EQ(PixelAt(after, 93, 21), 0x405060u);
    EXPECT_EQ(PixelAt(after, 93, 22), 0xFFFFFFu);
    // The old frame is gone.
    EXPECT_EQ(PixelAt(after, 0, 10), 0xFFFFFFu);
}

// Only the exposed part of a surface is painted, and it must look as it does in a whole repaint.
TEST(Pickers, RepaintOfAnExposedPartMatchesAWholeRepaint)
{
    ProgramFolderFixture folder;
    std::vector<Image> variants;
    for (int i = 0; i < 40; ++i)
        variants.push_back(MakeImage(7, 5, 0x010101 * (i + 1), [i](int x, int y) {
            return x == 0 && y == 0 ? 0x00FF00 : 0x010101 * (i + 1);
        }));
    folder.AddVariants(3, variants);
    RunningWindow window(folder.Path());
    PaintBox* surface = window->PickerSurfaces[3];
    ASSERT_EQ(surface->width(), 2 * 9 * 41);
    ClickPicker(*window, 3, 2 * 9 * 37 + 3);

    const QImage whole = Grab(surface);
    for (const QRect& part : {QRect(301, 3, 57, 5), QRect(2 * 9 * 37 - 3, 0, 25, 14), QRect(1, 1, 1, 1)}) {
        const QImage piece = surface->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                ASSERT_EQ(PixelAt(piece, x, y), PixelAt(whole, part.x() + x, part.y() + y))
                    << part.x() + x << ", " << part.y() + y;
    }
}

TEST(Pickers, AClickSelectsThePartsRowAndRedrawsTheTile)
{
    ProgramFolderFixture folder;
    AddHeadStrip(folder);
    folder.AddVariants(9, {MakeImage(3, 3, 0x0000AA)});
    RunningWindow window(folder.Path());

    ClickPicker(*window, 9, 12);
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Cloak front right"));
    EXPECT_EQ(window->TileImage.Pixel(18, 8), 0x0000AAu);

    ClickPicker(*window, 1, 2 * 16 + 1);
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
    EXPECT_EQ(window->DrawOrder_ListBox->selectedItems().size(), 1);
    // Head: 10×12, centred, at the top.
    EXPECT_EQ(window->TileImage.Pixel(11, 0), 0x102030u);
    EXPECT_EQ(window->TileImage.Pixel(10, 0), 0xFFFFFFu);

    // The first cell takes the part off the tile again.
    ClickPicker(*window, 1, 3);
    EXPECT_EQ(window->TileImage.Pixel(11, 0), 0xFFFFFFu);
}

TEST(Pickers, ClickOnAnEmptyPickerChangesNothing)
{
    ProgramFolderFixture folder;
    RunningWindow window(folder.Path());
    // An empty surface cannot be clicked by the artist; a stray press must still do nothing.
    QTest::mouseClick(window->PickerSurfaces[4], Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(window->Parts.SelectedVariant[4], 0);
    EXPECT_EQ(SelectedRowText(*window), QString());
}

TEST(Pickers, LineStepIsOneMagnifiedCellWithinTheScrollBarsRange)
{
    ProgramFolderFixture folder;
    folder.AddVariants(1, {MakeImage(1, 1, 0)});
    folder.AddVariants(2, {MakeImage(16400, 1, 0)});
    RunningWindow window(folder.Path());
    EXPECT_EQ(window->PickerPanels[1]->horizontalScrollBar()->singleStep(), 6);
    EXPECT_EQ(window->PickerPanels[2]->horizontalScrollBar()->singleStep(), 32767);
}

} // namespace
} // namespace varnhold
