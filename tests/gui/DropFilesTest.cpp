/*
 * Plays drags and drops onto a part's picker and checks what reaches the part's folder, which
 * questions are asked, which errors are reported and what the library and tile then show. A scene
 * with a library and a separate source folder is built first, then the window on that library, and
 * then the helper sends the drag events and runs the pending ones. Errors and library changes can
 * arrive later than that, so the tests wait for them, while folder contents are read straight from
 * disk. Where messages are checked, the recorder is set up before the drop.
 */
#include "WindowFixture.h"

#include "support/HostileCorpus.h"
#include "support/NotPictures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::Entries;
using testing::MakeImage;
using testing::ReadAll;
using testing::RecordedErrors;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WaitUntil;
using testing::WriteBmp;
using testing::WriteBytes;

// Two plain colours, so that one tile pixel tells whether the library's picture or the dropped one
// is drawn.
constexpr Rgb Red = 0xCC2222;
constexpr Rgb Blue = 0x2222CC;

// Drags files over the part's picker and drops them there, as a file manager would; then lets
// the window handle the drop. False when the picker would not take the drag.
bool DropFiles(MainWindow& window, Part part, const QStringList& paths)
{
    // Both events below keep a pointer to this object without owning it, so it has to outlive
    // them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    VariantPicker* picker = window.picker(part);
    const QPoint at(5, 5);
    // A file manager offers to move as well, and Shift asks for a move; the picker copies.
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    // With Shift held the event starts out proposing a move, so the picker has to change the
    // action to a copy itself; accepting the event as it came would fail the check below.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(picker, &enter);
    if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction)
        return false;
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Guards the premise of the helper: unless the drop really proposes a move, the copy check
    // after it would prove nothing.
    if (drop.proposedAction() != Qt::MoveAction)
        return false;
    QCoreApplication::sendEvent(picker, &drop);
    if (!drop.isAccepted() || drop.dropAction() != Qt::CopyAction)
        return false;
    // The drop is handled once it is over.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // True means that the picker took the drop, not that anything was copied: refused pictures and
    // declined replacements come back true as well.
    return true;
}

// The library has to be declared before the head path, whose initialiser asks it for the folder.
struct DropScene {
    LibraryFolderFixture library;
    TempFolder desktop;
    QString head = library.PartFolder(Part::Head);

    DropScene()
    {
        // Stored as 01.bmp, the name the tests below expect to find in the head folder or collide
        // with.
        library.AddVariants(Part::Head, {MakeImage(4, 6, Red)});
        WriteBmp(desktop.File("blue.bmp"), MakeImage(5, 3, Blue));
        WriteBytes(desktop.File("alpha.png"), testing::corpus::AlphaPng());
    }
};

TEST(DropFiles, PicturesAreCopiedAndTheLibraryShowsThem)
{
    DropScene scene;
    RunningWindow window(scene.library.Path(), QRect(0, 0, 1920, 1080), std::chrono::milliseconds(20));
    ASSERT_TRUE(DropFiles(*window, Part::Head, {scene.desktop.File("blue.bmp"), scene.desktop.File("alpha.png")}));

    EXPECT_EQ(Entries(scene.head), QStringList({"01.bmp", "alpha.png", "blue.bmp"}));
    // Compared byte for byte, so a picture that was decoded and written anew would not pass just
    // for looking the same.
    EXPECT_EQ(ReadAll(scene.head + "blue.bmp"), ReadAll(scene.desktop.File("blue.bmp")));
    EXPECT_EQ(ReadAll(scene.head + "alpha.png"), ReadAll(scene.desktop.File("alpha.png")));
    // The files the artist dropped stay where they were.
    EXPECT_TRUE(QFile::exists(scene.desktop.File("blue.bmp")));
    EXPECT_TRUE(window.Questions.empty());
    // Seen as any new file is: in the picker, in name order.
    const Strip& strip = window->document().library().strips()[Part::Head];
    // The files are on disk already, but the library notices them later. Three files make four
    // cells, because cell 0 comes before the first file: 01.bmp is cell 1, alpha.png 2 and
    // blue.bmp 3.
    EXPECT_TRUE(WaitUntil([&] { return window->document().library().strips()[Part::Head].CellCount() == 4; }));
    EXPECT_EQ(strip.FileOfCell(2), "alpha.png");
    EXPECT_EQ(strip.FileOfCell(3), "blue.bmp");
    // The picker draws the strip at twice its size, so its width shows that it grew along with the
    // strip.
    EXPECT_EQ(window->picker(Part::Head)->width(), 2 * strip.Pixels.Width());
}

// Anything that is not a readable picture refuses the drop with a message naming it; nothing of
// the drop is copied, the good files with it neither.
TEST(DropFiles, WhatIsNotAReadablePictureIsRefusedByName)
{
    DropScene scene;
    RunningWindow window(scene.library.Path());
    for (const testing::NotAPicture& row : testing::NotPictures()) {
        SCOPED_TRACE(row.Name);
        const QString bad = scene.desktop.File(row.Name);
        row.Make(bad);
        // Made anew for each row, so that the count of one message below is not spoilt by the row
        // before.
        RecordedErrors errors;
        // The good file goes first: copying one by one until the bad file turned up would leave
        // blue.bmp behind. The drag itself is taken, and the refusal follows as a message.
        ASSERT_TRUE(DropFiles(*window, Part::Head, {scene.desktop.File("blue.bmp"), bad}));
        ASSERT_TRUE(WaitUntil([&] { return !errors.Messages.empty(); }));
        ASSERT_EQ(errors.Messages.size(), 1u);
        const QString& message = errors.Messages.front();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Nothing was copied to %1.").arg(scene.head))) << message.toStdString();
        EXPECT_TRUE(message.contains(bad + ": ")) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(row.Reason))) << message.toStdString();
        EXPECT_EQ(Entries(scene.head), QStringList({"01.bmp"}));
        EXPECT_TRUE(window.Questions.empty());
    }
}

TEST(DropFiles, ReplacingAFileOfTheSameNameIsAskedFirst)
{
    DropScene scene;
    const QByteArray before = ReadAll(scene.head + "01.bmp");
    // Same name and same size as the library's picture but another colour, so after a replacement
    // the tile differs in colour and not in position.
    WriteBmp(scene.desktop.File("01.bmp"), MakeImage(4, 6, Blue));
    RunningWindow window(scene.library.Path(), QRect(0, 0, 1920, 1080), std::chrono::milliseconds(20));
    testing::PickVariant(*window, Part::Head, 1);
    // A head 4 pixels wide is centred in the 32 of the tile, (32 - 4) / 2 = 14, so this is the
    // picture's top left pixel.
    ASSERT_EQ(window->document().character().tile().Pixel(14, 0), Red);

    // No: nothing is copied, the new file neither.
    window.ReplaceAnswer = false;
    ASSERT_TRUE(DropFiles(*window, Part::Head, {scene.desktop.File("01.bmp"), scene.desktop.File("blue.bmp")}));
    ASSERT_EQ(window.Questions.size(), 1u);
    EXPECT_EQ(window.Questions.front(), "Head already has a file named 01.bmp. Replace it with the dropped one?");
    EXPECT_EQ(ReadAll(scene.head + "01.bmp"), before);
    EXPECT_EQ(Entries(scene.head), QStringList({"01.bmp"}));

    // Yes: replaced, and the tile shows the new picture where the old one was picked.
    window.ReplaceAnswer = true;
    ASSERT_TRUE(DropFiles(*window, Part::Head, {scene.desktop.File("01.bmp"), scene.desktop.File("blue.bmp")}));
    // The list keeps the question from the first drop, so two means that this drop asked once,
    // although it brought two files.
    EXPECT_EQ(window.Questions.size(), 2u);
    EXPECT_EQ(ReadAll(scene.head + "01.bmp"), ReadAll(scene.desktop.File("01.bmp")));
    EXPECT_EQ(Entries(scene.head), QStringList({"01.bmp", "blue.bmp"}));
    // The variant is not picked again here; the tile has to follow the changed file by itself,
    // which happens some time after the copy.
    EXPECT_TRUE(WaitUntil([&] { return window->document().character().tile().Pixel(14, 0) == Blue; }));
}

TEST(DropFiles, TwoSameNamesAreAskedAboutInOneQuestion)
{
    DropScene scene;
    // Two variants become 01.bmp and 02.bmp, so both dropped names are already taken.
    scene.library.AddVariants(Part::Legs, {MakeImage(2, 2, Red), MakeImage(2, 2, Red)});
    WriteBmp(scene.desktop.File("01.bmp"), MakeImage(4, 6, Blue));
    WriteBmp(scene.desktop.File("02.bmp"), MakeImage(4, 6, Blue));
    RunningWindow window(scene.library.Path());
    ASSERT_TRUE(DropFiles(*window, Part::Legs, {scene.desktop.File("01.bmp"), scene.desktop.File("02.bmp")}));
    EXPECT_EQ(window.Questions,
              std::vector<QString>({"Legs already has files named 01.bmp, 02.bmp. Replace them with the dropped ones?"}));
}

TEST(DropFiles, AReadOnlyPartFolderTakesNothing)
{
    DropScene scene;
    RunningWindow window(scene.library.Path());
    // Mode 0555 still lets the folder be listed but not written to. The test needs a user bound by
    // permission bits, since root could create the file anyway and no message would come.
    ASSERT_EQ(::chmod(QFile::encodeName(scene.head).constData(), 0555), 0);
    RecordedErrors errors;
    ASSERT_TRUE(DropFiles(*window, Part::Head, {scene.desktop.File("blue.bmp")}));
    ASSERT_TRUE(WaitUntil([&] { return !errors.Messages.empty(); }));
    ::chmod(QFile::encodeName(scene.head).constData(), 0755);
    EXPECT_EQ(errors.Messages, std::vector<QString>({QStringLiteral("Cannot create file %1blue.bmp: Permission denied")
                                                        .arg(scene.head)}));
    EXPECT_EQ(Entries(scene.head), QStringList({"01.bmp"}));
}

TEST(DropFiles, APartFolderThatIsGoneTakesNothing)
{
    DropScene scene;
    RunningWindow window(scene.library.Path());
    // Removed after the window is up, so the picker is there to take the drop although its folder
    // is not.
    scene.library.RemovePartFolder(Part::Torso);
    RecordedErrors errors;
    ASSERT_TRUE(DropFiles(*window, Part::Torso, {scene.desktop.File("blue.bmp")}));
    ASSERT_TRUE(WaitUntil([&] { return !errors.Messages.empty(); }));
    EXPECT_EQ(errors.Messages, std::vector<QString>({QStringLiteral("Nothing was copied: the part folder %1 does not exist")
                                                        .arg(scene.library.PartFolder(Part::Torso))}));
    // The drop must not bring the missing folder back.
    EXPECT_FALSE(QFileInfo::exists(scene.library.PartFolder(Part::Torso)));
}

// A drag of anything without an address, text say, is not taken.
TEST(DropFiles, TextIsNotTaken)
{
    DropScene scene;
    RunningWindow window(scene.library.Path());
    QMimeData text;
    text.setText(QStringLiteral("a name"));
    // A plain copy is offered without Shift, so a refusal can come from the data alone and not
    // from the action.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->picker(Part::Head), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
} // namespace varnhold
