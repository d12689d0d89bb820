/*
 * Clicks the nudge pad and the draw order buttons and checks the part offsets, the list rows and
 * the tile that result. The fixture fills a library, opens a window on it and gives every picture
 * its own colour, so a part can be found in the tile by colour. The buttons act on the part
 * selected in the list, and picking a variant selects its part too, so the last pick or row click
 * before a press decides what moves.
 */
#include "WindowFixture.h"

#include <QPushButton>

namespace varnhold {
namespace {

using testing::FramedCell;
using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::ListRows;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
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
        // Both heads have the same size, so changing from one to the other alters the colour and
        // leaves the place alone. They become variants 1 and 2 in this order.
        folder.AddVariants(Part::Head, {MakeImage(4, 12, HeadColour), MakeImage(4, 12, OtherHeadColour)});
        folder.AddVariants(Part::Torso, {MakeImage(10, 6, TorsoColour)});
        folder.AddVariants(Part::Legs, {MakeImage(2, 2, LegsColour)});
        // The window opens on a folder that is already filled, so the variants can be picked right
        // away.
        running = std::make_unique<RunningWindow>(folder.Path());
        window = running->Window.get();
    }

    // Bounds of the pixels that show the colour, right and bottom exclusive: x 14–17, y 0–11 gives
    // {14, 0, 18, 12}. Covered or cut off pixels do not count, and a colour that is nowhere gives
    // an empty Rect. The call is qualified because this method hides the function of the same
    // name.
    Rect Where(Rgb colour) const { return testing::Where(window->document().character().tile(), colour); }

    void Press(QPushButton* button, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared before the window, so it is destroyed after it and the folder outlasts its user.
    LibraryFolderFixture folder;
    std::unique_ptr<RunningWindow> running;
    // Borrowed from running, which owns the window.
    MainWindow* window = nullptr;
};

TEST_F(Editing, WithNoRowSelectedNoButtonDoesAnything)
{
    PickVariant(*window, Part::Head, 1);
    PickVariant(*window, Part::Torso, 1);
    // The picks above left the torso selected, so without this the buttons would have a part to
    // act on.
    DrawOrderListOf(*window)->clearSelection();
    const Image tile = window->document().character().tile();
    const QStringList rows = ListRows(*window);

    for (QPushButton* button : {Button(*window, "nudgeUpButton"), Button(*window, "nudgeRightButton"), Button(*window, "nudgeDownButton"), Button(*window, "nudgeLeftButton"), Button(*window, "resetPositionButton"),
                                Button(*window, "moveBackButton"), Button(*window, "moveForwardButton")}) {
        Press(button);
        EXPECT_TRUE(window->document().character().tile() == tile) << button->text().toStdString();
        EXPECT_EQ(ListRows(*window), rows);
        EXPECT_EQ(SelectedRowText(*window), QString());
    }
    // Most parts have no variant here, so a stray offset on one of them would not show in the tile
    // and has to be looked up.
    for (Part part : AllParts)
        EXPECT_TRUE(window->document().character().composition().Parts[part].OffsetX == 0 && window->document().character().composition().Parts[part].OffsetY == 0)
            << PartNames[part];
}

TEST_F(Editing, NudgePadMovesTheSelectedPartAndPutsItBack)
{
    PickVariant(*window, Part::Head, 1);
    ASSERT_EQ(Where(HeadColour), (Rect{14, 0, 18, 12}));

    Press(Button(*window, "nudgeUpButton"), 3);
    Press(Button(*window, "nudgeLeftButton"));
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetX, -1);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetY, -3);
    // Three rows went over the top edge.
    EXPECT_EQ(Where(HeadColour), (Rect{13, 0, 17, 9}));

    // From (-1, -3) to (1, -2): the left edge is 14 + 1 = 15, and 12 - 2 = 10 rows remain visible.
    // The row that comes back shows that the offset moves the whole picture and does not crop it
    // for good.
    Press(Button(*window, "nudgeRightButton"), 2);
    Press(Button(*window, "nudgeDownButton"));
    EXPECT_EQ(Where(HeadColour), (Rect{15, 0, 19, 10}));

    Press(Button(*window, "resetPositionButton"));
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetX, 0);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetY, 0);
    EXPECT_EQ(Where(HeadColour), (Rect{14, 0, 18, 12}));
    // The selection stays: the pad keeps acting on the head.
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
}

TEST_F(Editing, NudgingAPartWithoutVariantWaitsForOne)
{
    SelectRow(*window, QStringLiteral("Legs"));
    Press(Button(*window, "nudgeRightButton"), 5);
    Press(Button(*window, "nudgeDownButton"), 2);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Legs].OffsetX, 5);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Legs].OffsetY, 2);
    // The offset is stored although there is nothing to draw yet, so the tile still equals a blank
    // one.
    EXPECT_TRUE(window->document().character().tile() == Image(32, 32));

    PickVariant(*window, Part::Legs, 1);
    // Legs 2×2, centred at x 15, y 17, plus the nudge.
    EXPECT_EQ(Where(LegsColour), (Rect{20, 19, 22, 21}));
}

TEST_F(Editing, NudgesStayWhenTheVariantChanges)
{
    PickVariant(*window, Part::Head, 1);
    Press(Button(*window, "nudgeRightButton"), 4);
    PickVariant(*window, Part::Head, 2);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetX, 4);
    // The first head is gone from the tile, and the second stands at 14 + 4 = 18: the offset
    // belongs to the part and not to the variant.
    EXPECT_EQ(Where(HeadColour), Rect{});
    EXPECT_EQ(Where(OtherHeadColour), (Rect{18, 0, 22, 12}));
}

TEST_F(Editing, OrderButtonsDoNothingAtTheEnds)
{
    const QStringList start = ListRows(*window);
    const struct {
        const char* row;
        QPushButton* button;
    } ends[] = {{"Cloak", Button(*window, "moveBackButton")}, {"Head", Button(*window, "moveForwardButton")}};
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
    Press(Button(*window, "moveForwardButton"));
    // Legs starts at row 3 and changes places with Arm left. The two steps back then take it from
    // row 4 to row 2, past Torso.
    EXPECT_EQ(testing::SelectedRow(*window), 4);
    EXPECT_EQ(ListRows(*window).mid(2, 4), QStringList({"Torso", "Arm left", "Legs", "Arm right"}));
    Press(Button(*window, "moveBackButton"), 2);
    EXPECT_EQ(ListRows(*window).mid(2, 3), QStringList({"Legs", "Torso", "Arm left"}));
    EXPECT_EQ(SelectedRowText(*window), QStringLiteral("Legs"));
    // A move must neither drop a row nor list one twice.
    EXPECT_EQ(ListRows(*window).size(), 11);
}

// Walking the head to the top of the list puts it behind everything, the torso over it.
TEST_F(Editing, HeadWalkedToTheTopIsDrawnFirst)
{
    PickVariant(*window, Part::Torso, 1);
    // Picked after the torso, so that the head is the selected part when the walk starts.
    PickVariant(*window, Part::Head, 1);
    // This pixel lies in the overlap, where the part drawn later wins.
    EXPECT_EQ(window->document().character().tile().Pixel(15, 9), HeadColour);

    // The head starts at row 10, so the first press brings it to row 9 and the tenth to row 0.
    for (int row = 9; row >= 0; --row) {
        Press(Button(*window, "moveBackButton"));
        ASSERT_EQ(ListRows(*window).at(row), QStringLiteral("Head"));
        ASSERT_EQ(SelectedRowText(*window), QStringLiteral("Head"));
    }
    EXPECT_EQ(window->document().character().tile().Pixel(15, 9), TorsoColour);
    // Row 2 is above the torso, which starts at y 8, so the head still shows there.
    EXPECT_EQ(window->document().character().tile().Pixel(15, 2), HeadColour);
    // The views follow the tile.
    const QImage preview = testing::Grab(Control(*window, "previewView"));
    // The preview draws each tile pixel 8 wide and 8 high, so tile pixel (15, 9) begins at (120,
    // 72).
    EXPECT_EQ(testing::PixelAt(preview, 15 * 8, 9 * 8), TorsoColour);
    // Reordering leaves variants and nudges alone.
    EXPECT_EQ(FramedCell(*window, Part::Head), 1);
    EXPECT_EQ(FramedCell(*window, Part::Torso), 1);
}

} // namespace
} // namespace varnhold
