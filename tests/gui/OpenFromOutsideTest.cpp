/*
 * Checks what happens when the window is pointed at something that may not be in order: a
 * composition with unknown names, a composition file that is gone, or a library folder that cannot
 * be shown. Compositions are opened through the menu's command and through the start options, and
 * the two results are compared. The library questions run without a main window: a scripted
 * conversation supplies the answers through callbacks and records what was asked. In both halves
 * the answers have to be in place before the call that uses them.
 */
#include "WindowFixture.h"

#include "window/LibraryQuestions.h"

#include <QDir>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::RecordedErrors;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WriteBytes;

// One file with three outcomes: "Hed" matches no part, Torso names a variant the test library
// holds, and Legs names one it does not.
const QByteArray KnightWithAMistypedPart = R"({"format": "varnhold-composition", "version": 1, "parts": {
    "Hed": {"variant": "01.bmp", "offset": [0, 0]}, "Torso": {"variant": "01.bmp", "offset": [0, 0]},
    "Legs": {"variant": "09 gone.bmp", "offset": [0, 0]}}})";

// Gives Head and Torso one variant each and leaves Legs without any, so the composition's Legs
// entry cannot be met.
void AddLibrary(LibraryFolderFixture& folder)
{
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    folder.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
}

// With this setup the window takes its file paths from FileAnswers, so a test fills that list
// before it opens anything.
testing::WindowSetup AnsweringDialogs()
{
    testing::WindowSetup setup;
    setup.AnswersFileDialogs = true;
    return setup;
}

// The window's File → Open tells of a part the catalogue does not have, beside the variants the
// library does not hold, and opens what it can.
TEST(OpenFromOutside, APartTheCatalogueDoesNotHaveIsNamedWhenOpened)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    WriteBytes(path, KnightWithAMistypedPart);

    RunningWindow window(folder.Path(), AnsweringDialogs());
    window.FileAnswers = {path};
    window->openComposition();
    EXPECT_EQ(window->document().character().composition().Parts[Part::Torso].Variant, "01.bmp");
    // Both problems have to arrive in a single notice. The check stops the test otherwise, since
    // the lines below read element 0.
    ASSERT_EQ(window.Notices.size(), 1u);
    EXPECT_TRUE(window.Notices[0].startsWith(
        "knight.varnhold names a part the catalogue does not have, which is left out: \"Hed\"\n\n"))
        << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("Legs: 09 gone.bmp")) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.NoticeDetails[0].contains("\"Hed\"")) << window.NoticeDetails[0].toStdString();
}

// A composition given to the window at start ("varnhold knight.varnhold", a file manager's Open)
// is opened as File → Open opens it: the same file, the same notice.
TEST(OpenFromOutside, ACompositionGivenAtStartOpensAsFileOpenOpensIt)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    WriteBytes(path, KnightWithAMistypedPart);

    RunningWindow byMenu(folder.Path(), AnsweringDialogs());
    byMenu.FileAnswers = {path};
    byMenu->openComposition();

    std::vector<QString> notices;
    std::vector<QString> reports;
    // This window is built from plain options because the composition has to be known before it
    // starts. Its settings file lies in the temporary folder, so the list of recent compositions
    // begins empty and can be expected to hold exactly this one path.
    MainWindowOptions options;
    options.LibraryFolder = folder.Path();
    options.CompositionFile = path;
    options.SettingsFile = elsewhere.File("varnhold.conf");
    // The callbacks write to the vectors above by reference; those are declared before the window,
    // so they outlive it.
    options.ShowNotice = [&](QWidget*, const QString& summary, const QString&) { notices.push_back(summary); };
    options.ReportStartupProblems = [&](QWidget*, const QString& summary, const QString&) { reports.push_back(summary); };
    MainWindow atStart(std::move(options));
    atStart.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(atStart.document().character().filePath(), path);
    EXPECT_EQ(atStart.document().character().composition(), byMenu->document().character().composition());
    // Leaving out the unknown part does not count as an edit: the freshly opened composition is
    // unmodified.
    EXPECT_FALSE(atStart.document().character().isModified());
    EXPECT_EQ(notices, byMenu.Notices);
    EXPECT_EQ(atStart.recentCompositions(), QStringList{path});
}

TEST(OpenFromOutside, ACompositionThatCannotBeOpenedAtStartIsSaidInTheWindow)
{
    LibraryFolderFixture folder;
    TempFolder elsewhere;
    // Has to exist before the window does, so that it is already recording when the error is
    // raised.
    RecordedErrors errors;
    MainWindowOptions options;
    options.LibraryFolder = folder.Path();
    options.CompositionFile = elsewhere.File("gone.varnhold");
    options.SettingsFile = elsewhere.File("varnhold.conf");
    MainWindow window(std::move(options));
    window.show();
    // The error box follows the event that raised it.
    for (int round = 0; round < 10 && errors.Messages.empty(); ++round)
        QCoreApplication::processEvents();
    // The loop stops at the first message or after ten rounds, so an error box that never comes
    // fails here and does not hang the test.
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(errors.Messages[0].startsWith("Cannot open file " + elsewhere.File("gone.varnhold")))
        << errors.Messages[0].toStdString();
    // A failed opening leaves no file path behind in the document.
    EXPECT_TRUE(window.document().character().filePath().isEmpty());
}

// The questions asked before the window opens on a library it cannot show, answered by the test.
struct LibraryConversation {
    // Questions and Offers grow together: the answers offered for question i are at index i of
    // Offers.
    std::vector<QString> Questions;
    std::vector<std::vector<LibraryAnswer>> Offers;
    // Used up from the front, one for each question, as ChosenFolders is for each folder dialog.
    std::vector<LibraryAnswer> Answers;
    std::vector<QString> FoldersStartedIn;
    std::vector<QString> ChosenFolders;

    // Runs the real SettleLibraryFolder with both dialogs replaced by the scripted lists. The
    // records are not cleared between calls, so a second call on the same conversation adds to
    // them.
    std::optional<QString> Settle(const QString& folder)
    {
        MainWindowOptions options;
        options.AskAboutLibrary = [this](QWidget*, const QString& question, const std::vector<LibraryAnswer>& offered) {
            Questions.push_back(question);
            Offers.push_back(offered);
            // Quits when the script has run out or more than ten questions were asked, so a
            // question that keeps coming back cannot loop for ever. The question is recorded first
            // and therefore still shows up in the checks.
            if (Answers.empty() || Questions.size() > 10)
                return LibraryAnswer::Quit;
            const LibraryAnswer answer = Answers.front();
            Answers.erase(Answers.begin());
            return answer;
        };
        options.ChooseFolder = [this](QWidget*, const QString&, const QString& start) {
            FoldersStartedIn.push_back(start);
            // An empty string stands for a cancelled dialog, as it does with Qt's own folder
            // dialog.
            if (ChosenFolders.empty())
                return QString();
            const QString chosen = ChosenFolders.front();
            ChosenFolders.erase(ChosenFolders.begin());
            return chosen;
        };
        return SettleLibraryFolder(folder, options);
    }
};

// The order counts as well, since the recorded offers are compared element by element.
const std::vector<LibraryAnswer> ChooseOrQuit{LibraryAnswer::ChooseFolder, LibraryAnswer::Quit};
const std::vector<LibraryAnswer> MakeChooseOrQuit{LibraryAnswer::MakePartFolders, LibraryAnswer::ChooseFolder,
                                                  LibraryAnswer::Quit};

TEST(LibraryQuestions, AMissingLibraryIsSaidAndAnotherCanBeChosenOrTheProgramQuit)
{
    TempFolder root;
    const QString missing = root.File("usb/library");
    {
        LibraryConversation quitting;
        quitting.Answers = {LibraryAnswer::Quit};
        EXPECT_EQ(quitting.Settle(missing), std::nullopt);
        EXPECT_EQ(quitting.Questions, std::vector<QString>{"The library folder " + missing + " does not exist."});
        EXPECT_EQ(quitting.Offers, std::vector<std::vector<LibraryAnswer>>{ChooseOrQuit});
    }
    {
        // A cancelled choice asks again; the chosen folder is opened.
        LibraryFolderFixture other;
        LibraryConversation choosing;
        choosing.Answers = {LibraryAnswer::ChooseFolder, LibraryAnswer::ChooseFolder};
        // The first choice is cancelled, so the question comes a second time and uses the second
        // answer. The second path is given without its trailing slash, and the result is expected
        // with it.
        choosing.ChosenFolders = {QString(), other.Path().chopped(1)};
        EXPECT_EQ(choosing.Settle(missing), other.Path());
        EXPECT_EQ(choosing.Questions.size(), 2u);
        // The dialog starts where the library would have been.
        EXPECT_EQ(choosing.FoldersStartedIn.at(0), root.File("usb"));
    }
    {
        WriteBytes(root.File("a file"), "x");
        LibraryConversation file;
        // No answers are scripted, so the conversation replies Quit by itself and the result is
        // empty.
        EXPECT_EQ(file.Settle(root.File("a file")), std::nullopt);
        EXPECT_EQ(file.Questions, std::vector<QString>{"The library folder " + root.File("a file") + " is not a folder."});
    }
}

TEST(LibraryQuestions, AnEmptyFolderOffersToMakeTheElevenPartFolders)
{
    TempFolder root;
    const QString empty = root.MakeFolder("new library");
    LibraryConversation making;
    making.Answers = {LibraryAnswer::MakePartFolders};
    EXPECT_EQ(making.Settle(empty), empty);
    // Exactly one question: once the part folders are made, the library is accepted without asking
    // again.
    ASSERT_EQ(making.Questions.size(), 1u);
    EXPECT_TRUE(making.Questions[0].startsWith("The library folder " + empty.chopped(1)
                                               + " holds none of the eleven part folders"))
        << making.Questions[0].toStdString();
    EXPECT_EQ(making.Offers, std::vector<std::vector<LibraryAnswer>>{MakeChooseOrQuit});
    for (Part part : AllParts)
        EXPECT_TRUE(QFileInfo(empty + PartName(part)).isDir()) << PartName(part).toStdString();

    // A library that holds parts is opened without a question; so is one whose folders are
    // only named in another case, which the start-up report then explains.
    LibraryFolderFixture library;
    // Serves both calls below. Its records add up, so the one check at the end covers both, and a
    // question would also show at once, because the unscripted reply is Quit and no folder would
    // be returned.
    LibraryConversation none;
    EXPECT_EQ(none.Settle(library.Path()), library.Path());
    root.MakeFolder("lower/head");
    EXPECT_EQ(none.Settle(root.File("lower")), root.File("lower/"));
    EXPECT_TRUE(none.Questions.empty());
}

} // namespace
} // namespace varnhold
