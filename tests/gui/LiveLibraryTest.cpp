#include "WindowFixture.h"

#include "compose/CompositionFile.h"
#include "reading/LibraryWatcher.h"
#include "support/PaletteFiles.h"
#include "window/PaletteChooser.h"


#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <map>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::PickVariant;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WaitUntil;
using testing::WriteBmp;
using testing::WriteBytes;

// Three colours far apart, so that one pixel tells which file it was drawn from.
constexpr Rgb Red = 0xCC2222;
constexpr Rgb Blue = 0x2222CC;
constexpr Rgb Green = 0x22CC22;

using Cells = std::vector<QString>;

// A tile pixel the window must show, and its colour.
struct Probe {
    int X, Y;
    Rgb Colour;
};

TEST(LiveLibrary, WhatAnEditorDoesToTheFoldersShowsAsAFreshStartWould)
{
    // Before every event: Head 01.bmp red and 02.bmp blue, both 4×6, with 02.bmp picked (drawn
    // centred at x 14, rows 0–5); Torso 01.bmp blue and 02.bmp red, 8×5, 01.bmp picked and
    // nudged one pixel down (x 12, rows 9–13); no Legs folder.
    const struct {
        const char* what;
        std::function<void(LibraryFolderFixture&)> change;
        Cells headCells;
        const char* headPick;
        int headFramed;
        Cells torsoCells;
        std::vector<Probe> tile;
    } events[] = {
        {"a variant added before the pick",
         [](LibraryFolderFixture& f) { WriteBmp(f.PartFolder(Part::Head) + "00 new.bmp", MakeImage(3, 3, Green)); },
         {"", "00 new.bmp", "01.bmp", "02.bmp"}, "02.bmp", 3, {"", "01.bmp", "02.bmp"},
         {{14, 0, Blue}, {17, 5, Blue}, {12, 9, Blue}}},
        {"the picked file replaced, taller",
         [](LibraryFolderFixture& f) { WriteBmp(f.PartFolder(Part::Head) + "02.bmp", MakeImage(5, 20, Green)); },
         {"", "01.bmp", "02.bmp"}, "02.bmp", 2, {"", "01.bmp", "02.bmp"},
         {{13, 0, Green}, {13, 19, Green}, {17, 19, Green}, {12, 9, Blue}}},
        {"the picked file replaced through a temporary name",
         [](LibraryFolderFixture& f) {
             WriteBmp(f.PartFolder(Part::Head) + ".02.bmp.tmp", MakeImage(4, 4, Green));
             QFile::remove(f.PartFolder(Part::Head) + "02.bmp");
             QFile::rename(f.PartFolder(Part::Head) + ".02.bmp.tmp", f.PartFolder(Part::Head) + "02.bmp");
         },
         {"", "01.bmp", "02.bmp"}, "02.bmp", 2, {"", "01.bmp", "02.bmp"},
         {{14, 0, Green}, {14, 3, Green}, {14, 4, KeyColour}}},
        {"the picked file deleted", [](LibraryFolderFixture& f) { QFile::remove(f.PartFolder(Part::Head) + "02.bmp"); },
         {"", "01.bmp"}, "02.bmp", 0, {"", "01.bmp", "02.bmp"}, {{14, 0, KeyColour}, {12, 9, Blue}}},
        {"the picked file renamed",
         [](LibraryFolderFixture& f) {
             QFile::rename(f.PartFolder(Part::Head) + "02.bmp", f.PartFolder(Part::Head) + "02 renamed.bmp");
         },
         {"", "01.bmp", "02 renamed.bmp"}, "02.bmp", 0, {"", "01.bmp", "02.bmp"}, {{14, 0, KeyColour}, {12, 9, Blue}}},
        {"a half-written file, then finished",
         [](LibraryFolderFixture& f) {
             const QByteArray whole = EncodeBmp(MakeImage(6, 6, Green));
             const QString path = f.PartFolder(Part::Torso) + "00.bmp";
             WriteBytes(path, whole.left(40));
             // Finished a moment later, as an editor that writes in steps does, while the test
             // waits for what the window shows.
             QTimer::singleShot(50, [path, whole] { WriteBytes(path, whole); });
         },
         {"", "01.bmp", "02.bmp"}, "02.bmp", 2, {"", "00.bmp", "01.bmp", "02.bmp"},
         {{14, 0, Blue}, {12, 9, Blue}, {19, 13, Blue}}},
        {"a part folder added",
         [](LibraryFolderFixture& f) {
             QDir(f.Path()).mkdir("Legs");
             WriteBmp(f.PartFolder(Part::Legs) + "01.bmp", MakeImage(2, 30, Blue));
         },
         {"", "01.bmp", "02.bmp"}, "02.bmp", 2, {"", "01.bmp", "02.bmp"}, {{14, 0, Blue}, {15, 17, KeyColour}}},
        {"a background added", [](LibraryFolderFixture& f) { f.SetBackground(MakeImage(96, 96, Green)); },
         {"", "01.bmp", "02.bmp"}, "02.bmp", 2, {"", "01.bmp", "02.bmp"}, {{14, 0, Blue}, {12, 9, Blue}}},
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
        ASSERT_EQ(window->document().character().tile().Pixel(14, 0), Blue);

        event.change(folder);
        const bool legsAdded = QString(event.what) == "a part folder added";
        EXPECT_TRUE(WaitUntil([&] {
            return window->document().library().strips()[Part::Head].CellFiles() == event.headCells
                   && window->document().library().strips()[Part::Torso].CellFiles() == event.torsoCells
                   && (!legsAdded || window->document().library().strips()[Part::Legs].CellFiles() == Cells{"", "01.bmp"})
                   && std::all_of(event.tile.begin(), event.tile.end(), [&](const Probe& probe) {
                          return window->document().character().tile().Pixel(probe.X, probe.Y) == probe.Colour;
                      });
        }));
        EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, QString::fromLatin1(event.headPick));
        EXPECT_EQ(window->picker(Part::Head)->picked(), event.headFramed);
        EXPECT_EQ(window->document().character().composition().Parts[Part::Torso], (PartChoice{"01.bmp", 0, 1}));
        for (const Probe& probe : event.tile)
            EXPECT_EQ(window->document().character().tile().Pixel(probe.X, probe.Y), probe.Colour) << probe.X << ", " << probe.Y;
        if (QString(event.what) == "a background added") {
            EXPECT_TRUE(WaitUntil([&] { return !window->document().library().sceneBackground().IsEmpty(); }));
        }
        // The pickers below moved as a fresh start would have placed them: each 16 pixels below
        // the one above, each twice its strip's height.
        for (Part part : AllParts) {
            EXPECT_EQ(window->picker(part)->height(), 2 * window->document().library().strips()[part].Pixels.Height());
            if (part != Part::Head) {
                EXPECT_EQ(window->pickerPanel(part)->y(),
                          window->pickerPanel(AllParts[std::size_t(part) - 1])->geometry().bottom() + 1 + 16);
            }
        }
        // A reload is no step to undo: undo takes back the nudge.
        QTest::keyClick(window.Window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(window->document().character().composition().Parts[Part::Torso].OffsetY, 0);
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
    EXPECT_TRUE(WaitUntil([&] { return mark->isVisible(); }));
    EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains(broken + ": Bitmap image is not valid")) << mark->toolTip().toStdString();
    EXPECT_EQ(window.Reports.size(), 0u);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    WriteBmp(broken, MakeImage(3, 3, Green));
    EXPECT_TRUE(WaitUntil([&] { return !mark->isVisible(); }));
    EXPECT_EQ(window->document().library().strips()[Part::Robe].CellFiles().size(), 3u);
}

// Editors, version control and network shares make files vanish for a moment: a pick or palette
// whose file goes is kept by name, marked beside its picker with the file named, drawn as
// nothing (or as drawn), and back by itself with its file. Nothing of it is a step or a change.
TEST(LiveLibrary, AChoiceWhoseFileGoesForAMomentIsKeptByNameAndComesBack)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, Red), MakeImage(4, 6, testing::Iron)});
    const QString palettes = folder.PartFolder(Part::Head) + "Palettes/";
    QDir().mkpath(palettes);
    WriteBytes(palettes + "Base.gpl", testing::GimpPaletteOf({testing::Iron}));
    WriteBytes(palettes + "Gold.gpl", testing::GimpPaletteOf({testing::Gold}));
    TempFolder files;
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Head, 2);
    window->document().character().choosePalette(Part::Head, "Gold");
    window->document().character().save(files.File("hero.varnhold"));
    const Composition chosen = window->document().character().composition();
    const int steps = window->document().character().undoStack()->count();
    QLabel* mark = window->missingMark(Part::Head);
    ASSERT_EQ(window->document().character().tile().Pixel(14, 0), testing::Gold);
    EXPECT_FALSE(mark->isVisible());

    const struct {
        const char* what;
        std::function<void()> away;
        std::function<void()> back;
        const char* named;
        Rgb drawnMeanwhile;
    } cases[] = {
        {"the picked file renamed away and back",
         [&] { QFile::rename(folder.PartFolder(Part::Head) + "02.bmp", folder.PartFolder(Part::Head) + "02 old.bmp"); },
         [&] { QFile::rename(folder.PartFolder(Part::Head) + "02 old.bmp", folder.PartFolder(Part::Head) + "02.bmp"); },
         "Head/02.bmp", KeyColour},
        {"a typo saved in the palette, then mended",
         [&] { WriteBytes(palettes + "Gold.gpl", "GIMP Palette\n226 178\n"); },
         [&] { WriteBytes(palettes + "Gold.gpl", testing::GimpPaletteOf({testing::Gold})); }, "Head/Palettes/Gold.gpl",
         testing::Iron},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.away();
        ASSERT_TRUE(WaitUntil([&] { return window->document().character().tile().Pixel(14, 0) == c.drawnMeanwhile; }));
        EXPECT_TRUE(WaitUntil([&] { return mark->isVisible(); }));
        EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains(QString::fromLatin1(c.named)))
            << mark->toolTip().toStdString();
        EXPECT_EQ(window->document().character().composition(), chosen);
        EXPECT_FALSE(window->document().character().isModified());
        // Saved meanwhile, the file holds the choice as it was.
        window->saveComposition();
        EXPECT_EQ(ReadCompositionFile(files.File("hero.varnhold")), chosen);

        c.back();
        EXPECT_TRUE(WaitUntil([&] { return window->document().character().tile().Pixel(14, 0) == testing::Gold; }));
        EXPECT_TRUE(WaitUntil([&] { return !mark->isVisible(); }));
        EXPECT_EQ(window->paletteChooser(Part::Head)->chosen(), "Gold");
        EXPECT_EQ(window->picker(Part::Head)->picked(), 2);
        EXPECT_EQ(window->document().character().undoStack()->count(), steps);
        EXPECT_FALSE(window->document().character().isModified());
    }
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
    WriteBmp(folder.PartFolder(Part::Head) + "01.bmp", MakeImage(4, 6, Green));
    // The watch has seen the change and holds it for its hour of quiet: nothing is read yet.
    auto* watcher = window->document().findChild<LibraryWatcher*>();
    ASSERT_NE(watcher, nullptr);
    EXPECT_TRUE(WaitUntil([&] {
        const QList<QTimer*> timers = watcher->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(),
                           [](const QTimer* timer) { return timer->isActive() && timer->remainingTime() > 60000; });
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->document().character().tile().Pixel(14, 0), Red);
    QTest::keyClick(window.Window.get(), Qt::Key_F5);
    EXPECT_TRUE(WaitUntil([&] { return window->document().character().tile().Pixel(14, 0) == Green; }));
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "01.bmp");
}

TEST(LiveLibrary, FilesChangingDuringReloadsLeaveNoStaleStrip)
{
    LibraryFolderFixture folder;
    const QString cloak = folder.PartFolder(Part::Cloak);
    // Never touched below, and last in the listing, so its pick and cell follow from the rest.
    WriteBmp(cloak + "99 kept.bmp", MakeImage(4, 6, Red));
    RunningWindow window(folder.Path());
    PickVariant(*window, Part::Cloak, 1);
    ASSERT_EQ(window->document().character().composition().Parts[Part::Cloak].Variant, "99 kept.bmp");

    // What the folder holds at the end, by name: each file's width and colour as last written.
    std::map<QString, std::pair<int, Rgb>> onDisk{{"99 kept.bmp", {4, Red}}};
    // Written as an editor would, a file every few milliseconds with a longer pause every fourth,
    // so that the watcher's reads start while files are still changing.
    QTimer writer;
    int i = 0;
    QObject::connect(&writer, &QTimer::timeout, &writer, [&] {
        const QString written = QStringLiteral("%1.bmp").arg(i % 7, 2, 10, QLatin1Char('0'));
        const int width = 3 + i % 5;
        const Rgb colour = Rgb(0x101010 * (i % 9 + 1));
        WriteBmp(cloak + written, MakeImage(width, 4, colour));
        onDisk[written] = {width, colour};
        if (i % 3 == 0) {
            const QString removed = QStringLiteral("%1.bmp").arg((i + 3) % 7, 2, 10, QLatin1Char('0'));
            QFile::remove(cloak + removed);
            onDisk.erase(removed);
        }
        writer.setInterval(i % 4 == 0 ? 120 : 10);
        if (++i == 30)
            writer.stop();
    });
    writer.start(10);
    ASSERT_TRUE(WaitUntil([&] { return i == 30; }));
    Cells expectedCells{""};
    for (const auto& [name, variant] : onDisk)
        expectedCells.push_back(name);
    EXPECT_TRUE(WaitUntil([&] {
        const Strip& strip = window->document().library().strips()[Part::Cloak];
        if (strip.CellFiles() != expectedCells)
            return false;
        // Every cell shows its file as last written: its colour in the cell's middle column.
        int cell = 1;
        for (const auto& [name, variant] : onDisk) {
            const int middle = cell * strip.CellWidth + strip.CellWidth / 2;
            if (strip.Pixels.Pixel(middle, strip.Pixels.Height() / 2) != variant.second)
                return false;
            ++cell;
        }
        return true;
    }));
    EXPECT_EQ(window->document().character().composition().Parts[Part::Cloak].Variant, "99 kept.bmp");
    EXPECT_EQ(window->picker(Part::Cloak)->picked(), int(onDisk.size()));
    EXPECT_EQ(window->document().character().tile().Pixel(14, 8), Red);
}

} // namespace
} // namespace varnhold
