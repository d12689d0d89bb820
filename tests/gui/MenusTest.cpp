/*
 * Checks the main window's menus by reading their actions and by sending key presses and mouse
 * events: texts, keys, enabled states, undo labels, the buttons that share a command, and the
 * context menus. Each test makes a library folder and starts a window on its path, so art has to
 * be added before the window that should see it. Actions are looked up by their text, mnemonic
 * included, and buttons by object name, so a renamed command needs its new text in several tables
 * here. Several tables are sequences in which each row acts on the state the row before it left.
 */
#include "WindowFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUndoStack>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::MenuTitled;
using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SelectRow;

// What a menu shows: each entry's text (the mnemonic marked with &) and its keys.
struct Entry {
    QString Text;
    QStringList Keys;
    // Lets EXPECT_EQ compare whole vectors of entries, so text, keys and order are checked
    // together.
    friend bool operator==(const Entry&, const Entry&) = default;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside Entry. A failed
// comparison then reads like "&Undo [Ctrl+Z, Alt+Backspace]" instead of a dump of bytes.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.Text.toStdString() << " [" << entry.Keys.join(", ").toStdString() << "]";
}

// Reads the menu from top to bottom without its separators. An entry that opens a submenu counts
// as one entry, and the submenu's own contents are not read. Keys keep the order in which the
// action lists them, so swapping the first key with an alternative counts as a difference.
std::vector<Entry> Entries(const QMenu* menu)
{
    std::vector<Entry> entries;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        QStringList keys;
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString();
        entries.push_back({action->text(), keys});
    }
    return entries;
}

// Every command the window has, in its menu, with its keys on the offscreen platform.
TEST(Menus, EveryCommandIsInItsMenuWithItsKeys)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    // The order of the menus and of the entries is part of the expectation. An empty key list is
    // one too: giving such an entry a shortcut fails the test until its row is updated.
    const std::vector<std::pair<QString, std::vector<Entry>>> menus = {
        {"&File",
         {{"&New character", {"Ctrl+N"}},
          {"&Open composition…", {"Ctrl+O"}},
          {"&Recent compositions", {}},
          {"&Save composition", {"Ctrl+S"}},
          {"Save composition &as…", {"Ctrl+Shift+S"}},
          {"&Export tile as bitmap…", {"Ctrl+E"}},
          {"Export s&heet…", {}},
          {"Make a &cast…", {}},
          {"Export charac&ter…", {}},
          {"Export ani&mation…", {}},
          {"Open &library…", {"Ctrl+Shift+O"}},
          {"Recent librar&ies", {}},
          {"&Quit", {"Ctrl+Q", "Ctrl+Shift+Q", "Ctrl+Alt+Q", "Ctrl+Alt+Shift+Q"}}}},
        {"&Edit",
         {{"&Undo", {"Ctrl+Z", "Alt+Backspace"}},
          {"&Redo", {"Ctrl+Y", "Alt+Shift+Backspace", "Ctrl+Shift+Z"}},
          {"Ra&ndom character", {"Ctrl+R"}},
          {"&Copy tile", {"Ctrl+C", "Ctrl+Ins"}},
          {"Pr&eferences…", {}}}},
        {"&Part",
         {{"Nudge &up", {"Alt+Up"}},
          {"Nudge &right", {"Alt+Right"}},
          {"Nudge &down", {"Alt+Down"}},
          {"Nudge &left", {"Alt+Left"}},
          {"Put &back in place", {}},
          {"Move ba&ck in the drawing order", {"Ctrl+Up"}},
          {"Move &forward in the drawing order", {"Ctrl+Down"}},
          {"&Previous variant", {"PgUp"}},
          {"&Next variant", {"PgDown"}},
          {"Pr&evious palette", {"Shift+PgUp"}},
          {"Ne&xt palette", {"Shift+PgDown"}},
          {"&Mirror part", {"Ctrl+M"}},
          {"P&alette", {}},
          {"Ramp&s", {}},
          {"&Keep through Random", {}},
          {"Edit &variant in the default program", {}}}},
        {"&Library", {{"&Read the library again", {"F5"}}, {"&Open library folder", {}}, {"&Credits of this character…", {}},
                      {"Random r&ules…", {}}}},
        {"&View",
         {{"&Full screen", {"F11", "Alt+Enter"}},
          {"Zoom &in", {"Ctrl++", "Ctrl+="}},
          {"Zoom &out", {"Ctrl+-"}},
          {"&Actual size", {"Ctrl+0"}},
          {"Fit to &window", {}},
          {"Pixel &grid", {"Ctrl+G"}},
          {"Show where part &lands", {"Ctrl+L"}},
          {"&Checkerboard behind transparency", {}},
          {"Origin &marker", {}},
          {"Colour&s", {}},
          {"Party of random c&haracters", {}},
          {"&Picker size", {}},
          {"A&nimation", {}},
          {"Direc&tion", {}},
          {"Pla&y or pause", {"Space"}},
          {"Pre&vious frame", {","}},
          {"Ne&xt frame", {"."}},
          {"Face &down", {"Shift+Down"}},
          {"Face l&eft", {"Shift+Left"}},
          {"Face &right", {"Shift+Right"}},
          {"Face &up", {"Shift+Up"}},
          {"Turn anticlockwise &[", {"["}},
          {"Turn clockwise &]", {"]"}}}},
        {"&Help", {{"&Keyboard and mouse", {"F1"}}, {"&User manual", {}}}},
    };
    const QList<QAction*> bar = window->menuBar()->actions();
    // Has to stop the test on a mismatch, because the loop below indexes the bar by the table's
    // positions and would run past the end of a shorter bar.
    ASSERT_EQ(bar.size(), qsizetype(menus.size()));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(menus[i].first.toStdString());
        EXPECT_EQ(bar[qsizetype(i)]->text(), menus[i].first);
        EXPECT_EQ(Entries(bar[qsizetype(i)]->menu()), menus[i].second);
    }
    // The preview's menu holds the same commands, in the same order, in a submenu for each menu.
    std::vector<QString> inMenus;
    // Each command is written with its menu, as in "&File → &New character", so a command that
    // sits in the wrong submenu shows up even if the overall order agrees. Separators and entries
    // that open a submenu are left out here and in the loop over the preview's menu; the two
    // filters have to stay the same for the lists to be comparable.
    for (QAction* menu : bar)
        for (QAction* action : menu->menu()->actions())
            if (!action->isSeparator() && !action->menu())
                inMenus.push_back(menu->text() + " → " + action->text());
    QWidget* preview = Control(*window, "previewView");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), preview->mapToGlobal(QPoint(5, 5)));
    // The event is delivered before this call returns, so the menu can be looked up right after it
    // without running the event loop.
    QCoreApplication::sendEvent(preview, &click);
    auto* previewMenu = window->findChild<QMenu*>("previewMenu");
    ASSERT_NE(previewMenu, nullptr);
    std::vector<QString> inPreview;
    // Entries at the top level of the preview's menu that open no submenu are passed over, so the
    // comparison says nothing about them.
    for (QAction* group : previewMenu->actions())
        if (group->menu())
            for (QAction* action : group->menu()->actions())
                if (!action->isSeparator() && !action->menu())
                    inPreview.push_back(group->text() + " → " + action->text());
    // The texts are already copied into the list, so the menu can be closed before the comparison
    // and no popup stays open when the window goes.
    previewMenu->close();
    EXPECT_EQ(inPreview, inMenus);
}

// Swallows the shortcut events the window's commands get, and notes which command got each, so
// that a key can be pressed without its command running.
class ShortcutCatcher : public QObject {
public:
    // Holds the receivers in order of arrival. The test clears it before each key, so what it
    // holds belongs to that key alone.
    QList<QObject*> Caught;

protected:
    // Returning true ends the delivery, so the action is never triggered by the key. Other events
    // pass through untouched, which keeps the actions working normally while they are watched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        Caught << watched;
        return true;
    }
};

// Each command Qt has a standard key sequence for, with the keys it answers here: the offscreen
// platform's standard keys (Windows' scheme) first, then Varnhold's own, as the artist presses them.
TEST(Menus, StandardKeysReachTheirCommandAndNoOther)
{
    // The key lists are compared in order and then pressed one by one, so a row checks both what
    // the action claims and what the keyboard does.
    const struct {
        const char* Menu;
        const char* Command;
        QStringList Keys;
    } rows[] = {
        {"&File", "&New character", {"Ctrl+N"}},
        {"&File", "&Open composition…", {"Ctrl+O"}},
        {"&File", "&Save composition", {"Ctrl+S"}},
        {"&File", "Save composition &as…", {"Ctrl+Shift+S"}},
        {"&File", "&Quit", {"Ctrl+Q", "Ctrl+Shift+Q", "Ctrl+Alt+Q", "Ctrl+Alt+Shift+Q"}},
        {"&Edit", "&Undo", {"Ctrl+Z", "Alt+Backspace"}},
        {"&Edit", "&Redo", {"Ctrl+Y", "Alt+Shift+Backspace", "Ctrl+Shift+Z"}},
        {"&Edit", "&Copy tile", {"Ctrl+C", "Ctrl+Ins"}},
        {"&Library", "&Read the library again", {"F5"}},
        {"&View", "&Full screen", {"F11", "Alt+Enter"}},
        {"&View", "Zoom &in", {"Ctrl++", "Ctrl+="}},
        {"&View", "Zoom &out", {"Ctrl+-"}},
        {"&Help", "&Keyboard and mouse", {"F1"}},
    };
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    window->show();
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, so a key pressed earlier
    // would reach no command.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
    ShortcutCatcher catcher;
    // The filter goes on all the commands the window lists, not only those in the table. A key
    // that lands on a wrong command is therefore recorded under that command, and the command does
    // not run.
    for (QAction* command : window->commands())
        command->installEventFilter(&catcher);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Command);
        QAction* action = ActionIn(*window, row.Menu, row.Command);
        ASSERT_NE(action, nullptr);
        QStringList keys;
        // The portable spelling does not vary with platform or language, and it is the form in
        // which the key is parsed again when it is pressed below.
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        EXPECT_EQ(keys, row.Keys);
        // A disabled command lets its keys go by: Undo with nothing to undo would not be reached.
        action->setEnabled(true);
        for (const QString& key : row.Keys) {
            SCOPED_TRACE(key.toStdString());
            catcher.Caught.clear();
            // The key goes to the drawing order list, a widget with key handling of its own, so
            // the test also shows that the command's shortcut comes before the list's use of that
            // key.
            QTest::keySequence(DrawOrderListOf(*window), QKeySequence(key, QKeySequence::PortableText));
            // A list of exactly one receiver fails in three cases: nothing caught the key, another
            // command did, or it was delivered more than once.
            EXPECT_EQ(catcher.Caught, QList<QObject*>{action});
        }
    }
}

// Alt and a menu's letter opens the menu; within a menu, each command has a letter of its own.
TEST(Menus, AltAndTheUnderlinedLetterOpensEachMenu)
{
    LibraryFolderFixture folder;
    const struct {
        Qt::Key key;
        const char* menu;
    } menus[] = {{Qt::Key_F, "&File"}, {Qt::Key_E, "&Edit"}, {Qt::Key_P, "&Part"},
                 {Qt::Key_L, "&Library"}, {Qt::Key_V, "&View"}, {Qt::Key_H, "&Help"}};
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.menu);
        // A window of its own for each menu, as fresh as the artist's after start-up.
        RunningWindow window(folder.Path());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
        // The key is sent to a widget inside the window and not to the menu bar, so the letter has
        // to be found from where the keyboard focus would normally be.
        QTest::keyClick(DrawOrderListOf(*window), menu.key, Qt::AltModifier);
        QWidget* opened = QApplication::activePopupWidget();
        EXPECT_EQ(opened, MenuTitled(*window, QLatin1String(menu.menu)));
        // The expectation above does not stop the test, so nothing may have opened. An open popup
        // is closed because it would otherwise keep taking the input.
        if (opened)
            opened->close();

        // Starts afresh for each menu: a letter may serve in two menus, but not twice in one.
        QStringList letters;
        for (const QAction* action : MenuTitled(*window, QLatin1String(menu.menu))->actions()) {
            if (action->isSeparator())
                continue;
            // Takes the character after the first ampersand. For "Ra&ndom character" the ampersand
            // is at 2, so the letter is the one at 3, "n". Lower case makes "&Keep" and "ba&ck"
            // clash, as they would on the keyboard. A text without an ampersand gives -1 and stops
            // the test.
            const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0) << action->text().toStdString();
            const QString letter = action->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << action->text().toStdString();
            letters << letter;
        }
    }
}

// A command that cannot act is disabled, in the menus and on its button alike.
TEST(Menus, ACommandThatCannotActIsDisabled)
{
    LibraryFolderFixture folder;
    RunningWindow emptyLibrary(folder.Path());
    EXPECT_FALSE(ActionIn(*emptyLibrary, "&Edit", "Ra&ndom character")->isEnabled());

    // Added between the two windows on purpose: the first was started on a library without
    // variants, the second starts on one with two heads.
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(4, 6, 0x224488)});
    RunningWindow window(folder.Path());
    EXPECT_TRUE(ActionIn(*window, "&Edit", "Ra&ndom character")->isEnabled());

    // Which part commands can act: nudges, put back, back, forward, previous, next.
    const struct {
        // Each step acts on what the steps before it left, so the rows cannot be reordered or run
        // alone. The nudge, for example, moves the head only because the row before it picked the
        // head.
        const char* after;
        std::function<void()> step;
        // Nudging needs a selected part but no variant: Cloak has no art here and can still be
        // nudged. As the first row it can move forward only, while the head, at the other end, can
        // move back only. Of the two heads, pick 1 has a neighbour on both sides and pick 2 has
        // none after it, so only its next flag is off.
        bool nudge, putBack, back, forward, previous, next;
    } states[] = {
        {"start-up: no part selected", [] {}, false, false, false, false, false, false},
        {"the first row selected", [&] { SelectRow(*window, "Cloak"); }, true, false, false, true, false, false},
        {"the head picked", [&] { PickVariant(*window, Part::Head, 1); }, true, false, true, false, true, true},
        {"the head nudged", [&] { QTest::mouseClick(Button(*window, "nudgeUpButton"), Qt::LeftButton); }, true, true,
         true, false, true, true},
        {"its last variant picked", [&] { PickVariant(*window, Part::Head, 2); }, true, true, true, false, true, false},
        {"the selection cleared", [&] { DrawOrderListOf(*window)->clearSelection(); }, false, false, false, false,
         false, false},
    };
    const struct {
        const char* text;
        // Null for a command whose button is not checked, here the two variant commands; the loop
        // then looks at the menu entry alone.
        const char* button;
        // Picks the one flag of a state that governs this command. The lambdas capture nothing,
        // which is what lets them be stored as plain function pointers.
        bool (*can)(const decltype(states[0])&);
    } commands[] = {
        {"Nudge &up", "nudgeUpButton", [](const auto& s) { return s.nudge; }},
        {"Nudge &right", "nudgeRightButton", [](const auto& s) { return s.nudge; }},
        {"Nudge &down", "nudgeDownButton", [](const auto& s) { return s.nudge; }},
        {"Nudge &left", "nudgeLeftButton", [](const auto& s) { return s.nudge; }},
        {"Put &back in place", "resetPositionButton", [](const auto& s) { return s.putBack; }},
        {"Move ba&ck in the drawing order", "moveBackButton", [](const auto& s) { return s.back; }},
        {"Move &forward in the drawing order", "moveForwardButton", [](const auto& s) { return s.forward; }},
        {"&Previous variant", nullptr, [](const auto& s) { return s.previous; }},
        {"&Next variant", nullptr, [](const auto& s) { return s.next; }},
    };
    // All nine commands are checked after each of the six steps, so a step that wrongly switches
    // some other command on or off is noticed too.
    for (const auto& state : states) {
        SCOPED_TRACE(state.after);
        state.step();
        for (const auto& command : commands) {
            SCOPED_TRACE(command.text);
            EXPECT_EQ(ActionIn(*window, "&Part", QLatin1String(command.text))->isEnabled(), command.can(state));
            if (command.button) {
                EXPECT_EQ(Button(*window, command.button)->isEnabled(), command.can(state));
            }
        }
    }
}

// Runs one history forwards, back to its start and onto a new branch, and compares the texts and
// enabled states of both actions after each step.
TEST(Menus, UndoAndRedoNameTheStepAndAreDisabledWithoutOne)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    RunningWindow window(folder.Path());
    // Both actions are fetched once, before any step, because their texts change as steps are made
    // and a later search for the plain "&Undo" would no longer match.
    QAction* undo = ActionIn(*window, "&Edit", "&Undo");
    QAction* redo = ActionIn(*window, "&Edit", "&Redo");
    ASSERT_TRUE(undo && redo);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    const struct {
        // The rows share one undo history. Three steps are made, one is undone, then two more,
        // which reaches the start. The random character is then a new step made with three still
        // to redo; it discards them, so the redo text falls back to the bare "&Redo".
        const char* after;
        std::function<void()> step;
        const char* undoText;
        const char* redoText;
    } steps[] = {
        {"a pick", [&] { PickVariant(*window, Part::Head, 1); }, "&Undo Pick Head", "&Redo"},
        {"a nudge", [&] { QTest::mouseClick(Button(*window, "nudgeLeftButton"), Qt::LeftButton); }, "&Undo Nudge Head",
         "&Redo"},
        {"a move", [&] { QTest::mouseClick(Button(*window, "moveBackButton"), Qt::LeftButton); },
         "&Undo Move Head back", "&Redo"},
        {"undo", [&] { undo->trigger(); }, "&Undo Nudge Head", "&Redo Move Head back"},
        {"undo to the start", [&] {
             undo->trigger();
             undo->trigger();
         }, "&Undo", "&Redo Pick Head"},
        {"a random character", [&] { window->document().character().makeRandomCharacter(); }, "&Undo Random character", "&Redo"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        step.step();
        EXPECT_EQ(undo->text(), QLatin1String(step.undoText));
        EXPECT_EQ(redo->text(), QLatin1String(step.redoText));
        // The expected text also gives the expected state: the bare "&Undo" means there is no step
        // and the action is disabled, while "&Undo Pick Head" means it is enabled. The same holds
        // for redo below.
        EXPECT_EQ(undo->isEnabled(), QLatin1String(step.undoText) != "&Undo");
        EXPECT_EQ(redo->isEnabled(), QLatin1String(step.redoText) != "&Redo");
    }
}

// Each button names its command and its keys.
TEST(Menus, EveryButtonNamesItsCommandAndKeys)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    // A tooltip is the command's text without its ampersand and closing ellipsis, followed by its
    // key in brackets: "&Export tile as bitmap…" becomes "Export tile as bitmap (Ctrl+E)". A
    // command without keys gets no brackets, as "Put back in place" shows.
    const struct {
        const char* button;
        const char* tooltip;
    } buttons[] = {
        {"nudgeUpButton", "Nudge up (Alt+Up)"},
        {"nudgeRightButton", "Nudge right (Alt+Right)"},
        {"nudgeDownButton", "Nudge down (Alt+Down)"},
        {"nudgeLeftButton", "Nudge left (Alt+Left)"},
        {"resetPositionButton", "Put back in place"},
        {"moveBackButton", "Move back in the drawing order (Ctrl+Up)"},
        {"moveForwardButton", "Move forward in the drawing order (Ctrl+Down)"},
        {"openLibraryFolderButton", "Open library folder"},
        {"exportTileButton", "Export tile as bitmap (Ctrl+E)"},
    };
    for (const auto& button : buttons)
        EXPECT_EQ(Button(*window, button.button)->toolTip(), QLatin1String(button.tooltip)) << button.button;
    // Every button of the window is in the table.
    EXPECT_EQ(window->findChildren<QPushButton*>().size(), qsizetype(std::size(buttons)));
}

// A right click on a picker picks the cell under the mouse and offers the part's commands; on the
// drawing order, the row's part's.
TEST(Menus, ARightClickOffersThePartsCommands)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Torso, {MakeImage(4, 6, 0x884422), MakeImage(4, 6, 0x224488)});
    RunningWindow window(folder.Path());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));

    // Null both when no popup is open and when the open one is not a menu, so the check that
    // follows covers both.
    const auto partMenu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    // Expects the part's name as the first entry and, after it, the same texts in the same order
    // as the window's Part menu. An ASSERT in here leaves only the lambda, so the test goes on
    // with the next click.
    const auto expectPartMenu = [&](const char* part) {
        QMenu* menu = partMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions().constFirst()->text(), QLatin1String(part));
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action != menu->actions().constFirst())
                texts << action->text();
        QStringList partCommands;
        for (const QAction* action : MenuTitled(*window, "&Part")->actions())
            if (!action->isSeparator())
                partCommands << action->text();
        EXPECT_EQ(texts, partCommands);
        menu->close();
        // Lets the closing finish, so that the next lookup of the active popup finds the next menu
        // and not this one.
        QCoreApplication::processEvents();
    };

    VariantPicker* torso = window->picker(Part::Torso);
    // Aims three pixels into the cell at index 2, with cells drawn at twice the strip's width. For
    // a CellWidth of 32, x is 2 * 2 * 32 + 3 = 131, inside the cell from 128 to 191. That cell
    // holds the second variant, as the check for 02.bmp confirms.
    const QPoint onSecond(2 * 2 * window->document().library().strips()[Part::Torso].CellWidth + 3, 3);
    // QTest hands the press straight to the widget, and no context menu event follows from it. The
    // event is sent by hand between press and release, so the release arrives with the menu
    // already open.
    QTest::mousePress(torso, Qt::RightButton, Qt::NoModifier, onSecond);
    QContextMenuEvent onPicker(QContextMenuEvent::Mouse, onSecond, torso->mapToGlobal(onSecond));
    QCoreApplication::sendEvent(torso, &onPicker);
    QTest::mouseRelease(torso, Qt::RightButton, Qt::NoModifier, onSecond);
    EXPECT_EQ(window->document().character().selectedPart(), Part::Torso);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Torso].Variant, "02.bmp");
    expectPartMenu("Torso");

    // An empty picker offers its part's commands too.
    QScrollArea* legs = window->pickerPanel(Part::Legs);
    // No mouse press is sent this time, so the context menu event alone has to select the part. It
    // goes to the viewport, the widget that lies under the mouse in a scroll area.
    QContextMenuEvent onPanel(QContextMenuEvent::Mouse, QPoint(5, 5), legs->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(legs->viewport(), &onPanel);
    EXPECT_EQ(window->document().character().selectedPart(), Part::Legs);
    expectPartMenu("Legs");

    DrawOrderList* list = DrawOrderListOf(*window);
    // Row 1 is the second row, Robe in this drawing order. The rectangle is in the viewport's
    // coordinates, which is why the mouse events below go to the viewport and not to the list
    // itself.
    const QPoint onRobe = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, onRobe);
    QContextMenuEvent onRow(QContextMenuEvent::Mouse, onRobe, list->viewport()->mapToGlobal(onRobe));
    QCoreApplication::sendEvent(list->viewport(), &onRow);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, onRobe);
    EXPECT_EQ(window->document().character().selectedPart(), Part::Robe);
    expectPartMenu("Robe");
}

} // namespace
} // namespace varnhold
