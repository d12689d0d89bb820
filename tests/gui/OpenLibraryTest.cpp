/*
 * Drives a running main window from one library folder to another: by shortcut, by menu entry,
 * through the list of recent libraries, from a composition saved with another library and from a
 * recovery file. Each test builds two small libraries on disk, starts a window on one of them,
 * sets the answers the dialogs will get, acts, and then checks the folder, the strips and the
 * character. Answers have to be in place before the action that asks for them. After a switch the
 * same `window` variable gives the new state, once WaitForLibrary has returned true.
 */
#include "WindowFixture.h"

#include "compose/CompositionFile.h"
#include "recovery/RecoveryFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::ReadAll;
using testing::RecordedErrors;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WindowSetup;

constexpr Rgb Brown = 0x884422;
constexpr Rgb Blue = 0x224488;

// Two libraries: the classic one holds two heads, the other a green torso alone.
struct TwoLibraries {
    LibraryFolderFixture Heads;
    LibraryFolderFixture Torsos;
    TwoLibraries()
    {
        // The order matters: picking cell 2 of this strip is expected to give "02.bmp".
        Heads.AddVariants(Part::Head, {MakeImage(4, 6, Brown), MakeImage(5, 5, Blue)});
        Torsos.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
    }
};

void PressOpenLibrary(MainWindow& window)
{
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
}

QStringList MenuTexts(const MainWindow& window, const char* menu)
{
    QStringList texts;
    // The menu is looked up by object name and used unchecked, so the name passed has to exist.
    // The texts include the "&1 " style numbering the menu puts before each folder.
    for (QAction* action : window.findChild<QMenu*>(QLatin1String(menu))->actions())
        texts << action->text();
    return texts;
}

TEST(OpenLibrary, CtrlShiftOOpensTheWindowOnTheFolderChosenAndRecentLibrariesGoBack)
{
    TwoLibraries libraries;
    RunningWindow window(libraries.Heads.Path());
    // Shortcuts reach only the active window, so without this wait the key press could go unheard.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
    window.FolderAnswers = {libraries.Torsos.Path()};
    PressOpenLibrary(*window);
    ASSERT_TRUE(window.WaitForLibrary(libraries.Torsos.Path()));
    EXPECT_EQ(window.OtherLibraries, std::vector<QString>({libraries.Torsos.Path()}));
    // A strip has one cell more than it has variants: 2 for the single torso here, 3 for the two
    // heads after going back.
    EXPECT_EQ(window->document().library().strips()[Part::Torso].CellCount(), 2);
    // The newest first, as the menu lists them.
    EXPECT_EQ(MenuTexts(*window, "recentLibrariesMenu"),
              QStringList({"&1 " + QDir::cleanPath(libraries.Torsos.Path()), "&2 " + QDir::cleanPath(libraries.Heads.Path())}));
    // Entry 0 is the library now open, the newest, so entry 1 is the one the window started on.
    window->findChild<QMenu*>("recentLibrariesMenu")->actions().at(1)->trigger();
    ASSERT_TRUE(window.WaitForLibrary(libraries.Heads.Path()));
    EXPECT_EQ(window->document().library().strips()[Part::Head].CellCount(), 3);
}

TEST(OpenLibrary, AFolderThatIsNoLibraryIsRefusedByNameAndAGoneOneLeavesTheRecentList)
{
    TwoLibraries libraries;
    TempFolder empty;
    RunningWindow window(libraries.Heads.Path());
    RecordedErrors errors;
    // A freshly made folder has no part folders in it, which is what the refusal names.
    window.FolderAnswers = {empty.Path()};
    testing::ActionIn(*window, "&File", "Open &library…")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_EQ(errors.Messages[0], QDir::cleanPath(empty.Path()) + " is not a library: it holds none of the part "
                                                                  "folders (Head, Torso, …).");
    // A refused folder must not count as a switch, so nothing may have been recorded here.
    EXPECT_TRUE(window.OtherLibraries.empty());

    window.FolderAnswers = {libraries.Torsos.Path()};
    window->openLibrary();
    ASSERT_TRUE(window.WaitForLibrary(libraries.Torsos.Path()));
    // The folder goes while the window is on the other library, which leaves entry 1 of the recent
    // list pointing at nothing. Choosing it has to report the folder and drop the entry.
    QDir(libraries.Heads.Path()).removeRecursively();
    window->findChild<QMenu*>("recentLibrariesMenu")->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    // The errors add up over the test: the refusal above is the first, the missing folder the
    // second.
    ASSERT_EQ(errors.Messages.size(), 2u);
    EXPECT_EQ(errors.Messages[1], "The library folder " + QDir::cleanPath(libraries.Heads.Path()) + " is not there.");
    EXPECT_EQ(MenuTexts(*window, "recentLibrariesMenu"), QStringList({"&1 " + QDir::cleanPath(libraries.Torsos.Path())}));
}

TEST(OpenLibrary, SwitchingAsksToSaveFirstAndCancelStaysPut)
{
    TwoLibraries libraries;
    RunningWindow window(libraries.Heads.Path());
    // The unsaved choice is what makes the window ask; cancelling must leave this very variant in
    // place.
    PickVariant(*window, Part::Head, 2);
    window.SaveAnswers = {SaveChoice::Cancel};
    window.FolderAnswers = {libraries.Torsos.Path()};
    window->openLibrary();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.AskedToSave.size(), 1u);
    EXPECT_TRUE(window.OtherLibraries.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");

    // Both answers are set afresh, so the second try does not depend on what the first one used
    // up.
    window.SaveAnswers = {SaveChoice::Discard};
    window.FolderAnswers = {libraries.Torsos.Path()};
    window->openLibrary();
    ASSERT_TRUE(window.WaitForLibrary(libraries.Torsos.Path()));
    EXPECT_EQ(window.AskedToSave.size(), 2u);
}

TEST(OpenLibrary, ACompositionSavedWithAnotherLibraryOffersToOpenItThere)
{
    TwoLibraries libraries;
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    {
        // The inner scope closes this window before the one on the other library starts.
        RunningWindow heads(libraries.Heads.Path());
        PickVariant(*heads, Part::Head, 2);
        heads->document().character().save(path);
    }
    // The library is kept beside the format, where a JSON writer puts the key in its order.
    EXPECT_TRUE(ReadAll(path).contains("    \"format\": \"varnhold-composition\",\n    \"library\": \""
                                       + QFile::encodeName(libraries.Heads.Path()) + "\",\n    \"parts\": {\n"));

    WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(libraries.Torsos.Path(), setup);
    // Declined: opened here, its missing head told as ever.
    window.FileAnswers = {path};
    // SwitchAnswer is still at its default here, which declines the offer, so the window stays on
    // the torsos and the missing head is told in a notice.
    window->openComposition();
    ASSERT_EQ(window.SwitchQuestions.size(), 1u);
    EXPECT_EQ(window.SwitchQuestions[0], "knight.varnhold was saved with the library " + QDir::cleanPath(libraries.Heads.Path())
                                             + ", and this library does not hold everything it chooses. Open it with "
                                               "its own library?");
    EXPECT_TRUE(window.OtherLibraries.empty());
    EXPECT_EQ(window.Notices.size(), 1u);
    EXPECT_EQ(window->document().character().filePath(), path);

    // Taken: the window opens on its library with the composition, nothing missing.
    window.SwitchAnswer = true;
    window.FileAnswers = {path};
    window->openComposition();
    ASSERT_TRUE(window.WaitForLibrary(libraries.Heads.Path()));
    // The window can be on the right folder before the composition is open in it, so the file path
    // is waited for separately.
    ASSERT_TRUE(testing::WaitUntil([&] { return window->document().character().filePath() == path; }));
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");
    EXPECT_TRUE(window->document().character().missingChoices().IsEmpty());
    EXPECT_FALSE(window->document().character().isModified());
    // Still the one notice from the declined try: opening with its own library added none.
    EXPECT_EQ(window.Notices.size(), 1u);
}

TEST(OpenLibrary, ACharacterLeftWithAnotherLibraryIsRestoredInAWindowOnIt)
{
    TwoLibraries libraries;
    TempFolder state;
    Composition left;
    left.Parts[Part::Head].Variant = QStringLiteral("02.bmp");
    // An offset besides the variant makes the comparison of whole compositions below prove more
    // than the choice of head.
    left.Parts[Part::Head].OffsetY = 2;
    testing::WriteBytes(state.File("window-1-1.recovery"),
                        EncodeRecovery({left, QString(), libraries.Heads.Path(), QDateTime::currentDateTime()}));
    WindowSetup setup;
    setup.RecoveryFolder = state.Path();
    // The question comes while the window starts, so its answer goes in with the setup and not, as
    // elsewhere, on the running window.
    setup.RestoreAnswers = {RestoreChoice::Restore};
    RunningWindow window(libraries.Torsos.Path(), setup);
    ASSERT_TRUE(window.WaitForLibrary(libraries.Heads.Path()));
    // Restored work counts as unsaved. The wait is needed because the character may arrive after
    // the window has changed folder.
    ASSERT_TRUE(testing::WaitUntil([&] { return window->document().character().isModified(); }));
    EXPECT_EQ(window.RestoreQuestions.size(), 1u);
    EXPECT_EQ(window->document().character().composition(), left);
    EXPECT_TRUE(window->document().character().filePath().isEmpty());
    // Once restored, the recovery file has to be gone, or the next start could offer the same
    // character again.
    EXPECT_FALSE(QFileInfo::exists(state.File("window-1-1.recovery")));
}

} // namespace
} // namespace varnhold
