/*
 * Tests that a changed but unsaved character outlives its window. For a true crash the test
 * program starts itself again as a child process, which edits a character and waits in its event
 * loop until it is killed. Windows inside the test's own process then open over the same state
 * folder and are asked, by canned answers, to restore, discard or leave what they find. The child
 * learns its part from environment variables alone, so the program's entry point has to ask
 * IsEditingWindowChild before it runs tests. The last two tests need no child: one plants a broken
 * file, the other follows one window through save, new and quit.
 */
#include "WindowFixture.h"

#include "compose/CompositionFile.h"
#include "platform/core/Error.h"
#include "recovery/LeftBehind.h"
#include "recovery/RecoveryFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace varnhold::testing {

namespace {

// Does two jobs: its value is the child's library folder, and its being set at all marks the
// process as the child.
const char* const EditingWindowVariable = "VARNHOLD_TEST_EDITING_WINDOW";
const char* const CompositionVariable = "VARNHOLD_TEST_COMPOSITION";

void AddLibrary(LibraryFolderFixture& folder)
{
    // Variants count from 1 in the order given here, so picking head 2 yields "02.bmp", the name
    // the tests compare with.
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(5, 5, 0x224488)});
    folder.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
}

} // namespace

bool IsEditingWindowChild()
{
    // An empty value counts as unset, so a child given an empty library path would not be known as
    // one.
    return !qEnvironmentVariableIsEmpty(EditingWindowVariable);
}

// Saves knight.varnhold with the first head, then picks the second and the torso and nudges the
// head left: a changed character under its file's name, never saved as it is.
int RunEditingWindowChild(int argc, char** argv)
{
    Application application(argc, argv);
    QTemporaryDir settings;
    MainWindowOptions options;
    options.LibraryFolder = qEnvironmentVariable(EditingWindowVariable);
    options.SettingsFile = settings.filePath(QStringLiteral("varnhold.conf"));
    options.ScreenArea = QRect(0, 0, 1920, 1080);
    // The callbacks return at once, since nobody is there to answer a dialog and a waiting one
    // would stop the edits below.
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    options.ShowNotice = [](QWidget*, const QString&, const QString&) {};
    options.AskToRestore = [](QWidget*, const QString&) { return RestoreChoice::Later; };
    MainWindow window(std::move(options));
    window.show();
    QCoreApplication::processEvents();
    PickVariant(window, Part::Head, 1);
    // Saving between the two picks makes disk and window differ: the file holds head "01.bmp"
    // while the window goes on to "02.bmp".
    window.document().character().save(qEnvironmentVariable(CompositionVariable));
    PickVariant(window, Part::Head, 2);
    PickVariant(window, Part::Torso, 1);
    // The nudge button acts on the selected row, so the head has to be selected before the click.
    SelectRow(window, QStringLiteral("Head"));
    QTest::mouseClick(Button(window, "nudgeLeftButton"), Qt::LeftButton);
    return application.exec();
}

namespace {

// The recovery files in folder, by name.
QStringList RecoveryFiles(const QString& folder)
{
    // The pattern ends with the suffix, so a file set aside as ".unreadable" is not counted. A
    // folder that does not exist yet gives an empty list, which lets callers poll before the child
    // has made it.
    return QDir(folder).entryList({QLatin1Char('*') + RecoveryFileSuffix}, QDir::Files, QDir::Name);
}

// A window in a process of its own, as the artist runs it, over a state folder of the test's own.
class EditingWindowProcess {
public:
    EditingWindowProcess(const QString& library, const QString& composition, const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(EditingWindowVariable), library);
        environment.insert(QString::fromLatin1(CompositionVariable), composition);
        environment.insert(QStringLiteral("HOME"), home);
        // The home path must end in a slash, as nothing is put between it and "state".
        // KilledWindowFixture builds StateFolder by the same rule, and the two must stay in step.
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("state"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        // Runs this same executable without arguments; the environment has to be set before this,
        // as a started process no longer takes changes to it.
        process_.start(QCoreApplication::applicationFilePath(), {});
        // A fatal assertion cannot be used in a constructor, so a failed start is only recorded
        // here.
        EXPECT_TRUE(process_.waitForStarted());
    }
    // Ends the child even when a failed assertion leaves the test early.
    ~EditingWindowProcess() { Kill(); }

    // As a crash or kill -9 ends it: nothing of its own runs at the end.
    void Kill()
    {
        // Makes a second call harmless, as when KillEditingWindow kills and the destructor
        // follows.
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        // Without the wait, the next window could look at the folder while the process still
        // exists.
        process_.waitForFinished();
    }
    bool IsRunning() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
};

// Waits until the folder holds count recovery files that each read whole.
bool WaitForRecoveryFiles(const QString& folder, qsizetype count)
{
    return WaitUntil([&] {
        const QStringList files = RecoveryFiles(folder);
        // The count must match exactly: two files do not satisfy a wait for one.
        if (files.size() != count)
            return false;
        for (const QString& file : files)
            try {
                ReadRecoveryFile(folder + file);
            } catch (const Error&) {
                // A file that cannot be read yet means another try, not a failure.
                return false;
            }
        return true;
    });
}

// Home must stay declared before Composition and StateFolder, whose initializers use it.
struct KilledWindowFixture {
    LibraryFolderFixture Library;
    TempFolder Home;
    QString Composition = Home.File(QStringLiteral("knight.varnhold"));
    QString StateFolder = Home.Path() + QStringLiteral("state/varnhold/");

    KilledWindowFixture() { AddLibrary(Library); }

    WindowSetup Setup() const
    {
        WindowSetup setup;
        setup.RecoveryFolder = StateFolder;
        return setup;
    }

    WindowSetup Answering(RestoreChoice answer) const
    {
        WindowSetup setup = Setup();
        setup.RestoreAnswers = {answer};
        return setup;
    }

    // Starts a window in a process of its own, which edits knight.varnhold, and kills it once its
    // character is kept.
    void KillEditingWindow(qsizetype filesThen = 1)
    {
        EditingWindowProcess killed(Library.Path(), Composition, Home.Path());
        // On failure this returns from the helper only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(WaitForRecoveryFiles(StateFolder, filesThen));
        killed.Kill();
    }
};

// The character the editing window leaves: the second head nudged left, the torso, unsaved.
Composition EditedCharacter()
{
    Composition character;
    character.Parts[Part::Head].Variant = QStringLiteral("02.bmp");
    // One nudge to the left is an offset of -1; whatever is not set here is expected at its
    // default.
    character.Parts[Part::Head].OffsetX = -1;
    character.Parts[Part::Torso].Variant = QStringLiteral("01.bmp");
    return character;
}

TEST(Recovery, AWindowKilledAfterEditsIsRestoredUnderItsFileNameAsChanged)
{
    KilledWindowFixture fixture;
    ASSERT_NO_FATAL_FAILURE(fixture.KillEditingWindow());
    RunningWindow window(fixture.Library.Path(), fixture.Answering(RestoreChoice::Restore));
    ASSERT_EQ(window.RestoreQuestions.size(), 1u);
    const QString question = window.RestoreQuestions[0];
    EXPECT_TRUE(question.startsWith("Restore the character you were editing (knight.varnhold, ")) << question.toStdString();
    EXPECT_TRUE(question.endsWith(")?")) << question.toStdString();

    const Document& document = window->document();
    EXPECT_EQ(document.character().composition(), EditedCharacter());
    EXPECT_EQ(document.character().filePath(), fixture.Composition);
    EXPECT_TRUE(document.character().isModified());
    // Eighteen characters are the 15 of the file name and the 3 of "[*]", Qt's placeholder for the
    // modified mark.
    EXPECT_EQ(window->windowTitle().left(18), "knight.varnhold[*]");
    EXPECT_TRUE(window->isWindowModified());
    // The file on disk is as the killed window saved it, before the edits.
    EXPECT_EQ(ReadCompositionFile(fixture.Composition).Parts[Part::Head].Variant, "01.bmp");
    // What the dead window left is gone; the character is kept again as this window's own.
    const QStringList files = RecoveryFiles(fixture.StateFolder);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ReadRecoveryFile(fixture.StateFolder + files[0]).Character, EditedCharacter());
    // The process id in the name tells this window's new file from the one the killed process
    // wrote.
    EXPECT_TRUE(files[0].contains(QString::number(QCoreApplication::applicationPid()))) << files[0].toStdString();
}

TEST(Recovery, DiscardRemovesTheCharacterAndLaterKeepsItForTheNextStart)
{
    KilledWindowFixture fixture;
    ASSERT_NO_FATAL_FAILURE(fixture.KillEditingWindow());
    {
        // The inner scope destroys this window before the next one starts over the same folder.
        RunningWindow later(fixture.Library.Path(), fixture.Answering(RestoreChoice::Later));
        EXPECT_EQ(later.RestoreQuestions.size(), 1u);
        EXPECT_EQ(later->document().character().composition(), Composition());
    }
    EXPECT_EQ(RecoveryFiles(fixture.StateFolder).size(), 1);
    RunningWindow discarded(fixture.Library.Path(), fixture.Answering(RestoreChoice::Discard));
    EXPECT_EQ(discarded.RestoreQuestions.size(), 1u);
    EXPECT_EQ(discarded->document().character().composition(), Composition());
    EXPECT_FALSE(discarded->document().character().isModified());
    // Looks at every entry, not just recovery files, so any other file left behind fails the test
    // too.
    EXPECT_EQ(Entries(fixture.StateFolder), QStringList());
}

TEST(Recovery, AWindowStillRunningKeepsItsFileAndIsNeverOfferedToAnother)
{
    KilledWindowFixture fixture;
    EditingWindowProcess running(fixture.Library.Path(), fixture.Composition, fixture.Home.Path());
    ASSERT_TRUE(WaitForRecoveryFiles(fixture.StateFolder, 1));
    const QString its = fixture.StateFolder + RecoveryFiles(fixture.StateFolder).constFirst();
    const QByteArray itsBytes = ReadAll(its);
    {
        RunningWindow second(fixture.Library.Path(), fixture.Answering(RestoreChoice::Restore));
        // Restore stands ready as the answer, so it is the missing question that shows the running
        // window's file was passed over.
        EXPECT_EQ(second.RestoreQuestions.size(), 0u);
        PickVariant(*second, Part::Torso, 1);
        // The second window keeps a file of its own beside the first's.
        ASSERT_TRUE(WaitForRecoveryFiles(fixture.StateFolder, 2));
        second->close();
        EXPECT_EQ(RecoveryFiles(fixture.StateFolder).size(), 1);
    }
    EXPECT_TRUE(running.IsRunning());
    EXPECT_EQ(ReadAll(its), itsBytes);
}

TEST(Recovery, AnUnreadableRecoveryFileIsNamedAndSetAsideAndTheStartGoesOn)
{
    LibraryFolderFixture library;
    AddLibrary(library);
    TempFolder state;
    const QString broken = state.File(QStringLiteral("window-1-1.recovery"));
    // JSON cut off after its first key, as a half-written file would be.
    WriteBytes(broken, "{\"composition\": ");
    WindowSetup setup;
    setup.RecoveryFolder = state.Path();
    RunningWindow window(library.Path(), setup);
    EXPECT_EQ(window.RestoreQuestions.size(), 0u);
    ASSERT_EQ(window.Notices.size(), 1u);
    // A single arg call fills both %1 places with the path.
    EXPECT_TRUE(window.Notices[0].startsWith(
        QStringLiteral("The recovery file %1 could not be read, and is kept as %1.unreadable.").arg(broken)))
        << window.Notices[0].toStdString();
    EXPECT_EQ(ReadAll(broken + ".unreadable"), "{\"composition\": ");
    EXPECT_FALSE(QFileInfo::exists(broken));
    // The window works as ever.
    PickVariant(*window, Part::Head, 2);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");
}

TEST(Recovery, AChangeIsKeptWithinTwoSecondsAndSaveNewAndQuitRemoveIt)
{
    LibraryFolderFixture library;
    AddLibrary(library);
    TempFolder elsewhere;
    RunningWindow window(library.Path());
    const QString folder = window.Recovery.Path();
    EXPECT_EQ(RecoveryFiles(folder), QStringList());

    PickVariant(*window, Part::Head, 2);
    // qWaitFor keeps handling events while it waits, so the window can write its file within the
    // 2000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles(folder).size() == 1; }, 2000));
    window->document().character().save(elsewhere.File(QStringLiteral("saved.varnhold")));
    // Checked without waiting: the file must be gone by the time save returns.
    EXPECT_EQ(RecoveryFiles(folder), QStringList());

    PickVariant(*window, Part::Torso, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles(folder).size() == 1; }, 2000));
    window.SaveAnswers = {SaveChoice::Discard};
    window->newCharacter();
    EXPECT_EQ(RecoveryFiles(folder), QStringList());

    PickVariant(*window, Part::Head, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryFiles(folder).size() == 1; }, 2000));
    window.SaveAnswers = {SaveChoice::Discard};
    EXPECT_TRUE(window->close());
    // Nothing of the window is left: neither its file nor its lock.
    EXPECT_EQ(Entries(folder), QStringList());
}

} // namespace
} // namespace varnhold::testing
