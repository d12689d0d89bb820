#include "WindowFixture.h"

#include "compose/ComposeTile.h"
#include "strips/PartStrips.h"

#include <QLabel>

#include <functional>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::WriteBmp;
using testing::WriteBytes;

// What a fresh start on the same folders with the same picks shows: its strips and its tile.
struct FreshStart {
    PartStrips Strips;
    Composition Picks;
    Image Tile{TileSize, TileSize};

    FreshStart(const QString& libraryFolder, const Composition& picks)
    {
        LoadPartStrips(Strips, libraryFolder);
        Picks = MatchPicksToStrips(picks, Strips);
        ComposeTile(Tile, Strips, Picks);
    }
};

bool ShowsFreshStart(const MainWindow& window, const Composition& picks)
{
    const FreshStart fresh(window.libraryFolder(), picks);
    for (Part part : AllParts) {
        if (!(window.strips()[part].Pixels == fresh.Strips[part].Pixels)
            || window.strips()[part].CellFiles != fresh.Strips[part].CellFiles
            || window.picker(part)->picked() != fresh.Picks.Parts[part].Cell
            || window.picker(part)->height() != 2 * fresh.Strips[part].Pixels.Height())
            return false;
    }
    return window.composition() == fresh.Picks && window.tileImage() == fresh.Tile;
}

// Waits, with the event loop running, until the window shows what a fresh start would.
bool WaitForFreshStart(const MainWindow& window, const Composition& picks)
{
    for (int waited = 0; waited < 30000; waited += 20) {
        if (ShowsFreshStart(window, picks))
            return true;
        QTest::qWait(20);
    }
    return ShowsFreshStart(window, picks);
}

constexpr Rgb Red = 0xCC2222;
constexpr Rgb Blue = 0x2222CC;
constexpr Rgb Green = 0x22CC22;

TEST(LiveLibrary, WhatAnEditorDoesToTheFoldersShowsAsAFreshStartWould)
{
    const struct {
        const char* what;
        std::function<void(LibraryFolderFixture&)> change;
    } events[] = {
        {"a variant added before the pick",
         [](LibraryFolderFixture& f) { WriteBmp(f.PartFolder(Part::Head) + "00 new.bmp", MakeImage(3, 3, Green)); }},
        {"the picked file replaced, taller",
         [](LibraryFolderFixture& f) { WriteBmp(f.PartFolder(Part::Head) + "02.bmp", MakeImage(5, 20, Green)); }},
        {"the picked file replaced through a temporary name",
         [](LibraryFolderFixture& f) {
             WriteBmp(f.PartFolder(Part::Head) + ".02.bmp.tmp", MakeImage(4, 4, Green));
             QFile::remove(f.PartFolder(Part::Head) + "02.bmp");
             QFile::rename(f.PartFolder(Part::Head) + ".02.bmp.tmp", f.PartFolder(Part::Head) + "02.bmp");
         }},
        {"the picked file deleted", [](LibraryFolderFixture& f) { QFile::remove(f.PartFolder(Part::Head) + "02.bmp"); }},
        {"the picked file renamed",
         [](LibraryFolderFixture& f) {
             QFile::rename(f.PartFolder(Part::Head) + "02.bmp", f.PartFolder(Part::Head) + "02 renamed.bmp");
         }},
        {"a half-written file, then finished",
         [](LibraryFolderFixture& f) {
             const QByteArray whole = EncodeBmp(MakeImage(6, 6, Green));
             WriteBytes(f.PartFolder(Part::Torso) + "03.bmp", whole.left(40));
             QTest::qWait(50);
             WriteBytes(f.PartFolder(Part::Torso) + "03.bmp", whole);
         }},
        {"a part folder added",
         [](LibraryFolderFixture& f) {
             QDir(f.Path()).mkdir("Legs");
             WriteBmp(f.PartFolder(Part::Legs) + "01.bmp", MakeImage(2, 30, Blue));
         }},
        {"a background added", [](LibraryFolderFixture& f) { f.SetBackground(MakeImage(96, 96, Green)); }},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.what);
        LibraryFolderFixture folder;
        folder.RemovePartFolder(Part::Legs);
        folder.AddVariants(Part::Head, {MakeImage(4, 6, Red), MakeImage(4, 6, Blue)});
        folder.AddVariants(Part::Torso, {MakeImage(8, 5, Blue), MakeImage(8, 5, Red)});
        RunningWindow window(folder.Path());
        PickVariant(*window, Part::Head, 2);
        PickVariant(*window, Part::Torso, 1);
        QTest::mouseClick(window->findChild<QPushButton*>("nudgeDownButton"), Qt::LeftButton);
        const Composition picks = window->composition();
        ASSERT_TRUE(ShowsFreshStart(*window, picks));

        event.change(folder);
        EXPECT_TRUE(WaitForFreshStart(*window, picks));
        EXPECT_EQ(window->composition().Parts[Part::Torso].OffsetY, 1);
        if (QString(event.what) == "a background added") {
            for (int waited = 0; waited < 30000 && window->sceneBackground().IsEmpty(); waited += 20)
                QTest::qWait(20);
            EXPECT_FALSE(window->sceneBackground().IsEmpty());
        }
        // The pickers below moved as a fresh start would have placed them.
        for (Part part : AllParts)
            if (part != Part::Head) {
                EXPECT_EQ(window->pickerPanel(part)->y(),
                          window->pickerPanel(AllParts[std::size_t(part) - 1])->geometry().bottom() + 1 + 16);
            }
        // A reload is no step to undo: undo takes back the nudge.
        QTest::keyClick(window.Window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window->composition().Parts[Part::Torso].OffsetY, 0);
    }
}

TEST(LiveLibrary, AFileThatCannotBeReadIsMarkedBesideItsPickerAndNeverInABox)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Robe, {MakeImage(4, 6, Red)});
    RunningWindow window(folder.Path());
    QLabel* mark = window->problemMark(Part::Robe);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->isVisible());

    const QString broken = folder.PartFolder(Part::Robe) + "02 broken.bmp";
    WriteBytes(broken, "BM not yet a bitmap");
    for (int waited = 0; waited < 30000 && !mark->isVisible(); waited += 20)
        QTest::qWait(20);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->toolTip().contains(broken + ": Bitmap image is not valid")) << mark->toolTip().toStdString();
    EXPECT_EQ(window.Reports.size(), 0u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    WriteBmp(broken, MakeImage(3, 3, Green));
    for (int waited = 0; waited < 30000 && mark->isVisible(); waited += 20)
        QTest::qWait(20);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(window->strips()[Part::Robe].CellFiles.size(), 3u);
}

TEST(LiveLibrary, F5ReadsEverythingAgain)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, Red)});
    // A folder no watch answers for within the test: only F5 can bring its change in.
    RunningWindow window(folder.Path(), QRect(0, 0, 1920, 1080), std::chrono::hours(1));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
    PickVariant(*window, Part::Head, 1);
    const Composition picks = window->composition();
    WriteBmp(folder.PartFolder(Part::Head) + "01.bmp", MakeImage(4, 6, Green));
    QTest::qWait(300);
    EXPECT_FALSE(ShowsFreshStart(*window, picks));
    QTest::keyClick(window.Window.get(), Qt::Key_F5);
    EXPECT_TRUE(WaitForFreshStart(*window, picks));
    EXPECT_EQ(window->tileImage().Pixel(14, 0), Green);
}

TEST(LiveLibrary, FilesChangingDuringReloadsLeaveNoStaleStrip)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Cloak, {MakeImage(4, 6, Red)});
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Cloak, 1);
    const Composition picks = window->composition();
    for (int i = 0; i < 30; ++i) {
        WriteBmp(folder.PartFolder(Part::Cloak) + QStringLiteral("%1.bmp").arg(i % 7, 2, 10, QLatin1Char('0')),
                 MakeImage(3 + i % 5, 4, Rgb(0x101010 * (i % 9 + 1))));
        if (i % 3 == 0)
            QFile::remove(folder.PartFolder(Part::Cloak) + QStringLiteral("%1.bmp").arg((i + 3) % 7, 2, 10, QLatin1Char('0')));
        QTest::qWait(i % 4 == 0 ? 120 : 10);
    }
    EXPECT_TRUE(WaitForFreshStart(*window, picks));
}

} // namespace
} // namespace varnhold
