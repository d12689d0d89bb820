/*
 * Drives the main window as a user would, by key presses, mouse clicks and menu actions, and
 * checks its title, dialogs, files on disk, saved settings, layout and status bar. A test fills a
 * library folder first and then starts a RunningWindow over it. Answers to dialogs are queued in
 * FileAnswers and SaveAnswers before the key or click that raises the dialog, and the questions
 * asked are read back afterwards from FileRequests, AskedToSave and similar lists. Tests about
 * what survives between runs start several windows over one settings file. Many tests walk a table
 * of steps or cases, naming the current row in any failure.
 */
#include "WindowFixture.h"

#include "compose/CompositionFile.h"
#include "views/PreviewView.h"
#include "window/PathLabel.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::ListRows;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SettingsFixture;
using testing::TempFolder;
using testing::WindowSetup;

// The whole title while the composition has no file, and the tail of the title once it has one.
// Titles are compared exactly, so this text has to change together with the window's own.
const QString Caption = QStringLiteral("Varnhold- Release 1 (12-May-2020)");

// The two pictures differ in colour. Once added they are picked as 1 and 2, and a saved
// composition then names them "01.bmp" and "02.bmp", which the tests below rely on.
void AddHeads(LibraryFolderFixture& folder)
{
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(4, 6, 0x224488)});
}

// Tests that compare one run with the next pass the same settings file to each window; the others
// leave it out.
WindowSetup AnsweredDialogs(const QString& settingsFile = {})
{
    WindowSetup setup;
    setup.SettingsFile = settingsFile;
    setup.AnswersFileDialogs = true;
    return setup;
}

// The titles come in the order the dialogs were asked for, so comparing the whole list also checks
// how many there were.
std::vector<QString> DialogTitles(const RunningWindow& window)
{
    std::vector<QString> titles;
    for (const SaveFileRequest& request : window.FileRequests)
        titles.push_back(request.Title);
    return titles;
}

// Sends the key to the top-level window, where it works as a shortcut. Ctrl is the default because
// most callers want it; F5 has to be sent with Qt::NoModifier.
void Key(RunningWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(window.Window.get(), key, modifiers);
}

// A library of two heads, and a folder for the composition files and tiles a test writes.
class WithHeads : public ::testing::Test {
protected:
    // The heads are in the folder before the test body runs, so a window started there finds them
    // when it reads the library.
    WithHeads() { AddHeads(folder); }

    // GoogleTest builds a new fixture object for each test, so files and variants written by one
    // test are not seen by another.
    LibraryFolderFixture folder;
    TempFolder files;
};
using Title = WithHeads;
using OpeningAnother = WithHeads;
using SavingInPlace = WithHeads;
using RecentCompositions = WithHeads;
using StatusBar = WithHeads;

// Wayland's app_id, by which the desktop finds the window's launcher, entry and icon: the name of
// the desktop entry the package installs.
TEST(DesktopEntry, IsTheNameTheApplicationGivesTheDesktop)
{
    // Qt expects this name without the ".desktop" suffix, which is why the suffix is added for the
    // file lookup. The packaging directory is a string literal macro, joined to "/" at compile
    // time.
    const QString name = QGuiApplication::desktopFileName();
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VARNHOLD_PACKAGING_DIR "/") + name + QStringLiteral(".desktop")))
        << name.toStdString();
}

// One window goes through all the steps, each starting from the state the one before it left, so
// rows cannot be reordered or removed alone. Title is an alias of WithHeads, which gives the suite
// its own name with the shared folders.
TEST_F(Title, NamesTheOpenCompositionAndMarksItChanged)
{
    // Written before the window starts, so that a later step has a second composition to open.
    SaveCompositionFile(Composition{}, files.File("knight.varnhold"));
    RunningWindow window(folder.Path(), AnsweredDialogs());
    // Fetched once and still used after another file is opened. This holds as long as opening
    // clears the character's stack and does not replace the object.
    QUndoStack* undo = window->document().character().undoStack();

    // windowTitle() returns the text with Qt's "[*]" placeholder still in it; whether a star is
    // drawn there depends on isWindowModified(). The expected title is therefore the same before
    // and after a change.
    const QString hero = "hero.varnhold[*] \u2014 " + Caption;
    const QString knight = "knight.varnhold[*] \u2014 " + Caption;
    // The second row expects no modified mark on a character without a file, although quitting in
    // that state does ask to save, as the AskToSave tests show.
    const struct {
        const char* after;
        std::function<void()> step;
        QString title;
        bool modified;
    } steps[] = {
        {"start-up", [] {}, Caption, false},
        {"a pick, never saved", [&] { PickVariant(*window, Part::Head, 1); }, Caption, false},
        {"saved",
         [&] {
             window.FileAnswers = {files.File("hero.varnhold")};
             Key(window, Qt::Key_S);
         },
         hero, false},
        {"a nudge", [&] { QTest::mouseClick(Button(*window, "nudgeLeftButton"), Qt::LeftButton); }, hero, true},
        {"undone", [&] { undo->undo(); }, hero, false},
        {"another opened",
         [&] {
             // The undo just before brought the character back to its saved state, so this opening
             // needs no answer about saving.
             window.FileAnswers = {files.File("knight.varnhold")};
             Key(window, Qt::Key_O);
         },
         knight, false},
        // Opening starts the file's own history: nothing of the other character comes back.
        {"undo after the opening", [&] { undo->undo(); }, knight, false},
        {"a nudge of the opened one", [&] { QTest::mouseClick(Button(*window, "nudgeLeftButton"), Qt::LeftButton); },
         knight, true},
        // An exported tile is not the character: it stays changed until saved.
        {"exported",
         [&] {
             window.FileAnswers = {files.File("Tile.bmp")};
             Key(window, Qt::Key_E);
         },
         knight, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        step.step();
        EXPECT_EQ(window->windowTitle(), step.title);
        EXPECT_EQ(window->isWindowModified(), step.modified);
        // The file path has to be empty exactly in the steps where the title is the bare caption,
        // which ties the two together without another column in the table.
        EXPECT_EQ(window->windowFilePath().isEmpty(), step.title == Caption);
    }
    EXPECT_EQ(window->windowFilePath(), files.File("knight.varnhold"));
    // Both the opening and the export passed without a question: the character was unchanged at
    // the first, and exporting replaces nothing.
    EXPECT_TRUE(window.AskedToSave.empty());
}

// Closing or quitting asks first when the character changed since it was saved, opened or
// exported, and does what the answer says.
TEST(AskToSave, TheAnswerDecidesWhetherTheWindowCloses)
{
    // Each row gets its own library, files and window, so the rows are independent of each other,
    // unlike the steps in the Title test.
    const struct {
        const char* what;
        bool savedBefore;
        SaveChoice answer;
        // Whether the save dialog, when it comes up, gives a path.
        bool dialogAnswers;
        // Of the three rows that answer Save, only the one whose dialog is cancelled keeps the
        // window open: with no path to save to, closing would lose the change.
        bool closes;
        bool fileHoldsTheNudge;
    } cases[] = {
        {"Save, saved before: saved in place", true, SaveChoice::Save, false, true, true},
        {"Save, never saved: saved where the dialog says", false, SaveChoice::Save, true, true, true},
        {"Save, never saved, the dialog cancelled", false, SaveChoice::Save, false, false, false},
        {"Discard", true, SaveChoice::Discard, false, true, false},
        {"Cancel", true, SaveChoice::Cancel, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryFolderFixture folder;
        AddHeads(folder);
        TempFolder files;
        const QString path = files.File("hero.varnhold");
        RunningWindow window(folder.Path(), AnsweredDialogs());
        PickVariant(*window, Part::Head, 1);
        // Saving here leaves a file with the head at offset 0, so the nudge that follows is the
        // one difference between the file and the character.
        if (c.savedBefore) {
            window.FileAnswers = {path};
            window->saveComposition();
        }
        // Made in every row after the optional save, so there is an unsaved change each time the
        // quit key is pressed.
        QTest::mouseClick(Button(*window, "nudgeLeftButton"), Qt::LeftButton);
        window.SaveAnswers = {c.answer};
        // Without a path queued the save dialog counts as cancelled. The first row queues none
        // either, because a composition with a file is saved in place with no dialog.
        if (c.dialogAnswers)
            window.FileAnswers = {path};

        Key(window, Qt::Key_Q);

        // Exactly one question is expected, naming the composition's file, or an empty name when
        // it has none.
        EXPECT_EQ(window.AskedToSave, std::vector<QString>({c.savedBefore ? "hero.varnhold" : ""}));
        EXPECT_EQ(window->isVisible(), !c.closes);
        // One nudge to the left makes OffsetX -1. For Discard the file exists with offset 0, so
        // the result is false; for the cancelled dialog there is no file, and testing exists()
        // first keeps ReadCompositionFile from being called on a missing path.
        EXPECT_EQ(QFileInfo::exists(path) && ReadCompositionFile(path).Parts[Part::Head].OffsetX == -1,
                  c.fileHoldsTheNudge);
    }
}

// The tile is a picture of the character, not the character: after an export the composition is
// still unsaved, and the question says the tile went out without it.
TEST(AskToSave, AnExportedTileLeavesTheCharacterUnsaved)
{
    LibraryFolderFixture folder;
    AddHeads(folder);
    TempFolder files;
    const QString composition = files.File("hero.varnhold");
    RunningWindow window(folder.Path(), AnsweredDialogs());
    PickVariant(*window, Part::Head, 1);
    window.FileAnswers = {composition};
    window->saveComposition();
    // A second pick after the save: the file still says "01.bmp" while the character and the tile
    // exported next use "02.bmp".
    PickVariant(*window, Part::Head, 2);
    window.FileAnswers = {files.File("hero.bmp")};
    Key(window, Qt::Key_E);
    // An assertion that stops the test, since the questions below mean nothing unless a tile was
    // really written.
    ASSERT_TRUE(QFileInfo::exists(files.File("hero.bmp")));
    EXPECT_TRUE(window->isWindowModified());

    // One answer for each of the two quits below, used in order: the first is cancelled, the
    // second saves.
    window.SaveAnswers = {SaveChoice::Cancel, SaveChoice::Save};
    Key(window, Qt::Key_Q);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window.AskedToSave, std::vector<QString>({"hero.varnhold"}));
    // Holds one flag for each question, in step with AskedToSave, saying whether a tile was
    // exported with the change still unsaved.
    EXPECT_EQ(window.AskedAfterExport, std::vector<bool>({true}));
    // Neither the export nor the cancelled quit may have touched the composition file, so it still
    // names the first pick.
    EXPECT_EQ(ReadCompositionFile(composition).Parts[Part::Head].Variant, "01.bmp");

    // Saved when asked again: the file holds the pick the export was made with.
    Key(window, Qt::Key_Q);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window.AskedAfterExport, std::vector<bool>({true, true}));
    EXPECT_EQ(ReadCompositionFile(composition).Parts[Part::Head].Variant, "02.bmp");
}

TEST(AskToSave, NothingIsAskedWhenNothingWouldBeLost)
{
    const struct {
        const char* what;
        // The window and folder are passed in because each case gets new ones; a capture, as in
        // the Title steps, would have nothing to refer to yet.
        std::function<void(RunningWindow&, const TempFolder&)> before;
    } cases[] = {
        {"nothing done", [](RunningWindow&, const TempFolder&) {}},
        {"a change undone",
         [](RunningWindow& window, const TempFolder&) {
             PickVariant(*window, Part::Head, 1);
             // Undoing the single pick returns the stack to where it started, which has to count
             // as unchanged even though the character was edited.
             window->document().character().undoStack()->undo();
         }},
        {"saved",
         [](RunningWindow& window, const TempFolder& files) {
             PickVariant(*window, Part::Head, 1);
             window.FileAnswers = {files.File("hero.varnhold")};
             window->saveComposition();
         }},
        {"exported after it was saved",
         [](RunningWindow& window, const TempFolder& files) {
             PickVariant(*window, Part::Head, 1);
             window.FileAnswers = {files.File("hero.varnhold")};
             window->saveComposition();
             // Replaces the answer for the export dialog. The export comes after the save, so the
             // character stays saved and no question is due.
             window.FileAnswers = {files.File("hero.bmp")};
             window->exportTile();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryFolderFixture folder;
        AddHeads(folder);
        TempFolder files;
        RunningWindow window(folder.Path(), AnsweredDialogs());
        c.before(window, files);
        Key(window, Qt::Key_Q);
        // Both checks are needed: a window that stayed open without asking would pass the first
        // one alone.
        EXPECT_TRUE(window.AskedToSave.empty());
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(OpeningAnother, AsksFirstWhenTheCharacterChanged)
{
    // An empty composition, so that opening it can be told from the character with head 2 by
    // comparing whole compositions.
    SaveCompositionFile(Composition{}, files.File("other.varnhold"));
    RunningWindow window(folder.Path(), AnsweredDialogs());
    PickVariant(*window, Part::Head, 2);

    window.SaveAnswers = {SaveChoice::Cancel};
    // Queued although no file dialog should appear: if the cancelled question failed to stop the
    // opening, this file would be opened and the checks below would catch it.
    window.FileAnswers = {files.File("other.varnhold")};
    Key(window, Qt::Key_O);
    // Cancelled before the dialog: nothing opened, the character kept.
    EXPECT_EQ(window.AskedToSave.size(), 1u);
    EXPECT_TRUE(window.FileRequests.empty());
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");

    // The file answer queued above was not used by the cancelled attempt, so it serves this one
    // and is not set again.
    window.SaveAnswers = {SaveChoice::Discard};
    Key(window, Qt::Key_O);
    EXPECT_EQ(window.AskedToSave.size(), 2u);
    EXPECT_EQ(DialogTitles(window), std::vector<QString>({"Open composition"}));
    // The whole composition is compared, so nothing of the discarded character may be left in any
    // part.
    EXPECT_EQ(window->document().character().composition(), Composition{});
    EXPECT_EQ(window->document().character().filePath(), files.File("other.varnhold"));
}

// Ctrl+S saves a composition that has a file in place; Save As always asks.
TEST_F(SavingInPlace, CtrlSSavesInPlaceOnceTheCompositionHasAFile)
{
    RunningWindow window(folder.Path(), AnsweredDialogs());
    PickVariant(*window, Part::Head, 1);
    window.FileAnswers = {files.File("hero.varnhold")};
    Key(window, Qt::Key_S);
    EXPECT_EQ(window.FileRequests.size(), 1u);

    PickVariant(*window, Part::Head, 2);
    // No file answer is queued for this save. The request count staying at 1 shows that no dialog
    // came up, and the file's contents show that the save still happened.
    Key(window, Qt::Key_S);
    EXPECT_EQ(window.FileRequests.size(), 1u);
    EXPECT_EQ(ReadCompositionFile(files.File("hero.varnhold")).Parts[Part::Head].Variant, "02.bmp");

    window.FileAnswers = {files.File("copy.varnhold")};
    Key(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Save and Save As use the same dialog title, so the two requests differ here only by their
    // place in the list.
    EXPECT_EQ(DialogTitles(window), std::vector<QString>({"Save composition", "Save composition"}));
    // Save As moves the composition to the new file; a later Ctrl+S would write to the copy and
    // not to hero.varnhold.
    EXPECT_EQ(window->document().character().filePath(), files.File("copy.varnhold"));
    EXPECT_TRUE(QFileInfo::exists(files.File("copy.varnhold")));
}

// Looks the menu up by object name, and gives null if no menu has it; the callers use the result
// without checking.
QMenu* RecentMenu(const MainWindow& window)
{
    return window.findChild<QMenu*>(QStringLiteral("recentMenu"));
}

// Leaves separators out of the texts. Code that triggers an entry indexes the menu's own actions()
// instead, where separators do count.
QStringList RecentEntries(const MainWindow& window)
{
    QStringList entries;
    for (const QAction* action : RecentMenu(window)->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

// The compositions last saved or opened, the newest first, eight at most, kept between runs.
TEST_F(RecentCompositions, TheNewestFirstKeptBetweenRunsAndOpenedFromTheMenu)
{
    SettingsFixture settings;
    const auto file = [&](char name) { return files.File(QStringLiteral("%1.varnhold").arg(QLatin1Char(name))); };
    // Ten files, more than the list keeps. Each has its own head offset, 0 for 'a' up to 9 for
    // 'j', so that the content shows which one was opened.
    for (char name = 'a'; name <= 'j'; ++name) {
        Composition composition;
        composition.Parts[Part::Head].OffsetX = name - 'a';
        SaveCompositionFile(composition, file(name));
    }
    {
        // The inner scope destroys this window before the next one starts, so the second run has
        // just the settings file to go by.
        RunningWindow window(folder.Path(), AnsweredDialogs(settings.File()));
        EXPECT_FALSE(RecentMenu(*window)->isEnabled());
        // After a to j the list reads j i h g f e d c. Opening c again moves it to the front
        // without a second entry: c j i h g f e d.
        for (char name : std::string("abcdefghijc")) {
            window.FileAnswers = {file(name)};
            Key(window, Qt::Key_O);
        }
        window.FileAnswers = {files.File("k.varnhold")};
        // Saving under a new name also enters the list. k goes to the front and d, the oldest,
        // drops off the end: k c j i h g f e.
        Key(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(window->recentCompositions(),
                  QStringList({files.File("k.varnhold"), file('c'), file('j'), file('i'), file('h'), file('g'),
                               file('f'), file('e')}));
        EXPECT_TRUE(RecentMenu(*window)->isEnabled());
    }

    RunningWindow next(folder.Path(), AnsweredDialogs(settings.File()));
    // The digits after "&" are the keyboard mnemonics of the entries. Clearing is an action in the
    // same menu, after the compositions.
    EXPECT_EQ(RecentEntries(*next), QStringList({"&1 k.varnhold", "&2 c.varnhold", "&3 j.varnhold", "&4 i.varnhold",
                                                 "&5 h.varnhold", "&6 g.varnhold", "&7 f.varnhold", "&8 e.varnhold",
                                                 "&Clear the list"}));
    // Counted from zero, so this is the third entry, j, whose head offset of 9 is checked below.
    RecentMenu(*next)->actions().at(2)->trigger();
    EXPECT_EQ(next->document().character().filePath(), file('j'));
    EXPECT_EQ(next->document().character().composition().Parts[Part::Head].OffsetX, 9);
    EXPECT_EQ(next->recentCompositions().constFirst(), file('j'));

    // A changed character is not thrown away by opening a recent one either.
    PickVariant(*next, Part::Head, 1);
    next.SaveAnswers = {SaveChoice::Cancel};
    // With j now at the front, the second entry is some other file. Cancelling the question has to
    // leave j open.
    RecentMenu(*next)->actions().at(1)->trigger();
    EXPECT_EQ(next.AskedToSave, std::vector<QString>({"j.varnhold"}));
    EXPECT_EQ(next->document().character().filePath(), file('j'));

    // The last action in the menu is the one that clears the list.
    RecentMenu(*next)->actions().constLast()->trigger();
    EXPECT_TRUE(next->recentCompositions().isEmpty());
    EXPECT_FALSE(RecentMenu(*next)->isEnabled());
    // A third run over the same settings shows that the clearing was stored and not just applied
    // to the open window.
    RunningWindow cleared(folder.Path(), AnsweredDialogs(settings.File()));
    EXPECT_TRUE(cleared->recentCompositions().isEmpty());
}

// The window opens where it was left, at the size it was left, maximised if it was.
TEST(WindowPlace, SizePlaceAndMaximisedAreKeptBetweenRuns)
{
    LibraryFolderFixture folder;
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    {
        RunningWindow window(folder.Path(), setup);
        window->setGeometry(50, 40, 1200, 900);
        window->close();
    }
    {
        RunningWindow window(folder.Path(), setup);
        EXPECT_EQ(window->geometry(), QRect(50, 40, 1200, 900));
        EXPECT_FALSE(window->isMaximized());
        // Maximised on top of the restored geometry, so the next run has two things to restore:
        // the state and the size underneath it.
        window->showMaximized();
        window->close();
    }
    {
        RunningWindow window(folder.Path(), setup);
        EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
        // normalGeometry() is the rectangle the window returns to when it is no longer maximised.
        // Storing the maximised rectangle in its place would fail here.
        EXPECT_EQ(window->normalGeometry(), QRect(50, 40, 1200, 900));
        // Puts the window back to normal before it closes, so that the last run starts from the
        // 1200 by 900 geometry and not maximised.
        window->showNormal();
        window->close();
    }
    // Left larger than the screen it opens on next: it opens within that screen.
    setup.ScreenArea = QRect(0, 0, 1024, 700);
    RunningWindow smaller(folder.Path(), setup);
    // The stored 1200 by 900 fits a 1024 by 700 area in neither direction. contains() wants the
    // whole rectangle inside, so the size has to shrink and the position has to suit it.
    EXPECT_TRUE(setup.ScreenArea.contains(smaller->geometry()));
}

// Kept as it changes, before any quit: a window that is killed opens where it was.
TEST(WindowPlace, SizeAndPlaceAreKeptAsTheyChangeWithoutAQuit)
{
    LibraryFolderFixture folder;
    SettingsFixture settings;
    WindowSetup setup;
    setup.SettingsFile = settings.File();
    // Stays open to the end of the test, so nothing that happens on closing can be what stored the
    // geometry.
    RunningWindow moved(folder.Path(), setup);
    moved->setGeometry(70, 60, 1100, 850);
    // The write may come some time after the change, so the settings file is polled. The key
    // "window/geometry" and its value as a rectangle are part of what is checked; with another key
    // the wait would fail.
    ASSERT_TRUE(testing::WaitUntil([&] {
        return QSettings(settings.File(), QSettings::IniFormat).value("window/geometry").toRect() == QRect(70, 60, 1100, 850);
    }));
    RunningWindow next(folder.Path(), setup);
    EXPECT_EQ(next->geometry(), QRect(70, 60, 1100, 850));
}

// A little more width goes to the pickers' column, the views and controls keeping their places
// from the right edge; enough more puts the controls beside the views and gives the preview the
// square the pickers' 480 pixels leave.
TEST(WindowPlace, ExtraRoomGoesToThePickersThenToThePreview)
{
    LibraryFolderFixture folder;
    AddHeads(folder);
    RunningWindow window(folder.Path());
    const QSize start = window->size();
    const int column = window->pickerColumn()->width();
    // The widgets that keep their size and their distance from the right edge while the extra
    // width is small.
    const char* const fixed[] = {"previewScroll", "sceneBox", "sceneBox2x", "positionGroup", "drawOrderGroup",
                                 "exportTileButton"};
    std::map<std::string, QRect> before;
    for (const char* name : fixed)
        before[name] = Control(*window, name)->geometry();

    window->resize(start + QSize(60, 0));
    // Lets the layout react to the resize before anything is measured. Without it the old geometry
    // could be read.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pickerColumn()->width(), column + 60);
    for (const char* name : fixed)
        EXPECT_EQ(Control(*window, name)->geometry(), before[name].translated(60, 0)) << name;

    // 1428 wide: 1428 - 480 - 12 - 19 - 24 - 329 = 564 beside the controls, against 256 below them.
    window->resize(start + QSize(400, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->pickerColumn()->width(), 480);
    EXPECT_EQ(Control(*window, "previewScroll")->size(), QSize(564, 564));
    // Equal tops mean that the controls now stand beside the preview and no longer below it.
    EXPECT_EQ(Control(*window, "positionGroup")->y(), Control(*window, "previewScroll")->y());
    EXPECT_EQ(Control<PreviewView>(*window, "previewView")->zoom(), 17);
}

// Every picker is named as the drawing-order list names its part, above the picker, clear of
// its cells, in the pickers' own order: "Head" first.
TEST(Pickers, EachPickerIsNamedAboveItsCells)
{
    LibraryFolderFixture folder;
    AddHeads(folder);
    RunningWindow window(folder.Path());
    QStringList names;
    // Below any valid top, so the first label passes the comparison even at y 0.
    int lastTop = -1;
    for (Part part : AllParts) {
        SCOPED_TRACE(PartNames[part]);
        auto* label = window->findChild<QLabel*>(QStringLiteral("partName ") + PartName(part));
        ASSERT_NE(label, nullptr);
        const QRect panel = window->pickerPanel(part)->geometry();
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(label->font().bold());
        // geometry() is relative to the parent, so the comparisons that follow are meaningful only
        // when label and panel share one.
        EXPECT_EQ(label->parentWidget(), window->pickerPanel(part)->parentWidget());
        // bottom() is the last row inside the label, top + height - 1. Equality would still mean
        // one shared row, which the intersects() check below rules out.
        EXPECT_LE(label->geometry().bottom(), panel.top());
        EXPECT_FALSE(label->geometry().intersects(panel));
        // The whole name shows.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        // Strictly below the label before it, so the pickers run from top to bottom in the order
        // of AllParts.
        EXPECT_GT(label->y(), lastTop);
        lastTop = label->y();
        names << label->text();
    }
    EXPECT_EQ(names.constFirst(), "Head");
    QStringList listed = ListRows(*window);
    QStringList sorted = names;
    // The drawing-order list has an order of its own, so both lists are sorted and only the names
    // are compared.
    listed.sort();
    sorted.sort();
    EXPECT_EQ(sorted, listed);
}

TEST_F(StatusBar, ShowsTheLibraryAndWhatWasJustDone)
{
    RunningWindow window(folder.Path(), AnsweredDialogs());
    auto* library = window->findChild<PathLabel*>(QStringLiteral("libraryPathLabel"));
    ASSERT_NE(library, nullptr);
    // The text is compared in full, so the label has to give the whole path even where it has less
    // room to show it.
    EXPECT_EQ(library->text(), "Library: " + folder.Path());
    EXPECT_TRUE(library->isVisible());

    // The order matters: the save writes the file that the open step reads, and since an export
    // changes nothing, that opening asks no question.
    const struct {
        const char* what;
        std::function<void()> step;
        QString message;
    } steps[] = {
        {"save",
         [&] {
             window.FileAnswers = {files.File("hero.varnhold")};
             Key(window, Qt::Key_S);
         },
         "Saved hero.varnhold"},
        {"export",
         [&] {
             window.FileAnswers = {files.File("Tile.png")};
             Key(window, Qt::Key_E);
         },
         // The size tells of the scale, which carries over from the last export.
         "Exported Tile.png, 32×32, in " + QDir::cleanPath(files.Path())},
        {"open",
         [&] {
             window.FileAnswers = {files.File("hero.varnhold")};
             Key(window, Qt::Key_O);
         },
         "Opened hero.varnhold"},
        {"reload", [&] { Key(window, Qt::Key_F5, Qt::NoModifier); }, "Reading the library again"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        // Read straight after the step with no waiting, so the message has to be set by the time
        // the key press has been handled.
        EXPECT_EQ(window->statusBar()->currentMessage(), step.message);
        // The library's path stays beside the message.
        EXPECT_TRUE(library->isVisible());
    }
}

TEST(OpenLibraryFolder, WithoutAFileManagerItSaysWhereTheLibraryIs)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    QTest::mouseClick(Button(*window, "openLibraryFolderButton"), Qt::LeftButton);
    // When the file manager starts, the click leaves no notice and no message.
    EXPECT_TRUE(window.Notices.empty());
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());

    window.FileManagerStarts = false;
    QTest::mouseClick(Button(*window, "openLibraryFolderButton"), Qt::LeftButton);
    // The folder was requested on both clicks; a failed start is found by trying, not by checking
    // beforehand.
    EXPECT_EQ(window.OpenedFolders, std::vector<QString>({folder.Path(), folder.Path()}));
    const QString message =
        "No file manager could be started to show the library folder. The library is " + folder.Path();
    // The same text goes to a notice and to the status bar, so both are compared with one string.
    EXPECT_EQ(window.Notices, std::vector<QString>({message}));
    EXPECT_EQ(window->statusBar()->currentMessage(), message);
}

// Where the desktop opens folders with xdg-open and it finds no file manager, it exits 3 after
// it was started; the window hears it and says so all the same.
TEST(OpenLibraryFolder, AnOpenerThatFindsNoFileManagerIsTold)
{
    LibraryFolderFixture folder;
    TempFolder bin;
    const QString opener = bin.File("xdg-open");
    // The script stands in for the real opener. "$0" is its own path, so it writes its first
    // argument to a file beside itself, ending in ".asked", and then exits with 3.
    testing::WriteBytes(opener, "#!/bin/sh\necho \"$1\" > \"$0.asked\"\nexit 3\n");
    // A new file is not executable, and without the owner's execute permission the script could
    // not be started.
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // Put in front of the existing PATH, so this xdg-open is found before an installed one while
    // "sh" and other tools can still be found.
    qputenv("PATH", QFile::encodeName(bin.Path()) + ':' + path);
    WindowSetup setup;
    setup.OpensFoldersOnTheDesktop = true;
    RunningWindow window(folder.Path(), setup);
    QTest::mouseClick(Button(*window, "openLibraryFolderButton"), Qt::LeftButton);
    // Put back before the first assertion that can end the test, so a failure does not leave the
    // changed PATH to later tests. The opener therefore has to be looked up while the click is
    // being handled.
    qputenv("PATH", path);
    // The exit code arrives after the click has returned, so the notice has to be waited for.
    ASSERT_TRUE(testing::WaitUntil([&] { return !window.Notices.empty(); }));
    // Shows that the script really ran and was given the library folder as its argument; the
    // newline comes from echo.
    EXPECT_EQ(testing::ReadAll(opener + ".asked"), QFile::encodeName(folder.Path()) + '\n');
    const QString message =
        "No file manager could be started to show the library folder. The library is " + folder.Path();
    EXPECT_EQ(window.Notices, std::vector<QString>({message}));
    EXPECT_EQ(window->statusBar()->currentMessage(), message);
}

} // namespace
} // namespace varnhold
