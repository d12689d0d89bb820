/*
 * Checks that the window can be worked from the keyboard, and that drags and tooltips behave as
 * well. Most tests share a fixture that opens an active window over a small library and sends keys
 * to whichever widget has the focus, as real typing would arrive. The results are read from the
 * character's composition, the pickers and the draw order list, which have to agree. The tables of
 * key presses are cumulative: each row starts where the one before it ended.
 */
#include "WindowFixture.h"

#include <QContextMenuEvent>
#include "support/PaletteFiles.h"
#include "window/PaletteChooser.h"
#include "window/PathLabel.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QToolTip>

namespace varnhold {
namespace {

using testing::FramedCell;
using testing::GimpPaletteOf;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;
using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SelectedRowText;
using testing::SelectRow;

constexpr Rgb HeadColour = 0x884422;

// The head has three variants; the legs one. The window is active, as under a desktop.
class Keyboard : public ::testing::Test {
protected:
    // The library has to be filled before the window opens on it. Waiting for the window to become
    // active matters because focus and shortcuts depend on it, and activation may arrive only
    // after the call returns.
    Keyboard()
    {
        folder.AddVariants(Part::Head, {MakeImage(4, 6, HeadColour), MakeImage(4, 6, 0x224488), MakeImage(4, 6, 0x228844)});
        folder.AddVariants(Part::Legs, {MakeImage(2, 2, 0x5555AA)});
        running = std::make_unique<RunningWindow>(folder.Path());
        window = running->Window.get();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Asks the character anew at each call, so a check after a key press sees the state that key
    // left.
    const PartChoice& Head() const { return window->document().character().composition().Parts[Part::Head]; }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With no focused widget the key goes to the window, so that shortcuts still have a
        // receiver.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    // Members are destroyed in reverse order, so the window closes before the library folder it
    // reads goes away.
    LibraryFolderFixture folder;
    std::unique_ptr<RunningWindow> running;
    // Borrowed from running, and valid only as long as that lives.
    MainWindow* window = nullptr;
};

TEST_F(Keyboard, AltArrowsNudgeAndCtrlArrowsMoveTheSelectedPartLikeTheButtons)
{
    SelectRow(*window, "Head");
    // Offsets and row are the state after each press. The four Alt arrows lead from (0, 0) through
    // (0, -1), (-1, -1) and (0, -1) back to (0, 0). The head starts on the last of the eleven
    // rows, row 10, and Ctrl with the arrows takes it to 9, 8 and back to 9.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int x, y, row;
    } presses[] = {
        {Qt::Key_Up, Qt::AltModifier, 0, -1, 10},     {Qt::Key_Left, Qt::AltModifier, -1, -1, 10},
        {Qt::Key_Right, Qt::AltModifier, 0, -1, 10},  {Qt::Key_Down, Qt::AltModifier, 0, 0, 10},
        {Qt::Key_Up, Qt::ControlModifier, 0, 0, 9},   {Qt::Key_Up, Qt::ControlModifier, 0, 0, 8},
        {Qt::Key_Down, Qt::ControlModifier, 0, 0, 9},
    };
    for (const auto& press : presses) {
        Key(press.key, press.modifiers);
        EXPECT_EQ(Head().OffsetX, press.x);
        EXPECT_EQ(Head().OffsetY, press.y);
        EXPECT_EQ(DrawOrderRow(window->document().character().composition().Order, Part::Head), press.row);
        // The list keeps the part selected and keeps the focus.
        EXPECT_EQ(SelectedRowText(*window), "Head");
    }
    // The list's own arrow keys still select the row above.
    Key(Qt::Key_Up);
    // The head is on row 9 here, so a plain Up selects row 8 and moves no part.
    EXPECT_EQ(SelectedRowText(*window), "Item left");
}

TEST(MirrorKey, CtrlMMirrorsTheSelectedPartInOneStepThatUndoes)
{
    // An arm four pixels wide, its left pixel green: mirrored, the green is on the right.
    LibraryFolderFixture folder;
    // In the middle row, column 1 is green, columns 2 to 4 are blue and the rest is white.
    folder.AddVariants(Part::ArmLeft, {MakeImage(6, 3, 0xFFFFFF, [](int x, int y) {
                           return y == 1 && x >= 1 && x <= 4 ? (x == 1 ? Rgb(0x00AA00) : Rgb(0x0000AA)) : Rgb(0xFFFFFF);
                       })});
    RunningWindow running(folder.Path());
    MainWindow& window = *running.Window;
    PickVariant(window, Part::ArmLeft, 1);
    SelectRow(window, "Arm left");
    const Rect green = testing::Where(window.document().character().tile(), 0x00AA00);
    ASSERT_EQ(green.Width(), 1);
    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(window.document().character().composition().Parts[Part::ArmLeft].Mirror);
    // Mirroring takes the green from the first of the four coloured columns to the fourth, so both
    // edges move by 3 while top and bottom stay.
    EXPECT_EQ(testing::Where(window.document().character().tile(), 0x00AA00),
              (Rect{green.Left + 3, green.Top, green.Right + 3, green.Bottom}));
    // One step back is the arm as drawn.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window.document().character().composition().Parts[Part::ArmLeft].Mirror);
    EXPECT_EQ(testing::Where(window.document().character().tile(), 0x00AA00), green);
}

TEST_F(Keyboard, PageKeysStepThroughTheSelectedPartsVariants)
{
    SelectRow(*window, "Head");
    // Three variants and the empty choice give cells 0 to 3. The repeated 3 and the repeated 0
    // show that the keys stop at either end and do not wrap round.
    const struct {
        int key;
        int cell;
    } presses[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3},
                   {Qt::Key_PageUp, 2},   {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 0},   {Qt::Key_PageUp, 0}};
    for (const auto& press : presses) {
        Key(press.key);
        // What the picker draws and what it reports as picked are checked separately, as one could
        // change without the other.
        EXPECT_EQ(FramedCell(*window, Part::Head), press.cell);
        EXPECT_EQ(window->picker(Part::Head)->picked(), press.cell);
    }
}

TEST_F(Keyboard, AFocusedPickerTakesArrowsAndHomeAndShowsItHasTheFocus)
{
    VariantPicker* picker = window->picker(Part::Head);
    // Taken before the click below gives the picker the focus, to compare with its look
    // afterwards.
    const QImage unfocused = testing::Grab(picker);
    PickVariant(*window, Part::Head, 1);
    ASSERT_EQ(QApplication::focusWidget(), picker); // a click gives it the keyboard
    EXPECT_EQ(SelectedRowText(*window), "Head");
    // Its part's name turns blue; nothing is drawn over the cells.
    const auto* name = window->findChild<QLabel*>(QStringLiteral("partName Head"));
    // rgb() carries the alpha in its top byte, which the mask removes before the comparison.
    EXPECT_EQ(name->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0x0000C0u);
    // A focus frame would colour the top right corner; it has to be white with the focus and
    // without it.
    EXPECT_EQ(testing::PixelAt(testing::Grab(picker), picker->width() - 1, 0), 0xFFFFFFu);
    EXPECT_EQ(testing::PixelAt(unfocused, picker->width() - 1, 0), 0xFFFFFFu);

    // The click left cell 1 picked, so the first Right leads to 2. Right stops at 3, Home jumps to
    // 0, and Left stays there.
    const struct {
        int key;
        int cell;
    } presses[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_Home, 0},
                   {Qt::Key_Left, 0}, {Qt::Key_Right, 1}};
    for (const auto& press : presses) {
        Key(press.key);
        EXPECT_EQ(FramedCell(*window, Part::Head), press.cell);
    }

    // Tab reaches the pickers after the fixed controls.
    Button(*window, "exportTileButton")->setFocus();
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), picker);
    Key(Qt::Key_Tab);
    // The torso has no variants in this library, yet its picker is still a stop for Tab.
    EXPECT_EQ(QApplication::focusWidget(), window->picker(Part::Torso));
}

TEST_F(Keyboard, UndoAndRedoTakeBackEveryKindOfChangeAndSelectThePart)
{
    // Four changes are made: head picked, legs picked, head nudged, head moved back. Selecting a
    // row in between is no step of its own.
    PickVariant(*window, Part::Head, 2);
    PickVariant(*window, Part::Legs, 1);
    SelectRow(*window, "Head");
    QTest::mouseClick(Button(*window, "nudgeLeftButton"), Qt::LeftButton);
    QTest::mouseClick(Button(*window, "moveBackButton"), Qt::LeftButton);
    // Copies, so that the undo steps below cannot alter what the redone state is compared with.
    const Composition last = window->document().character().composition();
    const Image lastTile = window->document().character().tile();

    DrawOrderListOf(*window)->setFocus();
    // Newest first: the move and the nudge both belong to the head, then come the legs' pick and
    // the head's. Each undo selects the part it changed.
    for (const char* expectedSelection : {"Head", "Head", "Legs", "Head"}) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(SelectedRowText(*window), expectedSelection);
    }
    EXPECT_EQ(window->document().character().composition(), Composition{});
    EXPECT_TRUE(window->document().character().tile() == Image(32, 32));
    Key(Qt::Key_Z, Qt::ControlModifier); // nothing left to undo
    EXPECT_EQ(window->document().character().composition(), Composition{});

    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(FramedCell(*window, Part::Head), 2);
    // Ctrl+Y has redone the first of the four changes; these three redo the rest through the other
    // shortcut.
    for (int i = 0; i < 3; ++i)
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->document().character().composition(), last);
    EXPECT_TRUE(window->document().character().tile() == lastTile);
    EXPECT_EQ(window->picker(Part::Head)->picked(), 2);
}

TEST_F(Keyboard, CtrlRMakesACharacterFromTheLibraryAsOneStep)
{
    SelectRow(*window, "Head");
    // The nudge comes before any head is picked, which shows that an offset belongs to the part
    // and outlasts a change of variant.
    Key(Qt::Key_Left, Qt::AltModifier);
    Key(Qt::Key_R, Qt::ControlModifier);
    // The head and the legs cannot be left out; the offsets stay.
    EXPECT_GT(FramedCell(*window, Part::Head), 0);
    EXPECT_EQ(Head().OffsetX, -1);
    // The legs have a single variant, so their cell is certain, while the head may land on any of
    // its three.
    EXPECT_EQ(FramedCell(*window, Part::Legs), 1);
    // One undo takes back both parts' draws together. The nudge was a step before them and stays.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FramedCell(*window, Part::Head), 0);
    EXPECT_EQ(Head().OffsetX, -1);
}

TEST_F(Keyboard, F1ListsEveryShortcutAndThePreviewsMenuHoldsEveryCommand)
{
    Key(Qt::Key_F1);
    auto* help = window->findChild<QDialog*>("shortcutsWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString table = help->findChild<QLabel*>("shortcutsTable")->text();
    // The preview's menu holds the menu bar's menus, so every command the menu bar has.
    QWidget* preview = Control(*window, "previewView");
    EXPECT_EQ(preview->contextMenuPolicy(), Qt::CustomContextMenu);
    // The event is sent directly, with its position both in the preview and on the screen. Under
    // the custom policy Qt answers it with a signal, from which the menu is opened.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), preview->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(preview, &click);
    auto* previewMenu = window->findChild<QMenu*>("previewMenu");
    ASSERT_NE(previewMenu, nullptr);
    // Collects the entries one level below the preview's menu, that is, what stands in each of the
    // menus it holds.
    QList<QAction*> reached;
    for (QAction* group : previewMenu->actions())
        if (group->menu())
            reached << group->menu()->actions();
    previewMenu->close();
    int commands = 0;
    for (QAction* action : window->commands()) {
        if (action->isSeparator())
            continue;
        ++commands;
        EXPECT_TRUE(reached.contains(action)) << action->text().toStdString();
        // The table is rich text, so a key is escaped before it is looked for; otherwise one
        // containing a character such as "<" would not be found.
        for (const QKeySequence& key : action->shortcuts())
            EXPECT_TRUE(table.contains(key.toString(QKeySequence::NativeText).toHtmlEscaped())) << key.toString().toStdString();
    }
    EXPECT_GE(commands, 15);
    // Written out by hand, because the loop above proves only that the table matches the actions
    // and would not miss a shortcut that an action had lost. The last two are mouse gestures that
    // belong to no action.
    for (const char* key : {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Alt+Left", "Ctrl+Up", "PgDown", "Ctrl+E", "Ctrl+S",
                            "Ctrl+O", "Ctrl+R", "F1", "Ctrl+Q", "Ctrl+C", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0",
                            "Ctrl+G", "Ctrl+L", "Ctrl+wheel over the preview", "Drop picture files on a picker"})
        EXPECT_TRUE(table.contains(QLatin1String(key))) << key;
}

TEST_F(Keyboard, ADraggedRowMovesItsPartAsOneStep)
{
    SelectRow(*window, "Head");
    DrawOrderList* list = DrawOrderListOf(*window);
    // Drop "Head" on the first row, as a drag from the last row would.
    QMimeData* dragged = list->model()->mimeData({list->model()->index(10, 0)});
    // Five pixels above the middle of the first row, so that the head is dropped before the cloak
    // and not after it.
    const QPoint onCloak = list->visualRect(list->model()->index(0, 0)).center() - QPoint(0, 5);
    // Qt delivers drops only from a drag of its own, which a test cannot start: the events go to
    // the list as its viewport would hand them on.
    struct Handler : DrawOrderList {
        // viewportEvent is protected in Qt's views; naming it through a derived class makes it
        // reachable. The call is still virtual and runs on the real list.
        static bool Deliver(DrawOrderList* list, QEvent* event) { return (list->*&Handler::viewportEvent)(event); }
    };
    QDragEnterEvent enter(onCloak, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    Handler::Deliver(list, &enter);
    QDragMoveEvent move(onCloak, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    Handler::Deliver(list, &move);
    QDropEvent drop(onCloak, Qt::MoveAction, dragged, Qt::LeftButton, Qt::NoModifier);
    Handler::Deliver(list, &drop);
    // The three events only point at the data, so it is deleted after the last of them. The model
    // handed it over to the caller.
    delete dragged;

    EXPECT_EQ(window->document().character().composition().Order[0], Part::Head);
    EXPECT_EQ(window->document().character().composition().Order[1], Part::Cloak);
    EXPECT_EQ(testing::ListRows(*window).front(), "Head");
    // Still eleven rows, so the head was moved and not copied.
    EXPECT_EQ(testing::ListRows(*window).size(), 11);
    EXPECT_EQ(SelectedRowText(*window), "Head");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->document().character().composition().Order, DefaultDrawOrder());
}

TEST_F(Keyboard, HoveringACellNamesThePartAndTheFile)
{
    VariantPicker* picker = window->picker(Part::Head);
    const int cellWidth = window->document().library().strips()[Part::Head].CellWidth;
    for (const auto& [cell, text] : std::vector<std::pair<int, QString>>{{2, "Head: 02.bmp"}, {0, "Head: none"}}) {
        // Cells are drawn at twice their size: with a cell width of 6, cell 2 starts at 2 * 2 * 6
        // = 24 and is probed at x = 27, three pixels inside.
        const QPoint at(2 * cell * cellWidth + 3, 3);
        QHelpEvent hover(QEvent::ToolTip, at, picker->mapToGlobal(at));
        QCoreApplication::sendEvent(picker, &hover);
        EXPECT_EQ(testing::ReadToolTip(QToolTip::text()), text);
    }
}

// A name that looks like markup shows as written wherever the window shows a name in a tooltip:
// a variant's, a palette's, the library folder's. (A name holds no "/", so no closing tag.)
TEST(ToolTips, NamesFromFilesShowAsWritten)
{
    TempFolder root;
    const QString library = root.Path() + QStringLiteral("<i>lib/");
    const QString variant = QStringLiteral("<b>02 <img src='x.png'>.bmp");
    // Creates the library folder and Head on the way to Palettes, so the files below have
    // somewhere to go.
    QDir().mkpath(library + "Head/Palettes");
    WriteBmp(library + "Head/01.bmp", MakeImage(4, 6, 0x884422));
    WriteBmp(library + "Head/" + variant, MakeImage(4, 6, 0x224488));
    WriteBytes(library + "Head/Palettes/Base.gpl", GimpPaletteOf({0x884422}));
    WriteBytes(library + "Head/Palettes/<b>Gold.gpl", GimpPaletteOf({0xDDAA22}));
    RunningWindow window(library);

    VariantPicker* picker = window->picker(Part::Head);
    const int cellWidth = window->document().library().strips()[Part::Head].CellWidth;
    // The variant with markup in its name comes after 01.bmp and so stands in cell 2.
    const QPoint onCell(2 * 2 * cellWidth + 3, 3);
    QHelpEvent overCell(QEvent::ToolTip, onCell, picker->mapToGlobal(onCell));
    QCoreApplication::sendEvent(picker, &overCell);
    EXPECT_EQ(testing::ReadToolTip(QToolTip::text()), "Head: " + variant);

    PaletteChooser* chooser = window->paletteChooser(Part::Head);
    ASSERT_NE(chooser, nullptr);
    // Entry 1 is the Gold palette; its tooltip shows the file's name without the .gpl ending.
    const QPoint onGold = chooser->entryRect(1).center();
    QHelpEvent overGold(QEvent::ToolTip, onGold, chooser->mapToGlobal(onGold));
    QCoreApplication::sendEvent(chooser, &overGold);
    EXPECT_EQ(testing::ReadToolTip(QToolTip::text()), "<b>Gold");

    auto* path = window->findChild<PathLabel*>(QStringLiteral("libraryPathLabel"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(testing::ReadToolTip(path->toolTip()), "Library: " + QDir::toNativeSeparators(library));
}

} // namespace
} // namespace varnhold
