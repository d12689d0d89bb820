/*
 * Checks that a locked part keeps its variant when a random character is drawn, and that every
 * place showing the lock agrees. Each test runs a window over the same small library and works it
 * through clicks, keys and menu actions. The lock buttons and the Part menu's entry are then
 * compared with what the character itself says it keeps. The last test measures where the locks
 * stand in the window.
 */
#include "WindowFixture.h"

#include <QToolButton>

#include <set>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::Control;
using testing::FramedCell;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::RunningWindow;
using testing::SelectRow;
using testing::TempFolder;
using testing::WindowSetup;
using testing::WriteBytes;

// Three heads and three torsos, each its own colour, so that Random has something to change.
void AddHeadsAndTorsos(LibraryFolderFixture& folder)
{
    // The tests name these variants 01.bmp to 03.bmp in the order given here, and a picker shows
    // them in cells 1 to 3, cell 0 being "none".
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(5, 5, 0x224488), MakeImage(4, 4, 0x44AA44)});
    folder.AddVariants(Part::Torso,
                       {MakeImage(10, 6, 0x22AA55), MakeImage(9, 7, 0xAA2255), MakeImage(8, 8, 0x5522AA)});
}

// Finds a lock by its object name, such as "keepButton Head". The temporary string behind c_str()
// lives until the lookup has returned.
QToolButton* Lock(const MainWindow& window, Part part)
{
    return Control<QToolButton>(window, ("keepButton " + PartName(part).toStdString()).c_str());
}

// There is one entry for all parts, so what it shows and changes depends on the selected row. The
// lookup uses the English texts with their mnemonics.
QAction* KeepAction(const MainWindow& window)
{
    return ActionIn(window, QStringLiteral("&Part"), QStringLiteral("&Keep through Random"));
}

// The key goes to the window itself, so the shortcut does not depend on which control has the
// focus.
void PressRandom(RunningWindow& window)
{
    QTest::keyClick(window.Window.get(), Qt::Key_R, Qt::ControlModifier);
}

TEST(KeepThroughRandom, ALockedPartStaysThroughRandomCharacterWhileTheOthersChange)
{
    LibraryFolderFixture folder;
    AddHeadsAndTorsos(folder);
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Head, 2);
    QToolButton* headLock = Lock(*window, Part::Head);
    ASSERT_NE(headLock, nullptr);
    EXPECT_EQ(testing::ReadToolTip(headLock->toolTip()), "Keep this part through Random character");
    QTest::mouseClick(headLock, Qt::LeftButton);
    ASSERT_TRUE(headLock->isChecked());
    EXPECT_EQ(testing::ReadToolTip(headLock->toolTip()),
              "Kept through Random character: click to let Random draw this part again");

    // Twenty draws leave all three torsos the same only once in a billion runs.
    std::set<QString> torsos;
    // Each draw starts from the character the last one left, so the lock has to hold twenty times
    // in a row. The set keeps every torso met, to show that the unlocked part does change.
    for (int draw = 0; draw < 20; ++draw) {
        PressRandom(window);
        SCOPED_TRACE(draw);
        EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");
        // The picker must agree with the composition: 02.bmp is cell 2.
        EXPECT_EQ(FramedCell(*window, Part::Head), 2);
        EXPECT_TRUE(headLock->isChecked());
        torsos.insert(window->document().character().composition().Parts[Part::Torso].Variant);
    }
    EXPECT_EQ(torsos, (std::set<QString>{"01.bmp", "02.bmp", "03.bmp"}));

    // Let go, the head is drawn again like the rest.
    QTest::mouseClick(headLock, Qt::LeftButton);
    EXPECT_FALSE(headLock->isChecked());
    std::set<QString> heads;
    for (int draw = 0; draw < 20; ++draw) {
        PressRandom(window);
        heads.insert(window->document().character().composition().Parts[Part::Head].Variant);
    }
    EXPECT_EQ(heads, (std::set<QString>{"01.bmp", "02.bmp", "03.bmp"}));
}

// The locks and the Part menu's entry show what the character keeps, whatever made it so.
TEST(KeepThroughRandom, TheLocksAndTheMenuFollowUndoAndAnOpenedComposition)
{
    LibraryFolderFixture folder;
    AddHeadsAndTorsos(folder);
    TempFolder elsewhere;
    // The file keeps only the torso. The head has no "keep" entry and is expected to open
    // unlocked, although its lock is on just before.
    const QString keepsTheTorso = elsewhere.File("keeps the torso.varnhold");
    WriteBytes(keepsTheTorso, R"({"format": "varnhold-composition", "version": 1, "parts": {
        "Head": {"variant": "01.bmp", "offset": [0, 0]},
        "Torso": {"variant": "03.bmp", "offset": [0, 0], "keep": true}}})");
    WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(folder.Path(), setup);
    QAction* keep = KeepAction(*window);
    ASSERT_NE(keep, nullptr);
    QAction* undo = ActionIn(*window, "&Edit", "&Undo");

    // The steps run in order on one window, each starting from the state the last one left, so a
    // step cannot be moved or removed without working out the rows after it. For example, the
    // first undo takes back only the torso's lock, and the second takes back the head's and
    // selects the head, which leaves the entry enabled but unchecked.
    const struct {
        const char* after;
        std::function<void()> step;
        bool headKept, torsoKept;
        // The Part menu's entry acts on the selected part.
        bool entryEnabled, entryChecked;
    } steps[] = {
        {"start-up, no part selected", [] {}, false, false, false, false},
        {"the head's lock clicked", [&] { QTest::mouseClick(Lock(*window, Part::Head), Qt::LeftButton); }, true, false,
         true, true},
        {"the torso selected", [&] { SelectRow(*window, "Torso"); }, true, false, true, false},
        {"the torso kept from the Part menu", [&] { keep->trigger(); }, true, true, true, true},
        {"undo", [&] { undo->trigger(); }, true, false, true, false},
        {"undo again, which selects the head", [&] { undo->trigger(); }, false, false, true, false},
        {"redo", [&] { QTest::keyClick(window.Window.get(), Qt::Key_Y, Qt::ControlModifier); }, true, false, true,
         true},
        {"a composition that keeps the torso opened",
         [&] {
             // The answer has to be in place before the key is pressed, because the file request
             // comes up while the shortcut is handled.
             window.FileAnswers = {keepsTheTorso};
             QTest::keyClick(window.Window.get(), Qt::Key_O, Qt::ControlModifier);
         },
         false, true, true, false},
        {"the torso selected again", [&] { SelectRow(*window, "Torso"); }, false, true, true, true},
        {"the torso let go from the Part menu", [&] { keep->trigger(); }, false, false, true, false},
        {"the selection cleared", [&] { testing::DrawOrderListOf(*window)->clearSelection(); }, false, false, false,
         false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        step.step();
        EXPECT_EQ(Lock(*window, Part::Head)->isChecked(), step.headKept);
        EXPECT_EQ(Lock(*window, Part::Torso)->isChecked(), step.torsoKept);
        // The character is asked as well as the buttons, so a button that only looks right does
        // not pass.
        EXPECT_EQ(window->document().character().isKept(Part::Head), step.headKept);
        EXPECT_EQ(window->document().character().isKept(Part::Torso), step.torsoKept);
        EXPECT_EQ(keep->isEnabled(), step.entryEnabled);
        EXPECT_EQ(keep->isChecked(), step.entryChecked);
    }
    // Every lock but the torso's and the head's stayed open throughout.
    for (Part part : AllParts) {
        if (part != Part::Head && part != Part::Torso) {
            EXPECT_FALSE(Lock(*window, part)->isChecked()) << PartName(part).toStdString();
        }
    }
}

// The locks stand in the line above each picker: the pickers stand where they stood without them.
TEST(KeepThroughRandom, EachLockStandsInTheLineAboveItsPicker)
{
    LibraryFolderFixture folder;
    AddHeadsAndTorsos(folder);
    RunningWindow window(folder.Path());
    for (Part part : AllParts) {
        SCOPED_TRACE(PartName(part).toStdString());
        const QWidget* lock = Lock(*window, part);
        const QWidget* panel = window->pickerPanel(part);
        const QWidget* name = testing::Control(*window, ("partName " + PartName(part).toStdString()).c_str());
        // Positions within a widget's own parent cannot be compared across parents, so all three
        // are taken in the window's coordinates.
        const QPoint lockAt = lock->mapTo(window.Window.get(), QPoint(0, 0));
        const QPoint nameAt = name->mapTo(window.Window.get(), QPoint(0, 0));
        const QPoint panelAt = panel->mapTo(window.Window.get(), QPoint(0, 0));
        EXPECT_TRUE(lock->isVisible());
        EXPECT_EQ(lockAt.y(), nameAt.y());
        // The lock's lower edge may touch the picker's top but not reach into it.
        EXPECT_LE(lockAt.y() + lock->height(), panelAt.y());
        // At the end of the line, within the picker's width.
        EXPECT_GT(lockAt.x(), nameAt.x() + name->width());
        EXPECT_LE(lockAt.x() + lock->width(), panelAt.x() + panel->width());
        // A click on a lock leaves the keyboard with the control that had it, and Tab passes the
        // locks by.
        EXPECT_EQ(lock->focusPolicy(), Qt::NoFocus);
    }
}

} // namespace
} // namespace varnhold
