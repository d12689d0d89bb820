#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "document/Document.h"
#include "support/Fixtures.h"

#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// 8 × 8 cells. Rows: walk_down, walk_up (3 frames of 100 ms, looping), hurt (2 frames, 50 and
// 70 ms, not looping).
constexpr char TinyLayoutFile[] = R"({"format": "varnhold-library", "version": 1, "tile": [8, 8], "animations": [
    {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100},
    {"name": "hurt", "frames": 2, "ms": [50, 70], "loop": false}]})";

// The colour of each cell of the head's sheet, row by row; hurt has no third frame.
constexpr Rgb CellColour[3][3] = {
    {0x110000, 0x120000, 0x130000},
    {0x210000, 0x220000, 0x230000},
    {0x310000, 0x320000, 0xFFFFFF},
};

// A head whose every cell is filled with its own colour, so that any pixel of the tile tells
// which cell is shown.
Image HeadSheet()
{
    return MakeImage(24, 24, 0xFFFFFF, [](int x, int y) { return CellColour[y / 8][x / 8]; });
}

class AnimatedDocument : public ::testing::Test {
protected:
    AnimatedDocument()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
        WriteBmp(library.File("Head/knight.bmp"), HeadSheet());
        WriteBytes(library.File("library.json"), TinyLayoutFile);
    }

    // The colour the tile shows, the same over the whole tile for these cells.
    static Rgb Shown(const Document& document) { return document.character().tile().Pixel(3, 5) & 0xFFFFFF; }
    static QTimer* FrameTimer(const Document& document) { return document.findChild<QTimer*>("frameTimer"); }
    // The timer's timeout, through its connection, without waiting for it.
    static void Fire(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

    TempFolder library;
};

TEST_F(AnimatedDocument, ShowsTheFrameOfTheChosenAnimationAndDirection)
{
    Document document(library.Path());
    ASSERT_TRUE(document.library().isAnimated());
    EXPECT_TRUE(document.library().startupProblems().empty());
    document.character().pickVariant(Part::Head, 1);
    EXPECT_EQ(document.character().tile().Width(), 8);
    EXPECT_EQ(document.character().tile().Height(), 8);
    EXPECT_EQ(document.playback().shown(), (Playback{"walk", "down", 0, false}));
    EXPECT_EQ(Shown(document), 0x110000u);

    QSignalSpy tileChanged(&document.character(), &EditedCharacter::tileChanged);
    document.playback().stepForward();
    EXPECT_EQ(Shown(document), 0x120000u);
    EXPECT_EQ(tileChanged.count(), 1);
    // The pickers show each variant's first frame in the row chosen.
    EXPECT_EQ(document.pickerStrip(Part::Head).Pixels.Pixel(8 + 4, 4) & 0xFFFFFF, 0x110000u);
    document.playback().chooseDirection("up");
    EXPECT_EQ(Shown(document), 0x220000u);
    EXPECT_EQ(document.pickerStrip(Part::Head).Pixels.Pixel(8 + 4, 4) & 0xFFFFFF, 0x210000u);
    document.playback().stepForward();
    document.playback().stepForward();
    EXPECT_EQ(Shown(document), 0x210000u) << "period steps around from the last frame to the first";
    document.playback().stepBack();
    EXPECT_EQ(Shown(document), 0x230000u);
    document.playback().showFrame(1);
    EXPECT_EQ(Shown(document), 0x220000u);
    document.playback().chooseAnimation("hurt");
    EXPECT_EQ(Shown(document), 0x310000u);
    EXPECT_EQ(document.playback().shown(), (Playback{"hurt", "", 0, false}));

    // The frame strip's frames: the row's every frame.
    EXPECT_EQ(document.character().composeFrame(1).Pixel(0, 0) & 0xFFFFFF, 0x320000u);
    EXPECT_EQ(document.character().composeFrame(2).Pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(AnimatedDocument, TheTimerShowsEachFrameForItsOwnLengthAndStopsAnAnimationThatDoesNotLoop)
{
    Document document(library.Path());
    document.character().pickVariant(Part::Head, 1);
    QTimer* timer = FrameTimer(document);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    document.playback().playOrPause();
    EXPECT_TRUE(document.playback().shown().Playing);
    ASSERT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 100);
    // Fired by hand: the test never waits for a frame.
    Fire(timer);
    EXPECT_EQ(Shown(document), 0x120000u);
    Fire(timer);
    Fire(timer);
    EXPECT_EQ(Shown(document), 0x110000u) << "walk loops";

    document.playback().chooseAnimation("hurt");
    EXPECT_TRUE(document.playback().shown().Playing);
    EXPECT_EQ(timer->interval(), 50);
    Fire(timer);
    EXPECT_EQ(Shown(document), 0x320000u);
    EXPECT_EQ(timer->interval(), 70);
    Fire(timer);
    EXPECT_EQ(Shown(document), 0x320000u) << "hurt stays on its last frame";
    EXPECT_FALSE(document.playback().shown().Playing);
    EXPECT_FALSE(timer->isActive());

    // Space again plays it from the start.
    document.playback().playOrPause();
    EXPECT_EQ(Shown(document), 0x310000u);
    document.playback().playOrPause();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(AnimatedDocument, EditsWhilePlayingKeepThePlaybackAndUndoKeepsTheFrame)
{
    Document document(library.Path());
    document.playback().playOrPause();
    Fire(FrameTimer(document));
    EXPECT_EQ(Shown(document), 0xFFFFFFu) << "nothing picked yet";
    document.character().pickVariant(Part::Head, 1);
    EXPECT_EQ(Shown(document), 0x120000u);
    EXPECT_TRUE(document.playback().shown().Playing);
    document.character().undoStack()->undo();
    EXPECT_EQ(Shown(document), 0xFFFFFFu);
    EXPECT_EQ(document.playback().shown(), (Playback{"walk", "down", 1, true}));
    document.character().undoStack()->redo();
    EXPECT_EQ(Shown(document), 0x120000u);
}

// A character of the party is drawn as the tile would draw it now: the frame the playback shows,
// in the library's tile size.
TEST_F(AnimatedDocument, ACharacterOtherThanTheEditedOneIsDrawnInTheFrameShown)
{
    Document document(library.Path());
    Composition knight = document.character().composition();
    knight.Parts[Part::Head].Variant = "knight.bmp";
    document.playback().chooseDirection("up");
    document.playback().stepForward();
    const Image drawn = document.composeCharacter(knight);
    EXPECT_EQ(drawn.Width(), 8);
    EXPECT_EQ(drawn.Height(), 8);
    EXPECT_EQ(drawn.Pixel(3, 5) & 0xFFFFFF, 0x220000u);
    EXPECT_TRUE(document.character().composition().Parts[Part::Head].Variant.isEmpty()) << "the edited character is untouched";
}

TEST_F(AnimatedDocument, ABrokenLibraryFileIsOneProblemAndTheLibraryReadsAsClassic)
{
    WriteBytes(library.File("library.json"), R"({"tile": [4, 4]})");
    Document document(library.Path());
    EXPECT_FALSE(document.library().isAnimated());
    ASSERT_EQ(document.library().startupProblems().size(), 1u);
    EXPECT_TRUE(document.library().startupProblems()[0].Path.endsWith("library.json"));
    EXPECT_EQ(document.character().tile().Width(), TileSize);
    document.playback().playOrPause();
    EXPECT_FALSE(document.playback().shown().Playing);
    EXPECT_FALSE(FrameTimer(document)->isActive());
}

TEST_F(AnimatedDocument, AReloadReadsTheLibraryFileAgain)
{
    WriteBytes(library.File("library.json"), "not json");
    Document document(library.Path(), std::chrono::milliseconds(10));
    ASSERT_FALSE(document.library().isAnimated());
    document.character().pickVariant(Part::Head, 1);
    QSignalSpy layoutChanged(&document.library(), &OpenLibrary::layoutChanged);

    WriteBytes(library.File("library.json"), TinyLayoutFile);
    document.library().reload();
    ASSERT_TRUE(testing::RunEventsUntil([&] { return document.library().isAnimated() && Shown(document) == 0x110000u; }));
    EXPECT_GE(layoutChanged.count(), 1);
    EXPECT_TRUE(document.library().layoutProblems().empty());
    EXPECT_EQ(document.character().tile().Width(), 8);
    // The head read again as a sheet of the new layout: one cell the whole 24 × 24 sheet.
    EXPECT_EQ(document.library().strips()[Part::Head].CellWidth, 24);
    document.playback().stepForward();
    EXPECT_EQ(Shown(document), 0x120000u);

    WriteBytes(library.File("library.json"), "{");
    document.library().reload();
    ASSERT_TRUE(testing::RunEventsUntil([&] { return !document.library().isAnimated(); }));
    EXPECT_EQ(document.library().layoutProblems().size(), 1u);
    EXPECT_EQ(document.character().tile().Width(), TileSize);
    EXPECT_FALSE(FrameTimer(document)->isActive());
}

} // namespace
} // namespace varnhold
