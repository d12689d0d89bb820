/*
 * Drives the real window through saving, opening, starting and exporting characters, mostly by
 * keyboard shortcuts, and then checks the document, the questions and messages recorded, and the
 * files on disk. A test fills the lists of answers before it presses the key, because the dialog
 * is answered while the key is handled, and reads afterwards what was asked. Libraries and other
 * files live in temporary folders made for each test, so whole folder listings can be compared.
 * The last test leaves the window out and checks the keys of the save question's own box.
 */
#include "WindowFixture.h"

#include "window/CompositionFiles.h"

#include <QPointer>

#include "platform/core/BmpFile.h"
#include "platform/core/PngFile.h"
#include "support/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QUndoStack>

namespace varnhold {
namespace {

using testing::Button;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RecordedErrors;
using testing::RunningWindow;
using testing::WindowSetup;
using testing::SelectRow;
using testing::TempFolder;
using testing::WriteBytes;

// The real window with its file dialogs answered by the test: each answer is the next path of
// the list, and what each dialog was asked is kept. The window is active, as under a desktop.
struct AnsweredWindow : testing::RunningWindow {
    explicit AnsweredWindow(const QString& libraryFolder) : RunningWindow(libraryFolder, AnsweringDialogs())
    {
        Window->activateWindow();
        // EXPECT and not ASSERT, because an ASSERT returns from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Static, because its result is passed to the base class before this object's own part is
    // built.
    static testing::WindowSetup AnsweringDialogs()
    {
        testing::WindowSetup setup;
        setup.AnswersFileDialogs = true;
        return setup;
    }

    // Control is the default modifier, so Key(Qt::Key_S) is Ctrl+S; Save As passes Control and
    // Shift together.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(Window.get(), Qt::Key(key), modifiers);
    }
};

// Variants become numbered files in their part's folder, starting at 01.bmp, and PickVariant
// counts from 1 in the same way. The head gets two, so that a test can tell the second pick from
// the first.
void AddLibrary(LibraryFolderFixture& folder)
{
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(5, 5, 0x224488)});
    folder.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
    folder.AddVariants(Part::ItemRight, {MakeImage(3, 9, 0x777777)});
}

TEST(CompositionFiles, ACharacterSavedAndOpenedAfterARestartGivesTheSameTile)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    Image savedTile;
    Composition saved;
    {
        AnsweredWindow first(folder.Path());
        PickVariant(*first.Window, Part::Head, 2);
        PickVariant(*first.Window, Part::Torso, 1);
        PickVariant(*first.Window, Part::ItemRight, 1);
        // The clicks come after the Head row is selected, and what they change must come back from
        // the file along with the three picks.
        SelectRow(*first.Window, "Head");
        QTest::mouseClick(Button(*first.Window, "nudgeLeftButton"), Qt::LeftButton);
        QTest::mouseClick(Button(*first.Window, "moveBackButton"), Qt::LeftButton);
        // Set before the key press: the dialog takes its answer while Ctrl+S is being handled.
        first.FileAnswers = {path};
        first.Key(Qt::Key_S);
        ASSERT_EQ(first.FileRequests.size(), 1u);
        EXPECT_EQ(first.FileRequests[0].Title, "Save composition");
        EXPECT_EQ(first.FileRequests[0].Filters, QStringList({"Varnhold compositions (*.varnhold)"}));
        EXPECT_EQ(first.FileRequests[0].DefaultSuffix, "varnhold");
        // Copied out here, because the first window and its document end with this block.
        savedTile = first.Window->document().character().tile();
        saved = first.Window->document().character().composition();
        ASSERT_TRUE(QFileInfo::exists(path));
    }

    // A new window on the same library, so the saved file is what carries the character over.
    AnsweredWindow second(folder.Path());
    second.FileAnswers = {path};
    second.Key(Qt::Key_O);
    EXPECT_EQ(second.FileRequests.at(0).Title, "Open composition");
    EXPECT_EQ(second.Window->document().character().composition(), saved);
    EXPECT_TRUE(second.Window->document().character().tile() == savedTile);
    EXPECT_TRUE(second.Notices.empty());
    // Opening begins the file's own history: there is nothing before it to undo.
    QTest::keyClick(second.Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second.Window->document().character().composition(), saved);

    // Each dialog starts where it was last left; Save As asks where to save a composition that
    // has a file, proposing that file.
    second.Key(Qt::Key_O);
    // The one answer was used up by the first opening, so this dialog and the one before it get
    // none; what counts is the path they proposed.
    second.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(second.FileRequests.at(1).Proposed, path);
    EXPECT_EQ(second.FileRequests.at(2).Proposed, path);
}

// Open a.varnhold, open b.varnhold, press undo and save: b must still hold b's character, as no
// key sequence may write one file's character under another's name.
TEST(CompositionFiles, NoKeysWriteOneFilesCharacterIntoAnother)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    Composition a;
    a.Parts[Part::Head].Variant = "01.bmp";
    Composition b;
    b.Parts[Part::Head].Variant = "02.bmp";
    b.Parts[Part::Torso].Variant = "01.bmp";
    // Both files are written without a window, so their contents do not depend on the keys under
    // test.
    SaveCompositionFile(a, elsewhere.File("a.varnhold"));
    SaveCompositionFile(b, elsewhere.File("b.varnhold"));

    AnsweredWindow window(folder.Path());
    window.FileAnswers = {elsewhere.File("a.varnhold"), elsewhere.File("b.varnhold")};
    window.Key(Qt::Key_O);
    // An unsaved change to a, so that opening b has to ask; the answer below throws the change
    // away.
    PickVariant(*window.Window, Part::Torso, 1);
    window.SaveAnswers = {SaveChoice::Discard};
    window.Key(Qt::Key_O);
    // If a's history outlived the opening, these undos would bring its character back, and Ctrl+S
    // would then write it into b.varnhold.
    window.Key(Qt::Key_Z);
    window.Key(Qt::Key_Z);
    window.Key(Qt::Key_S);
    EXPECT_EQ(ReadCompositionFile(elsewhere.File("b.varnhold")), b);
    EXPECT_EQ(window.Window->document().character().composition(), b);
    // Eleven characters: the ten of the file name and the bracket that begins Qt's [*] mark, which
    // windowTitle() returns as it was set.
    EXPECT_EQ(window.Window->windowTitle().left(11), "b.varnhold[");
    EXPECT_FALSE(window.Window->isWindowModified());
    // One question in all: the first opening found nothing unsaved, and the second asked about a.
    EXPECT_EQ(window.AskedToSave, std::vector<QString>{"a.varnhold"});
}

// File → New: a blank character, after asking about unsaved changes; the next save asks where.
TEST(CompositionFiles, NewStartsABlankCharacterThatWasNeverSaved)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString first = elsewhere.File("first.varnhold");
    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 2);
    window.FileAnswers = {first};
    window.Key(Qt::Key_S);
    const Composition saved = window.Window->document().character().composition();
    SelectRow(*window.Window, "Head");
    QTest::mouseClick(Button(*window.Window, "nudgeLeftButton"), Qt::LeftButton);
    QTest::mouseClick(Button(*window.Window, "moveBackButton"), Qt::LeftButton);

    // Cancel must stop the whole action, so the character is still there for the second Ctrl+N,
    // which is answered with Discard.
    window.SaveAnswers = {SaveChoice::Cancel};
    window.Key(Qt::Key_N);
    EXPECT_EQ(window.AskedToSave, std::vector<QString>{"first.varnhold"});
    EXPECT_NE(window.Window->document().character().composition(), Composition{});

    window.SaveAnswers = {SaveChoice::Discard};
    window.Key(Qt::Key_N);
    EXPECT_EQ(window.Window->document().character().composition(), Composition{});
    EXPECT_TRUE(window.Window->document().character().filePath().isEmpty());
    EXPECT_FALSE(window.Window->document().character().undoStack()->canUndo());
    // Index 0 is the picker's entry for no variant; the variants follow from 1.
    EXPECT_EQ(window.Window->picker(Part::Head)->picked(), 0);

    // One Ctrl+S on the new character never writes over the first: it asks where.
    PickVariant(*window.Window, Part::Torso, 1);
    // With no answer the dialog ends without a path, so nothing is saved: the test needs to see
    // that it was asked, and that the first file is as it was.
    window.FileAnswers = {};
    window.Key(Qt::Key_S);
    EXPECT_EQ(window.FileRequests.back().Title, "Save composition");
    EXPECT_EQ(ReadCompositionFile(first), saved);
}

// The composition dialogs start in the folder last used for compositions, remembered between
// runs, never in the library; the recent list lets go of a file that no longer opens.
TEST(CompositionFiles, DialogsStartWhereTheArtistKeepsCompositions)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    testing::SettingsFixture settings;
    // Both windows are built from this one setup and so share the settings file, as two runs of
    // the program would.
    WindowSetup setup;
    setup.AnswersFileDialogs = true;
    setup.SettingsFile = settings.File();
    const QString gone = elsewhere.File("gone.varnhold");
    {
        RunningWindow window(folder.Path(), setup);
        // Starts the list afresh, so that entry 0 is the dialog opened just below.
        window.FileRequests.clear();
        window.FileAnswers = {};
        // Nothing has been saved or opened yet, so this shows the folder proposed to a new user.
        // It gets no answer and writes no file.
        window->saveCompositionAs();
        ASSERT_EQ(window.FileRequests.size(), 1u);
        EXPECT_FALSE(window.FileRequests[0].Proposed.startsWith(folder.Path())) << window.FileRequests[0].Proposed.toStdString();
        PickVariant(*window, Part::Head, 1);
        window.FileAnswers = {gone};
        window->saveCompositionAs();
        ASSERT_TRUE(QFileInfo::exists(gone));
    }
    // Removed between the two runs: the settings still name the file, but nothing is there.
    QFile::remove(gone);
    RunningWindow window(folder.Path(), setup);
    window.FileAnswers = {};
    window->openComposition();
    ASSERT_EQ(window.FileRequests.size(), 1u);
    // Path() ends in a slash and absolutePath() does not, so the last character is cut before
    // comparing.
    EXPECT_EQ(QFileInfo(window.FileRequests[0].Proposed).absolutePath(), elsewhere.Path().chopped(1));
    // A missing file stays in the list at start; it is dropped when the artist tries to open it
    // and that fails.
    EXPECT_EQ(window->recentCompositions(), QStringList{gone});
    RecordedErrors errors;
    window->findChild<QMenu*>("recentMenu")->actions().at(0)->trigger();
    EXPECT_TRUE(window->recentCompositions().isEmpty());
    // Pending events are run before the messages are counted, so that one shown from the event
    // loop is in the list.
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(errors.Messages[0].contains(gone)) << errors.Messages[0].toStdString();
}

TEST(CompositionFiles, ChoicesNoLongerThereAreKeptAndNamedInOneNotice)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    // The head exists in the library and the other choices do not: two variants, a palette for the
    // right item and a palette for the Skin ramp, four names for the one notice.
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1, "parts": {
        "Head": {"variant": "02.bmp", "offset": [1, 0]}, "Torso": {"variant": "09 gone.bmp", "offset": [0, 2]},
        "Item right": {"variant": "07 gone.bmp", "offset": [0, 0], "palette": "Gold"}},
        "ramps": {"Skin": "Tan"}})");

    AnsweredWindow window(folder.Path());
    window.FileAnswers = {path};
    window.Key(Qt::Key_O);
    const Composition& opened = window.Window->document().character().composition();
    EXPECT_EQ(opened.Parts[Part::Head], (PartChoice{"02.bmp", 1, 0}));
    // The missing name and its offset stay in the composition, so saving again would not lose
    // them. The picker has no entry for the name and shows 0.
    EXPECT_EQ(opened.Parts[Part::Torso], (PartChoice{"09 gone.bmp", 0, 2}));
    EXPECT_EQ(opened.Parts[Part::ItemRight], (PartChoice{"07 gone.bmp", 0, 0, "Gold"}));
    EXPECT_EQ(window.Window->picker(Part::Head)->picked(), 2);
    EXPECT_EQ(window.Window->picker(Part::Torso)->picked(), 0);
    EXPECT_TRUE(window.Window->missingMark(Part::Torso)->isVisibleTo(window.Window.get()));
    ASSERT_EQ(window.Notices.size(), 1u);
    EXPECT_TRUE(window.Notices[0].contains("Torso: 09 gone.bmp")) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("Item right: 07 gone.bmp")) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("Item right: palette Gold")) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("ramp Skin: palette Tan")) << window.Notices[0].toStdString();
}

TEST(CompositionFiles, ARefusedFileIsNamedAndChangesNothing)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("broken.varnhold");
    // The files that open in these tests have version 1; a higher number is refused, and the
    // message must say that the file is newer.
    WriteBytes(path, "{\"format\": \"varnhold-composition\", \"version\": 7}");

    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    const Composition before = window.Window->document().character().composition();
    RecordedErrors errors;
    window.FileAnswers = {path};
    window.Key(Qt::Key_O);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Window->document().character().composition(), before);
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(errors.Messages[0].contains(path) && errors.Messages[0].contains("newer")) << errors.Messages[0].toStdString();

    // A save that fails keeps the old file and says why.
    const QString kept = elsewhere.File("kept.varnhold");
    WriteBytes(kept, "old");
    // The folder does not exist, so the file cannot be created there.
    window.FileAnswers = {elsewhere.File("no such folder/x.varnhold")};
    window.Key(Qt::Key_S);
    QCoreApplication::processEvents();
    // The failed save is reported through FailedWrites, so the count of errors stays at the one
    // from the refused opening.
    EXPECT_EQ(errors.Messages.size(), 1u);
    ASSERT_EQ(window.FailedWrites.size(), 1u);
    EXPECT_TRUE(window.FailedWrites[0].contains(elsewhere.File("no such folder/x.varnhold")));
    // The whole listing is compared, so a half-written file left behind would show as well.
    EXPECT_EQ(QDir(elsewhere.Path()).entryList(QDir::Files), QStringList({"broken.varnhold", "kept.varnhold"}));
}

TEST(CompositionFiles, CtrlEExportsAsTheButtonDoes)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    // The library's top folder is a fine place for a tile; a name inside a part folder would bring
    // up a question first.
    window.FileAnswers = {folder.File("Tile.bmp")};
    window.Key(Qt::Key_E);
    ASSERT_EQ(window.FileRequests.size(), 1u);
    EXPECT_EQ(window.FileRequests[0].Title, "Save tile as bitmap");
    EXPECT_EQ(window.FileRequests[0].Proposed, folder.File("Tile.bmp"));
    // The bitmap is read back from disk and must equal the tile pixel for pixel.
    EXPECT_TRUE(LoadBmp(folder.File("Tile.bmp")) == window.Window->document().character().tile());
}

TEST(CompositionFiles, AnExportOntoAVariantTheBackgroundOrTheCompositionIsRefusedAndWritesNothing)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    folder.SetBackground(MakeImage(96, 96, 0x204060));
    TempFolder elsewhere;
    const QString composition = elsewhere.File("knight.varnhold");
    // The link is made before its target exists and leads nowhere until the composition is saved
    // below. An export to tile.bmp would then reach the composition under another name.
    ASSERT_TRUE(QFile::link(composition, elsewhere.File("tile.bmp")));
    ASSERT_TRUE(QFile::link(folder.File("Torso/01.bmp"), elsewhere.File("torso.bmp")));

    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    window.FileAnswers = {composition};
    window.Key(Qt::Key_S);
    ASSERT_TRUE(QFileInfo::exists(composition));
    // The first two rows name a file the program reads directly, the last two reach one through a
    // link; the message names the file at the end of the link.
    const struct {
        QString Target;
        QString Refused;
    } rows[] = {
        {folder.File("Head/02.bmp"), "that file is the variant " + folder.File("Head/02.bmp")},
        {folder.File("Background.bmp"), "that file is the background " + folder.File("Background.bmp")},
        {elsewhere.File("tile.bmp"), "that file is the composition " + composition},
        {elsewhere.File("torso.bmp"), "that file is the variant " + folder.File("Torso/01.bmp")},
    };
    // A file that cannot be opened gives no bytes, so one that vanished differs from what was read
    // before.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QStringList files{folder.File("Head/02.bmp"), folder.File("Torso/01.bmp"), folder.File("Background.bmp"),
                            composition};
    std::vector<QByteArray> before;
    for (const QString& file : files)
        before.push_back(bytesOf(file));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Target.toStdString());
        RecordedErrors errors;
        window.FileAnswers = {row.Target};
        window.Key(Qt::Key_E);
        QCoreApplication::processEvents();
        ASSERT_EQ(errors.Messages.size(), 1u);
        EXPECT_EQ(errors.Messages[0], "The tile is not written to " + row.Target + ": " + row.Refused);
        for (int i = 0; i < files.size(); ++i)
            EXPECT_EQ(bytesOf(files[i]), before[std::size_t(i)]) << files[i].toStdString();
        // The refusal comes before the link is touched, unlike a link to a file the program does
        // not read, which is replaced.
        EXPECT_TRUE(QFileInfo(elsewhere.File("tile.bmp")).isSymLink());
    }
    // Hidden and system entries are listed too, so a temporary file left by a refused export would
    // be seen.
    EXPECT_EQ(QDir(elsewhere.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"knight.varnhold", "tile.bmp", "torso.bmp"}));

    // Saving the composition under a variant's or the background's name is refused the same way.
    for (const auto& row : {rows[0], rows[1], rows[3]}) {
        SCOPED_TRACE("saved as " + row.Target.toStdString());
        RecordedErrors errors;
        window.FileAnswers = {row.Target};
        window.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        ASSERT_EQ(errors.Messages.size(), 1u);
        EXPECT_EQ(errors.Messages[0], "The composition is not written to " + row.Target + ": " + row.Refused);
        for (int i = 0; i < files.size(); ++i)
            EXPECT_EQ(bytesOf(files[i]), before[std::size_t(i)]) << files[i].toStdString();
    }
}

// A tile written into a part folder becomes one of its variants, and a character with choices
// the library lacks is drawn without them: either way the artist is asked first, and a "no"
// writes nothing.
TEST(CompositionFiles, AnExportThatWouldSurpriseTheArtistAsksFirst)
{
    // Each case lists the pieces of text its question must contain. With both reasons present they
    // must share one question, as exactly one is expected.
    const struct {
        const char* what;
        bool intoPartFolder;
        bool missingPick;
        std::vector<const char*> said;
    } cases[] = {
        {"into the Torso folder", true, false, {"is the library's part \"Torso\""}},
        {"with a pick whose file is gone", false, true, {"Head: 02.bmp"}},
        {"both", true, true, {"part \"Torso\"", "Head: 02.bmp"}},
    };
    for (const auto& c : cases) {
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (answer ? ", answered yes" : ", answered no"));
            // Built anew for each answer, because a yes writes hero.png into the folder and would
            // change the library for the next run.
            LibraryFolderFixture folder;
            AddLibrary(folder);
            TempFolder elsewhere;
            AnsweredWindow window(folder.Path());
            PickVariant(*window.Window, Part::Head, 2);
            if (c.missingPick) {
                QFile::remove(folder.PartFolder(Part::Head) + "02.bmp");
                // The window notices the deletion by itself, a little later. The export has to
                // wait for the mark, or it could run while the pick still seems to be there.
                ASSERT_TRUE(testing::WaitUntil([&] { return !window.Window->missingMark(Part::Head)->isHidden(); }));
            }
            const QString target = (c.intoPartFolder ? folder.PartFolder(Part::Torso) : elsewhere.Path()) + "hero.png";
            window.ExportAnswer = answer;
            window.FileAnswers = {target};
            window.Key(Qt::Key_E);
            ASSERT_EQ(window.ExportQuestions.size(), 1u);
            for (const char* said : c.said)
                EXPECT_TRUE(window.ExportQuestions[0].contains(QString::fromUtf8(said)))
                    << window.ExportQuestions[0].toStdString();
            // The file exists exactly when the answer was yes.
            EXPECT_EQ(QFileInfo::exists(target), answer);
            // Exporting a tile does not save the composition, so the character stays modified
            // after either answer.
            EXPECT_TRUE(window.Window->document().character().isModified());
        }
    }
    // Nothing is asked where nothing would surprise.
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 2);
    window.FileAnswers = {elsewhere.File("hero.png")};
    window.Key(Qt::Key_E);
    EXPECT_TRUE(window.ExportQuestions.empty());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.File("hero.png")));
}

TEST(CompositionFiles, MissingVariantsWithAnyNamesFitTheBoxAndAreAllInItsDetails)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("rogue.varnhold");
    // As long as a name can be within the largest composition file Varnhold opens (1 MiB).
    const QByteArray huge(1030000, 'h');
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1, "parts": {
        "Head": {"variant": ")" + huge + R"(", "offset": [0, 0]},
        "Torso": {"variant": "a)" + QByteArray("\\n").repeated(5000) + R"(b", "offset": [0, 0]},
        "Legs": {"variant": "\u001b]0;owned\u0007\u001b[2J.bmp", "offset": [0, 0]}}})");

    AnsweredWindow window(folder.Path());
    window.FileAnswers = {path};
    window.Key(Qt::Key_O);
    ASSERT_EQ(window.Notices.size(), 1u);
    const QStringList summary = window.Notices[0].split(QLatin1Char('\n'));
    // One heading and one line for each of the three parts. A line break let through from the
    // Torso name would add thousands.
    ASSERT_EQ(summary.size(), 4) << window.Notices[0].left(1000).toStdString();
    for (const QString& line : summary) {
        EXPECT_LE(line.size(), 120) << line.toStdString();
        // Below 0x20 are the control characters; the names must arrive with these written out as
        // visible text.
        for (const QChar c : line)
            ASSERT_GE(c.unicode(), 0x20) << line.toStdString();
    }
    EXPECT_TRUE(summary[1].startsWith("Head: hhh"));
    EXPECT_TRUE(summary[2].startsWith("Torso: a\\n\\n"));
    // The escape character 0x1B is shown as the four characters \x1B and the bell 0x07 as \x07,
    // while the printable rest of the name is unchanged.
    EXPECT_EQ(summary[3], "Legs: \\x1B]0;owned\\x07\\x1B[2J.bmp");
    const QStringList details = window.NoticeDetails[0].split(QLatin1Char('\n'));
    ASSERT_EQ(details.size(), 4);
    EXPECT_TRUE(details[1].startsWith("Head: hhh"));
    // "Head: " takes 6 characters and the name at most 4096, so even the details cut a name of
    // 1,030,000.
    EXPECT_LE(details[1].size(), 6 + 4096);
    EXPECT_EQ(details[3], summary[3]);
}

// A link named as the tile leads nowhere the export reads (an older tile kept elsewhere): the
// link is replaced by the new tile and what it led to is left as it was.
TEST(CompositionFiles, AnExportToALinkReplacesTheLinkNotWhatItLeadsTo)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    // Plain text and not a picture, so any write through the link would show in the comparison
    // below.
    WriteBytes(elsewhere.File("old tile.png"), "the old tile");
    ASSERT_TRUE(QFile::link(elsewhere.File("old tile.png"), elsewhere.File("tile.png")));

    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    window.FileAnswers = {elsewhere.File("tile.png")};
    window.Key(Qt::Key_E);
    // The name now belongs to an ordinary file, which is then decoded and compared with the tile.
    EXPECT_FALSE(QFileInfo(elsewhere.File("tile.png")).isSymLink());
    QFile tile(elsewhere.File("tile.png"));
    ASSERT_TRUE(tile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodePng(tile.readAll(), "tile.png") == window.Window->document().character().tile());
    QFile old(elsewhere.File("old tile.png"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old tile"));
    EXPECT_EQ(QDir(elsewhere.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"old tile.png", "tile.png"}));
}

} // namespace
} // namespace varnhold

namespace varnhold {
namespace {

TEST(SaveQuestion, EachAnswerHasAKeyOfItsOwn)
{
    SaveQuestion question;
    question.CompositionName = QStringLiteral("knight.varnhold");
    // Each letter is pressed with Alt, as a button's mnemonic.
    const struct {
        Qt::Key Key;
        SaveChoice Answer;
    } keys[] = {{Qt::Key_S, SaveChoice::Save}, {Qt::Key_D, SaveChoice::Discard}, {Qt::Key_C, SaveChoice::Cancel}};
    for (const auto& [key, answer] : keys) {
        bool answered = false;
        bool leftOpen = false;
        // Runs the box and hands it to the first function, which presses the key while the box is
        // open. The key is copied by name into that function, since a structured binding cannot be
        // captured directly in every C++ standard that has them.
        const SaveChoice chosen = testing::AnswerModal(
            [key = key, &leftOpen](QWidget* box) {
                // The buttons' letters are the active window's shortcuts: asked once it is.
                (void)QTest::qWaitForWindowActive(box);
                QTest::keyClick(box, key, Qt::AltModifier);
                // A mnemonic clicks its button a moment later, as it shows the press. A key that
                // answers nothing leaves the box up: closed here, so the test fails rather than waits.
                QPointer<QWidget> asked(box);
                leftOpen = !QTest::qWaitFor([&] { return !asked || !asked->isVisible(); }, 5000);
                if (leftOpen && asked)
                    asked->close();
            },
            answered, [&] { return AskToSaveInABox(nullptr, question); });
        EXPECT_TRUE(answered);
        // Checked apart from the answer, because closing the box can itself count as Cancel and
        // would hide an Alt+C that did nothing.
        EXPECT_FALSE(leftOpen) << "Alt+" << QKeySequence(key).toString().toStdString() << " answered nothing";
        EXPECT_EQ(chosen, answer) << "Alt+" << QKeySequence(key).toString().toStdString();
    }
}

} // namespace
} // namespace varnhold
