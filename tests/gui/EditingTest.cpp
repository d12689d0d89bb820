#include "WindowFixture.h"

#include <QPushButton>

namespace varnhold {
namespace {

using testing::ListRows;
using testing::MakeImage;
using testing::PickVariant;
using testing::ProgramFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;
using testing::SelectRow;

constexpr Rgb HeadColour = 0x884422;
constexpr Rgb OtherHeadColour = 0x224488;
constexpr Rgb TorsoColour = 0x22AA55;
constexpr Rgb LegsColour = 0x5555AA;

// Head 4×12 (centred: x 14–17, y 0–11), torso 10×6 (x 11–20, y 8–13): they overlap at y 8–11.
class Editing : public ::testing::Test {
protected:
    Editing()
    {
        folder.AddVariants(1, {MakeImage(4, 12, HeadColour), MakeImage(4, 12, OtherHeadColour)});
        folder.AddVariants(2, {MakeImage(10, 6, TorsoColour)});
        folder.AddVariants(5, {MakeImage(2, 2, LegsColour)});
        running = std::make_unique<RunningWindow>(folder.Path());
        window = running->Window.get();
    }

    // The box of the tile's pixels in that colour, right and bottom exclusive; empty when none.
    Rect Where(Rgb colour) const
    {
        Rect box{32, 32, 0, 0};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (window->TileImage.Pixel(x, y) == colour)
                    box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                           std::max(box.Bottom, y + 1)};
        return box.IsEmpty() ? Rect{} : box;
    }

    void Press(QPushButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    ProgramFolderFixture folder;
    std::unique_ptr<RunningWindow> running;
    MainWindow* window = nullptr;
};

TEST_F(Editing, WithNoRowSelectedNoButtonDoesAnything)
{
    PickVariant(*window, 1, 1);
    PickVariant(*window, 2, 1);
    window->DrawOrder_ListBox->clearSelection();
    const Image tile = window->TileImage;
    const QStringList rows = ListRows(*window);

    for (QPushButton* button : {window->Button1, window->Button2, window->Button3, window->Button4, window->Button5,
                                window->Button6, window->Button7}) {
        Press(button);
        EXPECT_TRUE(window->TileImage == tile) << button->text().toStdString();
        EXPECT_EQ(ListRows(*window), rows);
        EXPECT_EQ(SelectedRowText(*window), QString());
    }
    for (int part = 1; part <= PartCount; ++part)
        EXPECT_TRUE(window->Parts.NudgeX[part] == 0 && window->Parts.NudgeY[part] == 0) << part;
}

TEST_F(Editing, NudgePadMovesTheSelectedPartAndPutsItBack)
{
    PickVariant(*window, 1, 1);
    ASSERT_EQ(Where(HeadColour), (Rect{14, 0, 18, 12}));

    Press(window->Button1, 3);
    Press(window->Button4);
    EXPECT_EQ(window->Parts.NudgeX[1], -1);
    EXPECT_EQ(window->Parts.NudgeY[1], -3);
    // Three rows went over the top edge.
    EXPECT_EQ(Where(HeadColour), (Rect{13, 0, 17, 9}));

    Press(window->Button2, 2);
    Press(window->Button3);
    EXPECT_EQ(Where(HeadColour), (Rect{15, 0, 19, 10}));

    Press(window->Button5);
    EXPECT_EQ(window->Parts.NudgeX[1], 0);
    EXPECT_EQ(window->Parts.NudgeY[1], 0);
    EXPECT_EQ(Where(HeadColour), (Rect{14, 0, 18, 12}));
    // The selection stays: the pad keeps acting on the head.
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
}

TEST_F(Editing, NudgingAPartWithoutVariantWaitsForOne)
{
    SelectRow(*window, QStringLiteral("Legs"));
    Press(window->Button2, 5);
    Press(window->Button3, 2);
    EXPECT_EQ(window->Parts.NudgeX[5], 5);
    EXPECT_EQ(window->Parts.NudgeY[5], 2);
    EXPECT_TRUE(window->TileImage == Image(32, 32));

    PickVariant(*window, 5, 1);
    // Legs 2×2, centred at x 15, y 17, plus the nudge.
    EXPECT_EQ(Where(LegsColour), (Rect{20, 19, 22, 21}));
}

TEST_F(Editing, NudgesStayWhenTheVariantChanges)
{
    PickVariant(*window, 1, 1);
    Press(window->Button2, 4);
    PickVariant(*window, 1, 2);
    EXPECT_EQ(window->Parts.NudgeX[1], 4);
    EXPECT_EQ(Where(HeadColour), Rect{});
    EXPECT_EQ(Where(OtherHeadColour), (Rect{18, 0, 22, 12}));
}

TEST_F(Editing, OrderButtonsDoNothingAtTheEnds)
{
    const QStringList start = ListRows(*window);
    const struct {
        const char* row;
        QPushButton* button;
    } ends[] = {{"Cloak", window->Button6}, {"Head", window->Button7}};
    for (const auto& end : ends) {
        SelectRow(*window, QLatin1String(end.row));
        Press(end.button);
        EXPECT_EQ(ListRows(*window), start) << end.row;
        EXPECT_EQ(SelectedRowText(*window), QLatin1String(end.row));
    }
}

TEST_F(Editing, OrderButtonsMoveTheRowAndTheSelectionWithIt)
{
    SelectRow(*window, QStringLiteral("Legs"));
    Press(window->Button7);
    EXPECT_EQ(window->DrawOrder_ListBox->row(window->DrawOrder_ListBox->selectedItems().value(0)), 4);
    EXPECT_EQ(ListRows(*window).mid(2, 4), QStringList({"Torso", "Arm left", "Legs", "Arm right"}));
    Press(window->Button6, 2);
    EXPECT_EQ(ListRows(*window).mid(2, 3), QStringList({"Legs", "Torso", "Arm left"}));
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Legs"));
    EXPECT_EQ(window->DrawOrder_ListBox->count(), 11);
}

// Walking the head to the top of the list puts it behind everything, the torso over it.
TEST_F(Editing, HeadWalkedToTheTopIsDrawnFirst)
{
    PickVariant(*window, 2, 1);
    PickVariant(*window, 1, 1);
    EXPECT_EQ(window->TileImage.Pixel(15, 9), HeadColour);

    for (int row = 9; row >= 0; --row) {
        Press(window->Button6);
        ASSERT_EQ(window->DrawOrder_ListBox->item(row)->text(), QStringLiteral("Head"));
        ASSERT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
    }
    EXPECT_EQ(window->TileImage.Pixel(15, 9), TorsoColour);
    EXPECT_EQ(window->TileImage.Pixel(15, 2), HeadColour);
    // The views follow the tile.
    const QImage preview = testing::Grab(window->Preview_PaintBox);
    EXPECT_EQ(testing::PixelAt(preview, 15 * 8, 9 * 8), TorsoColour);
    // Reordering leaves variants and nudges alone.
    EXPECT_EQ(window->Parts.SelectedVariant[1], 1);
    EXPECT_EQ(window->Parts.SelectedVariant[2], 1);
}

} // namespace
} // namespace varnhold
