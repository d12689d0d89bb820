/*
 * These tests drive a whole main window over temporary library folders, animated at the start in
 * every test but the last. They act through keys, clicks, combo boxes and menu actions, then read
 * back pixels grabbed from the views, the playback state or the files written. Each cell of the
 * usual sheet has a colour of its own, so one pixel tells which animation, direction and frame is
 * shown. Time is not waited for: the frame timer's signal is fired by hand. A folder has to be
 * filled before the window opens on it, and the answers to dialogs set before the command that
 * asks.
 */
#include "WindowFixture.h"
#include "support/GifReader.h"

#include "platform/core/ImageFile.h"
#include "views/ImageRow.h"
#include "views/PreviewView.h"
#include "window/CharacterExportDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

namespace varnhold {
namespace {

using testing::Control;
using testing::Grab;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PixelAt;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WriteBytes;

// 32 × 32 cells, so that the views show the frame as they show a classic tile. Rows: walk_down,
// walk_up (3 frames of 100 ms, looping), idle_down, idle_up (2 frames of 300 and 100 ms, not
// looping).
constexpr char LayoutFile[] = R"({"format": "varnhold-library", "version": 1, "tile": [32, 32], "animations": [
    {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100},
    {"name": "idle", "directions": ["down", "up"], "frames": 2, "ms": [300, 100], "loop": false}]})";

// Each cell of the head's sheet filled with its own colour; idle has no third frame.
constexpr Rgb CellColour[4][3] = {
    {0x110000, 0x120000, 0x130000},
    {0x210000, 0x220000, 0x230000},
    {0x310000, 0x320000, 0xFFFFFF},
    {0x410000, 0x420000, 0xFFFFFF},
};

// An animated library of one head, its sheet 96 × 128.
struct AnimatedLibrary {
    // Tests declare the library before the window, so C++ destroys the window first and the folder
    // outlives it.
    LibraryFolderFixture Folder;
    AnimatedLibrary()
    {
        // The row comes from y / 32 and the column from x / 32: pixel (40, 100) lies in row 3,
        // column 1 and gets 0x420000.
        Folder.AddVariants(Part::Head, {MakeImage(96, 128, 0xFFFFFF, [](int x, int y) { return CellColour[y / 32][x / 32]; })});
        WriteBytes(Folder.File("library.json"), LayoutFile);
    }
};

// What the three views show of the tile, each at a pixel inside the tile: the preview at 8×, the
// 1× view with the tile at (32, 32), the 2× view with it at (64, 64).
struct Shown {
    // The order matters: ViewsOf and All fill these by position.
    Rgb Preview, Test, Zoomed;
    // Lets one EXPECT_EQ compare all three views, so a view left behind on an old frame fails the
    // check even if the others are right.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Grabs the views anew on each call, so the result holds for that moment only; call it again after
// every step.
Shown ViewsOf(MainWindow& window)
{
    // All three points fall on the same tile pixel, (12, 12): 100 / 8 is 12, 44 - 32 is 12, and
    // (88 - 64) / 2 is 12. The points suit a 32 × 32 tile only.
    return {PixelAt(Grab(Control(window, "previewView")), 100, 100), PixelAt(Grab(Control(window, "sceneView")), 44, 44),
            PixelAt(Grab(Control(window, "sceneView2x")), 88, 88)};
}

// The expected value when the three views agree, which is how nearly all the checks below use it.
Shown All(Rgb colour)
{
    return {colour, colour, colour};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Hexadecimal output lets a failure be looked up directly in CellColour.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << std::hex << "{" << shown.Preview << ", " << shown.Test << ", " << shown.Zoomed << "}";
}

// The key goes to the main window itself, whichever control was clicked or changed before.
void Press(RunningWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.Window.get(), key, modifiers);
}

// Clicks the picker's cell: two screen pixels a frame pixel, each cell one frame wide.
void PickCell(MainWindow& window, Part part, int cell)
{
    // Aims at the middle of the cell: cell 1 covers x from 64 to 127 and is clicked at 96. Cell 0
    // is the empty choice, so the first variant is cell 1.
    QTest::mouseClick(window.picker(part), Qt::LeftButton, Qt::NoModifier, QPoint(2 * 32 * cell + 32, 32));
}

// Makes one frame's time run out at once. The ASSERT macros return from this helper alone, so
// after a failure here the calling test still goes on to its next line.
void FireFrameTimer(MainWindow& window)
{
    // The timer is found by its object name among the document's children; renaming it there
    // breaks this lookup.
    QTimer* timer = window.document().findChild<QTimer*>("frameTimer");
    ASSERT_NE(timer, nullptr);
    // A stopped timer must not be fired: the frame would be moved by a signal that could not have
    // come in real use.
    ASSERT_TRUE(timer->isActive());
    // QTimer's timeout signal takes a private argument and cannot be emitted from outside, so it
    // is invoked by name. Within one thread the connected slots run before the call returns, and
    // the views can be grabbed straight after.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
}

// One walk through the cells of the sheet, each step starting from the state the last one left.
// Moving or removing a step changes the colours expected after it.
TEST(AnimatedWindow, KeysChoosersAndTheTimerChangeTheFrameAllThreeViewsShow)
{
    AnimatedLibrary library;
    RunningWindow window(library.Folder.Path());
    // A library file that was refused would otherwise show up only as puzzling colours later. The
    // message is built only when the assertion fails, so front() is not called on an empty list.
    ASSERT_TRUE(window.Reports.empty()) << window.Reports.front().toStdString();
    // Without a pick the head is empty and the views have no frame colour to show.
    PickCell(*window, Part::Head, 1);
    EXPECT_EQ(ViewsOf(*window), All(0x110000));

    Press(window, Qt::Key_Period);
    EXPECT_EQ(ViewsOf(*window), All(0x120000));
    // The row changes from walk_down to walk_up while the column stays 1: 0x120000 becomes
    // 0x220000.
    Press(window, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(ViewsOf(*window), All(0x220000)) << "turning keeps the frame";
    // Two steps back from frame 1: the first reaches frame 0, the second wraps to frame 2, the
    // last of walk.
    Press(window, Qt::Key_Comma);
    Press(window, Qt::Key_Comma);
    EXPECT_EQ(ViewsOf(*window), All(0x230000)) << "comma steps back around the start";

    auto* animations = Control<QComboBox>(*window, "animationBox");
    ASSERT_EQ(animations->count(), 2);
    EXPECT_EQ(animations->itemText(1), "idle");
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so the test emits it itself.
    animations->setCurrentIndex(1);
    emit animations->activated(1);
    // The direction is kept and the frame starts over: from walk_up, frame 2, to idle_up, frame 0.
    // Idle has no frame 2 to keep.
    EXPECT_EQ(ViewsOf(*window), All(0x410000));
    auto* directions = Control<QComboBox>(*window, "directionBox");
    EXPECT_EQ(directions->currentText(), "up");
    // As with the animation box, the index is set first and the signal then emitted by hand. Row 3
    // becomes row 2, idle_down.
    directions->setCurrentIndex(0);
    emit directions->activated(0);
    EXPECT_EQ(ViewsOf(*window), All(0x310000));

    // The picker shows each variant's first frame in the row chosen.
    EXPECT_EQ(PixelAt(Grab(window->picker(Part::Head)), 2 * 32 + 20, 20), 0x310000u);

    // Starts from frame 0 of idle_down, so the two timer steps below cover the whole animation.
    Press(window, Qt::Key_Space);
    EXPECT_TRUE(window->document().playback().shown().Playing);
    // The first timeout moves from frame 0 to frame 1, the last one.
    FireFrameTimer(*window);
    EXPECT_EQ(ViewsOf(*window), All(0x320000));
    // The timer must still be active here, as FireFrameTimer asserts: playing ends when the last
    // frame's time is up, not when that frame appears.
    FireFrameTimer(*window);
    EXPECT_EQ(ViewsOf(*window), All(0x320000)) << "idle does not loop: it stays on its last frame";
    EXPECT_FALSE(window->document().playback().shown().Playing);

    // Playing had ended on the last frame, so Space starts over instead of going on from there.
    Press(window, Qt::Key_Space);
    EXPECT_EQ(ViewsOf(*window), All(0x310000)) << "played again from its first frame";
    // While it plays the same key pauses, so Space is tested both ways.
    Press(window, Qt::Key_Space);
    EXPECT_FALSE(window->document().playback().shown().Playing);
}

// The strip is asked for its own rectangles through imageArea, so the checks hold whatever spacing
// it uses between the frames.
TEST(AnimatedWindow, TheFrameStripShowsEveryFrameAndAClickShowsThatOnePaused)
{
    AnimatedLibrary library;
    RunningWindow window(library.Folder.Path());
    PickCell(*window, Part::Head, 1);
    auto* strip = Control<ImageRow>(*window, "frameStrip");
    ASSERT_TRUE(strip->isVisible());
    // Three is the frame count of walk, the first animation in the file, which is shown until
    // another is chosen.
    ASSERT_EQ(strip->images().size(), 3u);
    // One grab serves all three frames, which proves that they are visible together.
    const QImage shown = Grab(strip);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(PixelAt(shown, strip->imageArea(frame).center().x(), strip->imageArea(frame).center().y()),
                  CellColour[0][frame])
            << "frame " << frame;

    // Playing has to be started first: otherwise the check that the click pauses would pass
    // without the click doing anything.
    Press(window, Qt::Key_Space);
    // Frame 2 counts from 0, so this is the third cell, 0x130000.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->imageArea(2).center());
    EXPECT_EQ(ViewsOf(*window), All(0x130000));
    EXPECT_FALSE(window->document().playback().shown().Playing);
    // Exactly one frame is marked, and it is the one the views show.
    EXPECT_EQ(strip->framed(), std::vector<int>{2});

    // Another direction: its frames.
    Press(window, Qt::Key_Up, Qt::ShiftModifier);
    // Row 1, column 0 of the sheet: the strip follows the direction, not just the animation.
    EXPECT_EQ(PixelAt(Grab(strip), strip->imageArea(0).center().x(), strip->imageArea(0).center().y()), 0x210000u);
}

// A 48 × 48 frame is shown whole and unsqueezed: at 5×, 240 pixels in the 256 of the preview; in
// the middle of the 1× and 2× views; and a press anywhere on it, past the classic tile's 32
// pixels too, is a press on the frame.
TEST(AnimatedWindow, AFrameOfAnotherTileSizeIsShownWholeAndTheMouseFindsItsPixels)
{
    LibraryFolderFixture folder;
    // No directions are given, so walk takes one row, and the head's sheet of 96 × 48 is exactly
    // its two frames side by side.
    WriteBytes(folder.File("library.json"),
               R"({"format": "varnhold-library", "version": 1, "tile": [48, 48],
                   "animations": [{"name": "walk", "frames": 2, "ms": 100}]})");
    // The first frame's corners marked, blue top left and green bottom right, and its top right
    // left to the torso, drawn on every frame.
    folder.AddVariants(Part::Head, {MakeImage(96, 48, 0x110000, [](int x, int y) {
                           // Taken modulo 48, so the corner is left white in both frames. White
                           // counts as nothing drawn, which lets the torso show there and take the
                           // press.
                           if (x % 48 >= 24 && y < 8)
                               return 0xFFFFFF;
                           // Here x is not taken modulo 48: only the first frame has the marks, at
                           // its pixels (0, 0) and (47, 47).
                           return x == 0 && y == 0 ? 0x0000DD : x == 47 && y == 47 ? 0x00CC00 : 0x110000;
                       })});
    // White outside its own corner, so the head's marks stay visible whichever of the two parts
    // lies on top.
    folder.AddVariants(Part::Torso,
                       {MakeImage(48, 48, 0x220000, [](int x, int y) { return x >= 24 && y < 8 ? 0x220000 : 0xFFFFFF; })});
    RunningWindow window(folder.Path());
    ASSERT_TRUE(window.Reports.empty()) << window.Reports.front().toStdString();
    // Picked through the character and not with PickCell, whose arithmetic holds for frames 32
    // pixels wide.
    window->document().character().pickVariant(Part::Head, 1);
    window->document().character().pickVariant(Part::Torso, 1);

    auto* preview = Control<PreviewView>(*window, "previewView");
    // The largest whole zoom that fits: 48 × 5 is 240, within 256, while 48 × 6 would be 288.
    EXPECT_EQ(preview->zoom(), 5);
    // The 16 pixels left over are split evenly, 8 on each side.
    ASSERT_EQ(preview->tileArea(), QRect(8, 8, 240, 240));
    const QImage magnified = Grab(preview);
    // A frame pixel is a block of 5 × 5 here; adding 2 aims at the block's middle, away from its
    // edges.
    EXPECT_EQ(PixelAt(magnified, 8 + 2, 8 + 2), 0x0000DDu);
    // The last frame pixel starts at 8 + 235 = 243, so its middle is at 245, still inside the tile
    // area that ends at 247.
    EXPECT_EQ(PixelAt(magnified, 8 + 47 * 5 + 2, 8 + 47 * 5 + 2), 0x00CC00u);
    // The block next to the green one has the head's plain colour: the mark is one frame pixel
    // wide and not smeared by the scaling.
    EXPECT_EQ(PixelAt(magnified, 8 + 46 * 5 + 2, 8 + 47 * 5 + 2), 0x110000u);
    const QImage test = Grab(Control(*window, "sceneView"));
    // The frame covers 24 to 71, around the same centre as a classic tile at 32 to 63.
    EXPECT_EQ(PixelAt(test, 24, 24), 0x0000DDu);
    EXPECT_EQ(PixelAt(test, 71, 71), 0x00CC00u);
    const QImage zoomed = Grab(Control(*window, "sceneView2x"));
    // Twice the size and position of the 1× view: the frame covers 48 to 143, and 143 is the
    // second pixel of the green block.
    EXPECT_EQ(PixelAt(zoomed, 48, 48), 0x0000DDu);
    EXPECT_EQ(PixelAt(zoomed, 143, 143), 0x00CC00u);

    // A press at (40, 3) takes the torso, one at (40, 40) the head, which the classic tile would
    // not have reached.
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, QPoint(8 + 40 * 5 + 2, 8 + 3 * 5 + 2));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(8 + 40 * 5 + 2, 8 + 3 * 5 + 2));
    // At (40, 3) the head is white and the torso is drawn, since x is at least 24 and y below 8.
    EXPECT_EQ(window->document().character().selectedPart(), Part::Torso);
    QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, QPoint(8 + 40 * 5 + 2, 8 + 40 * 5 + 2));
    QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(8 + 40 * 5 + 2, 8 + 40 * 5 + 2));
    // At (40, 40) it is the other way round, so the press selects the head again.
    EXPECT_EQ(window->document().character().selectedPart(), Part::Head);

    // Zooming in grows the preview by the frame's size; Actual size comes back to 5×.
    Press(window, Qt::Key_Plus, Qt::ControlModifier);
    // The steps are whole: 5× goes to 6×, and the preview is now 48 × 6 = 288 pixels, with no
    // margin left.
    EXPECT_EQ(preview->zoom(), 6);
    EXPECT_EQ(preview->size(), QSize(288, 288));
    Press(window, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(preview->zoom(), 5);
}

// Edits change the composition and leave the playback alone: no pick, nudge or undo below stops it
// or moves the frame.
TEST(AnimatedWindow, PickingNudgingAndUndoWorkWhileItPlays)
{
    AnimatedLibrary library;
    RunningWindow window(library.Folder.Path());
    // Playing starts while the head is still empty, so the frame moves on with nothing drawn.
    Press(window, Qt::Key_Space);
    FireFrameTimer(*window);
    PickCell(*window, Part::Head, 1);
    // The pick appears in frame 1, the one playback had reached, and not in the first frame.
    EXPECT_EQ(ViewsOf(*window), All(0x120000));
    EXPECT_TRUE(window->document().playback().shown().Playing);

    // Nudged right by one: the tile's left column turns white, in the preview's first block.
    Press(window, Qt::Key_Right, Qt::AltModifier);
    // The offset belongs to the part and not to a frame, which is why it still holds after the
    // timer moves on.
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].OffsetX, 1);
    // Screen column 3 lies in tile column 0 (0 to 7) and column 11 in tile column 1 (8 to 15). The
    // uncovered column is white and not 0x110000, the colour of the neighbouring cell in the
    // sheet.
    EXPECT_EQ(PixelAt(Grab(Control(*window, "previewView")), 3, 100), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(Grab(Control(*window, "previewView")), 11, 100), 0x120000u);
    FireFrameTimer(*window);
    EXPECT_EQ(PixelAt(Grab(Control(*window, "previewView")), 3, 100), 0xFFFFFFu) << "the nudge holds in every frame";
    EXPECT_EQ(ViewsOf(*window), All(0x130000));

    // Undoes the nudge only. Column 0 shows 0x130000, the frame now playing, so undo does not turn
    // the playback back.
    window->document().character().undoStack()->undo();
    EXPECT_EQ(PixelAt(Grab(Control(*window, "previewView")), 3, 100), 0x130000u);
    // The second undo removes the pick, and the empty head leaves the tile white.
    window->document().character().undoStack()->undo();
    EXPECT_EQ(ViewsOf(*window).Preview, 0xFFFFFFu) << "the pick taken back";
    EXPECT_TRUE(window->document().playback().shown().Playing);
}

// A frame is drawn where it stands in its sheet, so nothing of it is ever cut off: opening a
// character says it opened and nothing more, though the head's sheet is wider than the tile.
TEST(AnimatedWindow, OpeningACharacterTellsNoCutOffs)
{
    AnimatedLibrary library;
    TempFolder elsewhere;
    const QString path = elsewhere.File("walker.varnhold");
    // The variant is named by its file, 01.bmp being the first that AddVariants wrote. The offset
    // of 1 makes this a character whose head is also moved.
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1,
                         "parts": {"Head": {"variant": "01.bmp", "offset": [1, 0]}}})");
    RunningWindow window(library.Folder.Path(), testing::WindowSetup{.AnswersFileDialogs = true});
    // The answer has to be in place before openComposition asks for a file.
    window.FileAnswers = {path};
    window->openComposition();
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "01.bmp");
    // The whole message is compared, so a notice added after the name would fail the test.
    EXPECT_EQ(window->statusBar()->currentMessage(), "Opened walker.varnhold");
}

// The frame shown plays no part here: the export holds every row and column of the sheet.
TEST(AnimatedWindow, ExportsTheWholeSheetAndTheMetadataFilesChosen)
{
    AnimatedLibrary library;
    TempFolder out;
    RunningWindow window(library.Folder.Path());
    PickCell(*window, Part::Head, 1);
    // The path is given without an extension, and the picture is expected at knight.png.
    window.CharacterExportAnswer = CharacterExportRequest{out.File("knight"), {AnimationMetaFormat::Godot, AnimationMetaFormat::Tiled}};
    // The action is found by its exact text, with the mnemonic's ampersand and the ellipsis
    // character; a changed label breaks the lookup.
    QAction* exportCharacter = testing::ActionIn(*window, "&File", "Export charac&ter…");
    ASSERT_TRUE(exportCharacter->isEnabled());
    exportCharacter->trigger();

    ASSERT_EQ(window.CharacterExportsAsked.size(), 1u);
    const Image sheet = LoadPictureFile(out.File("knight.png"));
    // Three columns of 32 pixels by four rows of 32, the size of the head's own sheet.
    ASSERT_EQ(sheet.Width(), 96);
    ASSERT_EQ(sheet.Height(), 128);
    // The mask leaves out the top byte and compares the colour alone. Pixel (40, 10) is in row 0,
    // column 1.
    EXPECT_EQ(sheet.Pixel(40, 10) & 0xFFFFFF, 0x120000u);
    // Row 3, column 1: the second frame of idle_up, the last cell with a picture.
    EXPECT_EQ(sheet.Pixel(40, 100) & 0xFFFFFF, 0x420000u);
    EXPECT_TRUE(QFile::exists(out.File("knight.tres")));
    EXPECT_TRUE(QFile::exists(out.File("knight.tsx")));
    // The scene comes with the Godot choice and refers to the resource by bare file name, so the
    // files must stay side by side.
    EXPECT_TRUE(QString::fromUtf8(testing::ReadAll(out.File("knight.tscn"))).contains("path=\"knight.tres\""));
    EXPECT_FALSE(QFile::exists(out.File("knight.json"))) << "JSON was not chosen";
    // idle_up is the last row of the sheet, so its name shows that the list reaches the end.
    EXPECT_TRUE(QString::fromUtf8(testing::ReadAll(out.File("knight.tres"))).contains("&\"idle_up\""));

    // A sheet named library.png would put its JSON over the library's own file: refused before
    // anything is written.
    testing::RecordedErrors errors;
    window.CharacterExportAnswer = CharacterExportRequest{library.Folder.File("library.png"), {AnimationMetaFormat::Json}};
    exportCharacter->trigger();
    // The error box is shown once the command has returned.
    EXPECT_TRUE(testing::WaitUntil([&] { return errors.Messages.size() == 1; }));
    // Compared byte for byte with what the fixture wrote.
    EXPECT_EQ(testing::ReadAll(library.Folder.File("library.json")), QByteArray(LayoutFile));
    // The picture must be missing too: the clash is found before the first file is written, not
    // halfway through.
    EXPECT_FALSE(QFile::exists(library.Folder.File("library.png")));
}

// Named after the composition, beside it or where the last one went; never over files without asking.
TEST(AnimatedWindow, ExportCharacterProposesTheCompositionsNameAndAsksBeforeReplacingAny)
{
    // Every trigger adds an entry to CharacterExportsAsked, whatever the answer, so the indices 0
    // to 3 below follow the order of the triggers.
    AnimatedLibrary library;
    TempFolder out;
    TempFolder exports;
    RunningWindow window(library.Folder.Path());
    QAction* exportCharacter = testing::ActionIn(*window, "&File", "Export charac&ter…");
    // A character never saved, nothing exported yet: Character.png, out of the library.
    exportCharacter->trigger();
    ASSERT_EQ(window.CharacterExportsAsked.size(), 1u);
    EXPECT_TRUE(window.CharacterExportsAsked[0].Sheet.endsWith("/Character.png"));
    // Pictures put in the library's folder would lie among its own files.
    EXPECT_FALSE(window.CharacterExportsAsked[0].Sheet.startsWith(library.Folder.Path()))
        << window.CharacterExportsAsked[0].Sheet.toStdString();

    PickCell(*window, Part::Head, 1);
    // Saving gives the character both a name and a folder, and the next proposal uses the two.
    window->document().character().save(out.File("knight.varnhold"));
    exportCharacter->trigger();
    EXPECT_EQ(window.CharacterExportsAsked[1].Sheet, out.File("knight.png"));

    // A folder other than the one proposed, so that the later proposal can be told from one beside
    // the composition.
    const CharacterExportRequest there{exports.File("knight.png"), {AnimationMetaFormat::Json}};
    window.CharacterExportAnswer = there;
    exportCharacter->trigger();
    // The folder was empty, so there was nothing to ask about.
    EXPECT_TRUE(window.Questions.empty());
    // Kept to tell later whether the file was replaced.
    const QByteArray sheet = testing::ReadAll(exports.File("knight.png"));
    ASSERT_FALSE(QFile::exists(out.File("knight.png")));
    // The proposal is made before the answer is known, so this one still points beside the
    // composition.
    EXPECT_EQ(window.CharacterExportsAsked[2].Sheet, out.File("knight.png"));

    // Again over the same files: asked, naming them; declined, nothing is written.
    PickCell(*window, Part::Head, 0);
    // The head was taken off just before, so an export that did go through would give other bytes
    // than those kept in sheet.
    window.ReplaceAnswer = false;
    exportCharacter->trigger();
    EXPECT_EQ(window.CharacterExportsAsked[3].Sheet, exports.File("knight.png")) << "where the last export went";
    ASSERT_EQ(window.Questions.size(), 1u);
    // One question names both the picture and its JSON, not one question for each file.
    EXPECT_EQ(window.Questions[0], "Exporting the character would replace files in " + QDir::cleanPath(exports.Path())
                                       + ": knight.png, knight.json. Replace them?");
    EXPECT_EQ(testing::ReadAll(exports.File("knight.png")), sheet);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Nothing exported");
    // Taken: replaced.
    window.ReplaceAnswer = true;
    exportCharacter->trigger();
    // The question comes every time: the earlier answer is not remembered.
    EXPECT_EQ(window.Questions.size(), 2u);
    EXPECT_NE(testing::ReadAll(exports.File("knight.png")), sheet);
}

// A picture of the tile holds one frame: which is said, and the whole sheet offered instead.
TEST(AnimatedWindow, ExportTileNamesTheFrameItWritesAndOffersExportCharacter)
{
    // Four exports in a row: the first three, to a BMP, each ask and get a different answer; the
    // fourth has nothing to ask.
    AnimatedLibrary library;
    TempFolder out;
    testing::WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(library.Folder.Path(), setup);
    PickCell(*window, Part::Head, 1);
    Press(window, Qt::Key_Space); // paused on the frame shown
    // Counts from 0, so this is the second frame, 0x120000, which the question calls frame 2 of 3.
    window->document().playback().showFrame(1);

    window.FrameAnswer = FrameExportChoice::Cancel;
    // Set again before each export, as each one asks for a file.
    window.FileAnswers = {out.File("hero.bmp")};
    window->exportTile();
    ASSERT_EQ(window.FrameQuestions.size(), 1u);
    EXPECT_EQ(window.FrameQuestions[0], "hero.bmp will hold the one frame shown: walk, down, frame 2 of 3. Export "
                                        "character writes the whole sheet, every animation and direction.");
    EXPECT_FALSE(QFile::exists(out.File("hero.bmp")));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Nothing exported");

    // This answer leaves the BMP unwritten and goes on to the character export, seen by its one
    // request below.
    window.FrameAnswer = FrameExportChoice::Character;
    window.FileAnswers = {out.File("hero.bmp")};
    window->exportTile();
    EXPECT_FALSE(QFile::exists(out.File("hero.bmp")));
    EXPECT_EQ(window.CharacterExportsAsked.size(), 1u);

    window.FrameAnswer = FrameExportChoice::Frame;
    window.FileAnswers = {out.File("hero.bmp")};
    window->exportTile();
    // Only the frame was written: its pixel (10, 10) has the colour of row 0, column 1.
    EXPECT_EQ(LoadPictureFile(out.File("hero.bmp")).Pixel(10, 10) & 0xFFFFFF, 0x120000u);
    // A layered file holds the whole sheet, frames and all: nothing to ask.
    window.FileAnswers = {out.File("hero.ora")};
    window->exportTile();
    // Still the three questions of the BMP exports; the layered file added none.
    EXPECT_EQ(window.FrameQuestions.size(), 3u);
    EXPECT_TRUE(QFile::exists(out.File("hero.ora")));
}

// Uses idle because its two frames have different times and it does not loop, so that delays and
// loop setting are both seen in the file.
TEST(AnimatedWindow, ExportsTheAnimationAndDirectionItPlaysAsAnAnimatedPicture)
{
    AnimatedLibrary library;
    TempFolder out;
    testing::WindowSetup setup;
    setup.AnswersFileDialogs = true;
    RunningWindow window(library.Folder.Path(), setup);
    PickCell(*window, Part::Head, 1);
    auto* animations = Control<QComboBox>(*window, "animationBox");
    // Set and then emitted by hand, since setCurrentIndex alone does not count as a user's choice.
    animations->setCurrentIndex(1);
    emit animations->activated(1);
    QAction* exportAnimation = testing::ActionIn(*window, "&File", "Export ani&mation…");
    ASSERT_TRUE(exportAnimation->isEnabled());
    window.FileAnswers = {out.File("idle.gif")};
    exportAnimation->trigger();

    ASSERT_EQ(window.FileRequests.size(), 1u);
    // The title joins the animation and the direction, here the first one, down.
    EXPECT_EQ(window.FileRequests[0].Title, "Export animation idle_down");
    EXPECT_EQ(window.FileRequests[0].Filters,
              QStringList({"GIF animation (*.gif)", "APNG animation (*.apng)", "WebP animation (*.webp)"}));
    // The character was never saved, so it is called Character; the extension is that of the first
    // filter.
    EXPECT_TRUE(window.FileRequests[0].Proposed.endsWith("/Character_idle_down.gif"));
    const testing::GifAnimation gif = testing::ReadGif(testing::ReadAll(out.File("idle.gif")));
    EXPECT_EQ(gif.Width, 32);
    // idle plays once: 300 and 100 ms, no loop block; each frame the head's cell, all over.
    EXPECT_EQ(gif.LoopCount, std::nullopt);
    ASSERT_EQ(gif.Frames.size(), 2u);
    // GIF counts delays in hundredths of a second: 300 ms is 30 and 100 ms is 10.
    EXPECT_EQ(gif.Frames[0].Delay, 30);
    EXPECT_EQ(gif.Frames[1].Delay, 10);
    // Pixel 500 of a picture 32 wide is row 15, column 20, well inside the frame. The top byte
    // makes the colour opaque.
    EXPECT_EQ(gif.Frames[0].Pixels[500], 0xFF000000 | CellColour[2][0]);
    EXPECT_EQ(gif.Frames[1].Pixels[500], 0xFF000000 | CellColour[2][1]);
}

// The entries are looked up by exact text, and those that do not suit the animation are there but
// disabled.
TEST(AnimatedWindow, TheControlsAreInTheViewMenuAndHelpNamesTheirKeys)
{
    AnimatedLibrary library;
    RunningWindow window(library.Folder.Path());
    for (const char* text : {"Pla&y or pause", "Pre&vious frame", "Ne&xt frame", "Face &down", "Face &up"})
        EXPECT_TRUE(testing::ActionIn(*window, "&View", text)->isEnabled()) << text;
    // Walk faces down and up only: the other two directions cannot be chosen.
    for (const char* text : {"Face l&eft", "Face &right"})
        EXPECT_FALSE(testing::ActionIn(*window, "&View", text)->isEnabled()) << text;
    // Gathered by object name, which does not change with the wording of the menus.
    QStringList submenus;
    for (QAction* entry : testing::MenuTitled(*window, "&View")->actions())
        if (entry->menu())
            submenus << entry->menu()->objectName();
    EXPECT_TRUE(submenus.contains("animationMenu"));
    EXPECT_TRUE(submenus.contains("directionMenu"));

    Press(window, Qt::Key_F1);
    // Found right after the key press, so the window must open without blocking the caller.
    auto* shortcuts = window->findChild<QDialog*>("shortcutsWindow");
    ASSERT_NE(shortcuts, nullptr);
    const QString help = shortcuts->findChild<QLabel*>("shortcutsTable")->text();
    for (const char* words : {"Play or pause", "Space", "Previous frame", "Next frame", "Face down", "Shift+Down",
                              "Shift+Up", "Turn clockwise", "]", "Turn anticlockwise", "["})
        EXPECT_TRUE(help.contains(words)) << words;
}

// The file lists the directions in another order than the compass, so stepping through the list as
// it stands would fail.
TEST(AnimatedWindow, BracketsTurnThroughTheDirectionsAsACompassGoesRound)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(32, 32, 0x123456)});
    WriteBytes(folder.File("library.json"), R"({"tile": [32, 32], "animations": [{"name": "walk",
        "directions": ["up", "down", "left", "down_left"], "frames": 1, "ms": 100}]})");
    RunningWindow window(folder.Path());
    auto* directions = Control<QComboBox>(*window, "directionBox");
    // The first direction in the file is the one faced at the start.
    ASSERT_EQ(directions->currentText(), "up");
    // Clockwise seen from above: up, then down, down_left, left, and round to up again.
    std::vector<std::string> faced;
    // Four turns for four directions: the last one must come back to the start.
    for (int turn = 0; turn < 4; ++turn) {
        Press(window, Qt::Key_BracketRight);
        // The item's data holds the name as the file has it, such as down_left.
        faced.push_back(directions->currentData().toString().toStdString());
    }
    EXPECT_EQ(faced, (std::vector<std::string>{"down", "down_left", "left", "up"}));
    // One step back from up is left, the last stop of the clockwise round.
    Press(window, Qt::Key_BracketLeft);
    EXPECT_EQ(directions->currentData().toString(), "left");
}

// The same window goes from animated to classic and back, so the controls must follow the library
// in both directions.
TEST(AnimatedWindow, ALibraryFileBrokenOnReloadTurnsTheWindowClassicAndSaysWhy)
{
    AnimatedLibrary library;
    RunningWindow window(library.Folder.Path(), QRect(0, 0, 1920, 1080), std::chrono::milliseconds(10));
    PickCell(*window, Part::Head, 1);
    // Playing when the file breaks, so the change reaches a window in motion and not one at rest.
    Press(window, Qt::Key_Space);
    ASSERT_TRUE(Control<QToolBar>(*window, "playbackToolBar")->isVisible());

    // The closing brace is missing, so this cannot be parsed as JSON.
    WriteBytes(library.Folder.File("library.json"), "{\"tile\": [32, 32], \"animations\": []");
    window->document().library().reload();
    // The reload does not finish within the call, so the state is waited for before anything is
    // checked.
    ASSERT_TRUE(testing::WaitUntil([&] { return !window->document().library().isAnimated(); }));
    EXPECT_FALSE(Control<QToolBar>(*window, "playbackToolBar")->isVisible());
    EXPECT_FALSE(Control<ImageRow>(*window, "frameStrip")->isVisible());
    EXPECT_FALSE(testing::ActionIn(*window, "&View", "Pla&y or pause")->isEnabled());
    EXPECT_TRUE(window->statusBar()->currentMessage().contains("library.json"))
        << window->statusBar()->currentMessage().toStdString();
    // The tile falls back to the classic width of 32.
    EXPECT_EQ(window->document().character().tile().Width(), 32);

    // Mended, it plays again.
    WriteBytes(library.Folder.File("library.json"), LayoutFile);
    window->document().library().reload();
    ASSERT_TRUE(testing::WaitUntil([&] { return window->document().library().isAnimated(); }));
    EXPECT_TRUE(Control<QToolBar>(*window, "playbackToolBar")->isVisible());
    EXPECT_TRUE(testing::ActionIn(*window, "&View", "Pla&y or pause")->isEnabled());
}

// There is no library.json here at all, as opposed to a broken one.
TEST(AnimatedWindow, AClassicLibraryHasNoPlaybackControls)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422)});
    RunningWindow window(folder.Path());
    EXPECT_FALSE(Control<QToolBar>(*window, "playbackToolBar")->isVisible());
    EXPECT_FALSE(Control<ImageRow>(*window, "frameStrip")->isVisible());
    EXPECT_FALSE(testing::ActionIn(*window, "&View", "Pla&y or pause")->isEnabled());
    EXPECT_FALSE(testing::ActionIn(*window, "&File", "Export charac&ter…")->isEnabled());
    EXPECT_FALSE(testing::ActionIn(*window, "&File", "Export ani&mation…")->isEnabled());
    // The key is pressed as well, since a disabled action alone would not show that Space has no
    // other way in.
    Press(window, Qt::Key_Space);
    EXPECT_FALSE(window->document().playback().shown().Playing);
    EXPECT_EQ(window->document().character().tile().Width(), 32);
}

} // namespace
} // namespace varnhold
