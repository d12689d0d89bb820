#include "WindowFixture.h"

#include <QLabel>
#include <QScrollBar>

namespace varnhold {
namespace {

using testing::FramedCell;
using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::ClickPicker;
using testing::PickVariant;
using testing::Grab;
using testing::MakeImage;
using testing::PixelAt;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;

constexpr Rgb Red = 0xFF0000;

// "Head" gets the three variants whose strip is 64×14 with cells 16 wide; the picker shows each
// cell as wide as its variant and a white column either side (cell 0 ten pixels wide): 10, 12, 16
// and 11 strip pixels, so 20, 24, 32 and 22 at 2×, from 0, 20, 44 and 76.
void AddHeadStrip(LibraryFolderFixture& folder)
{
    folder.AddVariants(Part::Head, {MakeImage(10, 12, 0x102030), MakeImage(14, 8, 0x405060), MakeImage(9, 9, 0x708090)});
}

TEST(Pickers, PanelAndSurfaceFollowTheStrip)
{
    LibraryFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());

    ASSERT_EQ(window->document().library().strips()[Part::Head].Pixels.Width(), 64);
    QScrollArea* panel = window->pickerPanel(Part::Head);
    VariantPicker* surface = window->picker(Part::Head);
    EXPECT_EQ(surface->size(), QSize(98, 28));
    EXPECT_EQ(surface->parentWidget(), panel->viewport());
    EXPECT_EQ(surface->pos(), QPoint(0, 0));
    // As high as the strip and the panel's frame: the strip fits, so no scroll bar takes room below.
    const int frame = 2 * panel->frameWidth();
    EXPECT_EQ(panel->geometry(), QRect(12, 16, 640, 28 + frame));
    EXPECT_FALSE(panel->horizontalScrollBar()->isVisible());
    EXPECT_EQ(window->pickerPanel(Part::Torso)->y(), 16 + 28 + frame + 16);
    // A cell on average: 49 strip pixels over four cells, at 2×.
    EXPECT_EQ(panel->horizontalScrollBar()->singleStep(), 24);
    // A part without variants: an empty surface in a 24-high panel.
    EXPECT_EQ(window->picker(Part::Torso)->size(), QSize(0, 0));
    EXPECT_EQ(window->pickerPanel(Part::Torso)->height(), 24);
}

// Eleven strips 34 high stack past the window's bottom edge: the column scrolls, and each picker
// keeps its place in it and can be scrolled to and clicked.
TEST(Pickers, TallPickersScrollInTheirColumnAndEachCanBeReached)
{
    LibraryFolderFixture folder;
    for (Part part : AllParts)
        folder.AddVariants(part, {MakeImage(20, 32, 0x224466)});
    RunningWindow window(folder.Path());
    QScrollArea* column = window->pickerColumn();
    EXPECT_EQ(Control(*window, "content")->height(), 957);
    EXPECT_TRUE(column->verticalScrollBar()->isVisible());

    for (Part part : AllParts) {
        SCOPED_TRACE(PartNames[part]);
        QScrollArea* panel = window->pickerPanel(part);
        const int frame = 2 * panel->frameWidth();
        EXPECT_EQ(panel->geometry(), QRect(12, 16 + int(part) * (68 + frame + 16), 640, 68 + frame));
        column->ensureWidgetVisible(panel, 0, 0);
        const QRect onScreen(panel->mapTo(column->viewport(), QPoint(0, 0)), panel->size());
        EXPECT_TRUE(column->viewport()->rect().contains(onScreen));
        PickVariant(*window, part, 1);
        EXPECT_EQ(FramedCell(*window, part), 1);
    }
}

TEST(Pickers, TheColumnScrollsOnlyWhenThePickersDoNotFit)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(20, 32, 0x224466)});
    RunningWindow window(folder.Path());
    EXPECT_FALSE(window->pickerColumn()->verticalScrollBar()->isVisible());
    // Placed in the window's content exactly where they would stand without a column around them.
    const int frame = 2 * window->pickerPanel(Part::Head)->frameWidth();
    EXPECT_EQ(window->pickerPanel(Part::Torso)->mapTo(Control(*window, "content"), QPoint(0, 0)),
              QPoint(12, 16 + 68 + frame + 16));
}

TEST(Pickers, AClickPicksTheCellUnderTheMouse)
{
    LibraryFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());

    // Any button picks, whatever the modifier keys and the height of the click.
    const struct {
        int x, y;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int cell;
    } clicks[] = {{19, 1, Qt::LeftButton, {}, 0},
                  {20, 1, Qt::LeftButton, {}, 1},
                  {43, 1, Qt::LeftButton, {}, 1},
                  {97, 27, Qt::LeftButton, {}, 3},
                  {44, 14, Qt::RightButton, Qt::ShiftModifier, 2},
                  {75, 14, Qt::LeftButton, {}, 2},
                  {76, 14, Qt::LeftButton, {}, 3},
                  {0, 5, Qt::MiddleButton, Qt::ControlModifier, 0}};
    for (const auto& click : clicks) {
        QTest::mouseClick(window->picker(Part::Head), click.button, click.modifiers, QPoint(click.x, click.y));
        EXPECT_EQ(FramedCell(*window, Part::Head), click.cell) << "x = " << click.x;
    }
}

TEST(Pickers, RedFrameMarksTheSelectedCell)
{
    LibraryFolderFixture folder;
    AddHeadStrip(folder);
    RunningWindow window(folder.Path());
    VariantPicker* surface = window->picker(Part::Head);

    // Before any pick the frame is around the empty first cell.
    const QImage before = Grab(surface);
    EXPECT_EQ(PixelAt(before, 0, 10), Red);
    EXPECT_EQ(PixelAt(before, 19, 10), Red);
    EXPECT_NE(PixelAt(before, 20, 10), Red);

    ClickPicker(*window, Part::Head, 70);
    const QImage after = Grab(surface);
    // Cell 2 is magnified over columns 44–75; the frame is two pixels thick along its inside.
    for (int y = 0; y < 28; ++y) {
        for (int x : {44, 45, 74, 75})
            EXPECT_EQ(PixelAt(after, x, y), Red) << x << ", " << y;
        for (int x : {43, 76})
            EXPECT_NE(PixelAt(after, x, y), Red) << x << ", " << y;
    }
    for (int x = 44; x < 76; ++x)
        for (int y : {0, 1, 26, 27})
            EXPECT_EQ(PixelAt(after, x, y), Red) << x << ", " << y;
    // Inside the frame: the variant, 2× magnified. Its corner, one column into its cell's window
    // and three rows down, lands at (46, 6).
    EXPECT_EQ(PixelAt(after, 46, 5), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(after, 46, 6), 0x405060u);
    EXPECT_EQ(PixelAt(after, 73, 21), 0x405060u);
    EXPECT_EQ(PixelAt(after, 73, 22), 0xFFFFFFu);
    // The old frame is gone.
    EXPECT_EQ(PixelAt(after, 0, 10), 0xFFFFFFu);
}

// Only the exposed part of a surface is painted, and it must look as it does in a whole repaint.
TEST(Pickers, RepaintOfAnExposedPartMatchesAWholeRepaint)
{
    LibraryFolderFixture folder;
    std::vector<Image> variants;
    for (int i = 0; i < 40; ++i)
        variants.push_back(MakeImage(7, 5, 0x010101 * (i + 1), [i](int x, int y) {
            return x == 0 && y == 0 ? 0x00FF00 : 0x010101 * (i + 1);
        }));
    folder.AddVariants(Part::ArmLeft, variants);
    RunningWindow window(folder.Path());
    VariantPicker* surface = window->picker(Part::ArmLeft);
    ASSERT_EQ(surface->width(), 2 * 9 * 41);
    ClickPicker(*window, Part::ArmLeft, 2 * 9 * 37 + 3);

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
    LibraryFolderFixture folder;
    AddHeadStrip(folder);
    folder.AddVariants(Part::CloakFrontRight, {MakeImage(3, 3, 0x0000AA)});
    RunningWindow window(folder.Path());

    ClickPicker(*window, Part::CloakFrontRight, 12);
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Cloak front right"));
    EXPECT_EQ(window->document().character().tile().Pixel(18, 8), 0x0000AAu);

    ClickPicker(*window, Part::Head, 2 * 16 + 1);
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
    EXPECT_EQ(DrawOrderListOf(*window)->selectionModel()->selectedIndexes().size(), 1);
    // Head: 10×12, centred, at the top.
    EXPECT_EQ(window->document().character().tile().Pixel(11, 0), 0x102030u);
    EXPECT_EQ(window->document().character().tile().Pixel(10, 0), 0xFFFFFFu);

    // The first cell takes the part off the tile again.
    ClickPicker(*window, Part::Head, 3);
    EXPECT_EQ(window->document().character().tile().Pixel(11, 0), 0xFFFFFFu);
}

TEST(Pickers, ClickOnAnEmptyPickerChangesNothing)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    // An empty surface cannot be clicked by the artist; a stray press must still do nothing.
    QTest::mouseClick(window->picker(Part::ArmRight), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    EXPECT_EQ(FramedCell(*window, Part::ArmRight), 0);
    EXPECT_EQ(SelectedRowText(*window), QString());
}

TEST(Pickers, LineStepIsOneMagnifiedCellOnAverageWithinTheScrollBarsRange)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(1, 1, 0)});
    folder.AddVariants(Part::Torso, {MakeImage(40000, 1, 0), MakeImage(40000, 1, 0), MakeImage(40000, 1, 0)});
    RunningWindow window(folder.Path());
    EXPECT_EQ(window->pickerPanel(Part::Head)->horizontalScrollBar()->singleStep(), 6);
    EXPECT_EQ(window->pickerPanel(Part::Torso)->horizontalScrollBar()->singleStep(), 32767);
}

// The mark beside a picker counts the files of its part that could not be read since start-up.
TEST(Pickers, TheMarkCountsTheFilesThatCouldNotBeRead)
{
    const struct {
        int Broken;
        const char* Mark;
    } rows[] = {
        {1, "⚠ 1 file could not be read"},
        {2, "⚠ 2 files could not be read"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Broken);
        LibraryFolderFixture folder;
        folder.AddVariants(Part::Robe, {MakeImage(4, 6, Red)});
        RunningWindow window(folder.Path(), testing::WindowSetup{.QuietPeriod = std::chrono::milliseconds(20)});
        for (int i = 0; i < row.Broken; ++i)
            testing::WriteBytes(folder.PartFolder(Part::Robe) + QStringLiteral("0%1 broken.bmp").arg(i + 2),
                                "BM not a bitmap");
        const QLabel* mark = window->problemMark(Part::Robe);
        const QString counted = QString::fromUtf8(row.Mark);
        EXPECT_TRUE(testing::WaitUntil([&] { return mark->text() == counted; })) << mark->text().toStdString();
    }
}

} // namespace
} // namespace varnhold
