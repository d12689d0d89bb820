#include "WindowFixture.h"

#include "platform/core/BmpFile.h"
#include "support/Pictures.h"

#include <QFileInfo>

namespace varnhold {
namespace {

using testing::Button;
using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RecordedErrors;
using testing::SelectRow;
using testing::TempFolder;
using testing::WriteBytes;

// The real window with its file dialogs answered by the test: each answer is the next path of
// the list, and what each dialog was asked is kept.
struct AnsweredWindow {
    std::vector<QString> Answers;
    std::vector<SaveFileRequest> Asked;
    std::vector<QString> Notices;
    std::unique_ptr<MainWindow> Window;

    explicit AnsweredWindow(const QString& libraryFolder)
    {
        MainWindowOptions options;
        options.LibraryFolder = libraryFolder;
        options.ScreenArea = QRect(0, 0, 1920, 1080);
        options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
        const auto answer = [this](QWidget*, const SaveFileRequest& request) {
            Asked.push_back(request);
            if (Answers.empty())
                return QString();
            const QString path = Answers.front();
            Answers.erase(Answers.begin());
            return path;
        };
        options.ChooseSaveFile = answer;
        options.ChooseOpenFile = answer;
        options.ShowNotice = [this](QWidget*, const QString& message) { Notices.push_back(message); };
        Window = std::make_unique<MainWindow>(std::move(options));
        Window->show();
        Window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    void Key(int key) { QTest::keyClick(Window.get(), Qt::Key(key), Qt::ControlModifier); }
};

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
        SelectRow(*first.Window, "Head");
        QTest::mouseClick(Button(*first.Window, "nudgeLeftButton"), Qt::LeftButton);
        QTest::mouseClick(Button(*first.Window, "moveBackButton"), Qt::LeftButton);
        first.Answers = {path};
        first.Key(Qt::Key_S);
        ASSERT_EQ(first.Asked.size(), 1u);
        EXPECT_EQ(first.Asked[0].Title, "Save composition");
        EXPECT_EQ(first.Asked[0].Filters, QStringList({"Varnhold compositions (*.varnhold)"}));
        EXPECT_EQ(first.Asked[0].DefaultSuffix, "varnhold");
        savedTile = first.Window->tileImage();
        saved = first.Window->composition();
        ASSERT_TRUE(QFileInfo::exists(path));
    }

    AnsweredWindow second(folder.Path());
    second.Answers = {path};
    second.Key(Qt::Key_O);
    EXPECT_EQ(second.Asked.at(0).Title, "Open composition");
    EXPECT_EQ(second.Window->composition(), saved);
    EXPECT_TRUE(second.Window->tileImage() == savedTile);
    EXPECT_TRUE(second.Notices.empty());
    // Opening is one step that can be undone.
    QTest::keyClick(second.Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second.Window->composition(), Composition{});

    // Each dialog starts where it was last left.
    second.Key(Qt::Key_O);
    second.Key(Qt::Key_S);
    EXPECT_EQ(second.Asked.at(1).Proposed, path);
    EXPECT_EQ(QFileInfo(second.Asked.at(2).Proposed).absolutePath(), folder.Path().chopped(1));
}

TEST(CompositionFiles, AVariantNoLongerThereLeavesItsPartEmptyAndIsNamedOnce)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("knight.varnhold");
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1, "parts": {
        "Head": {"variant": "02.bmp", "offset": [1, 0]}, "Torso": {"variant": "09 gone.bmp", "offset": [0, 2]},
        "Item right": {"variant": "07 gone.bmp", "offset": [0, 0]}}})");

    AnsweredWindow window(folder.Path());
    window.Answers = {path};
    window.Key(Qt::Key_O);
    const Composition& opened = window.Window->composition();
    EXPECT_EQ(opened.Parts[Part::Head], (PartChoice{"02.bmp", 1, 0}));
    EXPECT_EQ(opened.Parts[Part::Torso], (PartChoice{QString(), 0, 2}));
    EXPECT_EQ(opened.Parts[Part::ItemRight], (PartChoice{QString(), 0, 0}));
    EXPECT_EQ(window.Window->picker(Part::Head)->picked(), 2);
    ASSERT_EQ(window.Notices.size(), 1u);
    EXPECT_TRUE(window.Notices[0].contains("Torso: 09 gone.bmp")) << window.Notices[0].toStdString();
    EXPECT_TRUE(window.Notices[0].contains("Item right: 07 gone.bmp")) << window.Notices[0].toStdString();
}

TEST(CompositionFiles, ARefusedFileIsNamedAndChangesNothing)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    TempFolder elsewhere;
    const QString path = elsewhere.File("broken.varnhold");
    WriteBytes(path, "{\"format\": \"varnhold-composition\", \"version\": 7}");

    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    const Composition before = window.Window->composition();
    RecordedErrors errors;
    window.Answers = {path};
    window.Key(Qt::Key_O);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Window->composition(), before);
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_TRUE(errors.Messages[0].contains(path) && errors.Messages[0].contains("newer")) << errors.Messages[0].toStdString();

    // A save that fails keeps the old file and says why.
    const QString kept = elsewhere.File("kept.varnhold");
    WriteBytes(kept, "old");
    window.Answers = {elsewhere.File("no such folder/x.varnhold")};
    window.Key(Qt::Key_S);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.Messages.size(), 2u);
    EXPECT_EQ(QDir(elsewhere.Path()).entryList(QDir::Files), QStringList({"broken.varnhold", "kept.varnhold"}));
}

TEST(CompositionFiles, CtrlEExportsAsTheButtonDoes)
{
    LibraryFolderFixture folder;
    AddLibrary(folder);
    AnsweredWindow window(folder.Path());
    PickVariant(*window.Window, Part::Head, 1);
    window.Answers = {folder.File("Tile.bmp")};
    window.Key(Qt::Key_E);
    ASSERT_EQ(window.Asked.size(), 1u);
    EXPECT_EQ(window.Asked[0].Title, "Save tile as bitmap");
    EXPECT_EQ(window.Asked[0].Proposed, folder.File("Tile.bmp"));
    EXPECT_TRUE(LoadBmp(folder.File("Tile.bmp")) == window.Window->tileImage());
}

} // namespace
} // namespace varnhold
