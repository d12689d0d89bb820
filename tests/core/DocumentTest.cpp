/*
 * Drives a Document as its user would, picking, nudging, saving, opening and undoing, and checks
 * the state and the signals that follow. The character's edits go through one undo stack, and the
 * modified flag, the file path and the drawing-order rows are compared with it step by step.
 * Changes to the library's files arrive by another way, through the event loop, and add no undo
 * step. Each test makes its own Document after the fixture has written the library, and
 * composition files go to a separate folder.
 */
#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "document/DrawOrderModel.h"
#include "platform/core/Error.h"
#include "support/Fixtures.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// A library with two heads and one torso, and a folder for composition files.
class DocumentFixture : public ::testing::Test {
protected:
    // Every part gets a folder, though only Head and Torso get pictures. Parts such as Cloak and
    // Legs therefore have an empty strip, which the tests of missing choices and of commands rely
    // on.
    DocumentFixture()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
        WriteBmp(library.File("Head/01.bmp"), MakeImage(4, 6, 0x884422));
        WriteBmp(library.File("Head/02.bmp"), MakeImage(4, 6, 0x224488));
        WriteBmp(library.File("Torso/01.bmp"), MakeImage(10, 6, 0x22AA55));
    }

    TempFolder library;
    TempFolder files;
};

// Changed since it was last saved or opened: what a quit would lose. An exported tile is a
// picture of the character, not the character: only a save keeps it.
TEST_F(DocumentFixture, ModifiedFollowsTheStepsSinceTheLastSaveOrOpen)
{
    Document document(library.Path());
    // Eight changes are expected in the table below: pick, undo, redo, save, nudge, undo, random
    // and new character. The other rows leave the flag as it was.
    QSignalSpy modified(&document.character(), &EditedCharacter::modifiedChanged);
    QSignalSpy path(&document.character(), &EditedCharacter::filePathChanged);
    const struct {
        const char* after;
        // Each step acts on the document as the rows before it left it, so the rows cannot be
        // reordered. The nudge, for one, needs a selected part, and it is the redo of the pick
        // that has selected Head.
        std::function<void()> step;
        bool modified;
        bool exported;
        // A name inside the files folder, or "" when the character has no file yet.
        const char* file;
    } steps[] = {
        {"start-up", [] {}, false, false, ""},
        {"a pick", [&] { document.character().pickVariant(Part::Head, 1); }, true, false, ""},
        {"undo", [&] { document.character().undoStack()->undo(); }, false, false, ""},
        {"redo", [&] { document.character().undoStack()->redo(); }, true, false, ""},
        {"save", [&] { document.character().save(files.File("hero.varnhold")); }, false, false, "hero.varnhold"},
        {"a nudge", [&] { document.character().applyToSelectedPart(PartCommand::NudgeDown); }, true, false, "hero.varnhold"},
        {"export", [&] { document.character().markExported(); }, true, true, "hero.varnhold"},
        {"undo back to the save", [&] { document.character().undoStack()->undo(); }, false, true, "hero.varnhold"},
        {"open", [&] { document.character().open(files.File("hero.varnhold")); }, false, false, "hero.varnhold"},
        {"a step that changes nothing", [&] { document.character().applyToPart(Part::Legs, PartCommand::PutBack); }, false,
         false, "hero.varnhold"},
        {"random", [&] { document.character().makeRandomCharacter(); }, true, false, "hero.varnhold"},
        {"a file refused", [&] {
             // A lone brace is not complete JSON, so the open throws. The row then expects the
             // modified flag and the path of the character that was there before.
             WriteBytes(files.File("broken.varnhold"), "{");
             EXPECT_THROW(document.character().open(files.File("broken.varnhold")), Error);
         }, true, false, "hero.varnhold"},
        {"export, then a new character", [&] {
             // Marked as exported first, so that the false expected afterwards shows that a new
             // character clears the mark.
             document.character().markExported();
             document.character().newComposition();
         }, false, false, ""},
    };
    for (const auto& step : steps) {
        // Names the row in a failure message, as all rows share the same three checks.
        SCOPED_TRACE(step.after);
        step.step();
        EXPECT_EQ(document.character().isModified(), step.modified);
        EXPECT_EQ(document.character().tileExportedSinceSave(), step.exported);
        EXPECT_EQ(document.character().filePath(), step.file[0] ? files.File(QLatin1String(step.file)) : QString());
    }
    // Told once per change.
    EXPECT_EQ(modified.count(), 8);
    // The save sets the path and the new character clears it. Opening hero.varnhold while it is
    // already the current file is no change.
    EXPECT_EQ(path.count(), 2);
    EXPECT_EQ(modified.last().at(0).toBool(), false);
}

// Opening a file, or starting a new character, begins a history of its own: no undo can bring
// back another file's character under this one's name.
TEST_F(DocumentFixture, OpeningOrStartingAfreshBeginsAHistoryOfItsOwn)
{
    Composition a;
    a.Parts[Part::Head] = {"01.bmp", 0, 0};
    Composition b;
    b.Parts[Part::Head] = {"02.bmp", 1, 0};
    // Written without the document, so the files exist before it has any path or history.
    SaveCompositionFile(a, files.File("a.varnhold"));
    SaveCompositionFile(b, files.File("b.varnhold"));
    Document document(library.Path());
    document.character().open(files.File("a.varnhold"));
    // Puts a step into the history of a, which opening b has to drop.
    document.character().applyToPart(Part::Head, PartCommand::NudgeLeft);
    document.character().open(files.File("b.varnhold"));
    EXPECT_FALSE(document.character().undoStack()->canUndo());
    EXPECT_FALSE(document.character().undoStack()->canRedo());
    // With nothing to undo this does nothing; a step left over from a would change the composition
    // compared next.
    document.character().undoStack()->undo();
    EXPECT_EQ(document.character().composition(), b);
    EXPECT_EQ(document.character().filePath(), files.File("b.varnhold"));
    EXPECT_FALSE(document.character().isModified());

    // Makes b modified and gives it a step, so the new character has something to discard.
    document.character().applyToPart(Part::Torso, PartCommand::NextVariant);
    document.character().newComposition();
    EXPECT_EQ(document.character().composition(), Composition{});
    EXPECT_TRUE(document.character().filePath().isEmpty());
    EXPECT_FALSE(document.character().undoStack()->canUndo());
    EXPECT_FALSE(document.character().isModified());
    // The blank character is never saved: a save asks where rather than writing over b.
    document.character().pickVariant(Part::Head, 1);
    EXPECT_TRUE(document.character().isModified());
    // Read back from disk: neither the torso picked for b nor the head picked after it has reached
    // the file.
    EXPECT_EQ(ReadCompositionFile(files.File("b.varnhold")), b);
}

// Saved and opened again, a composition comes back as it was, choices the library lacks
// included: they are named, and kept by name.
TEST_F(DocumentFixture, OpeningNamesWhatIsMissingAndKeepsIt)
{
    Composition saved;
    // 02.bmp is in the library but the palette Gold is not, so Head is missing a palette and no
    // variant.
    saved.Parts[Part::Head] = {"02.bmp", 3, -1, "Gold"};
    saved.Parts[Part::Legs] = {"gone.bmp", 1, 1};
    saved.Ramps[QStringLiteral("Skin")] = QStringLiteral("Tan");
    SaveCompositionFile(saved, files.File("knight.varnhold"));
    Document document(library.Path());
    const MissingChoices missing = document.character().open(files.File("knight.varnhold"));
    ASSERT_EQ(missing.Variants.size(), 1u);
    EXPECT_EQ(missing.Variants[0].InPart, Part::Legs);
    EXPECT_EQ(missing.Variants[0].Variant, "gone.bmp");
    // The palette of a part comes first, then the one of a ramp.
    ASSERT_EQ(missing.Palettes.size(), 2u);
    EXPECT_EQ(DescribeMissing(missing.Palettes[0]), "Head: palette Gold");
    EXPECT_EQ(DescribeMissing(missing.Palettes[1]), "ramp Skin: palette Tan");
    EXPECT_EQ(document.character().composition(), saved);
    // Cell 0 is the empty choice, so 02.bmp is cell 2. gone.bmp has no cell in the strip, and Legs
    // shows as 0 although the composition still holds the name.
    EXPECT_EQ(document.character().pickedCell(Part::Head), 2);
    EXPECT_EQ(document.character().pickedCell(Part::Legs), 0);
    // Choices that the library lacks are reported without being edited, so there is no step to
    // undo.
    EXPECT_EQ(document.character().undoStack()->count(), 0);
    document.character().save(files.File("again.varnhold"));
    EXPECT_EQ(ReadCompositionFile(files.File("again.varnhold")), saved);
}

// A command on the selected part can act when it would change the composition, and only then.
TEST_F(DocumentFixture, ACommandCanActWhenItWouldChangeSomething)
{
    Document document(library.Path());
    // The order matters: the expected lists below give one answer for each command, in this
    // sequence.
    const PartCommand all[] = {PartCommand::NudgeUp,    PartCommand::NudgeRight, PartCommand::NudgeDown,
                               PartCommand::NudgeLeft,  PartCommand::PutBack,    PartCommand::MoveBack,
                               PartCommand::MoveForward, PartCommand::PreviousVariant, PartCommand::NextVariant};
    const auto able = [&] {
        std::vector<bool> can;
        for (PartCommand command : all)
            can.push_back(document.character().canApplyToSelectedPart(command));
        return can;
    };
    // No part is selected at the start, so no command has anything to act on.
    EXPECT_EQ(able(), std::vector<bool>(9, false));
    document.character().selectPart(Part::Head);
    // The head is drawn last; no variant picked, at its place.
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, false, true, false, false, true}));
    // The second of two pictures: there is a previous variant but no next one. The nudge then
    // gives PutBack something to undo.
    document.character().pickVariant(Part::Head, 2);
    document.character().applyToSelectedPart(PartCommand::NudgeUp);
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, true, true, false, true, false}));
    // Cloak is drawn first, so it can only move forward, and its folder is empty, so there is no
    // variant to step to. It can still be nudged with nothing picked.
    document.character().selectPart(Part::Cloak);
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, false, false, true, false, false}));
    EXPECT_TRUE(document.library().canMakeRandomCharacter());
    // Each command that could act, did; each that could not, changed nothing.
    for (PartCommand command : all) {
        const bool could = document.character().canApplyToSelectedPart(command);
        const int steps = document.character().undoStack()->count();
        document.character().applyToSelectedPart(command);
        EXPECT_EQ(document.character().undoStack()->count(), steps + (could ? 1 : 0)) << int(command);
    }

    TempFolder empty;
    // All folders are there but none holds a picture, so there is nothing to draw a random
    // character from.
    for (Part part : AllParts)
        empty.MakeFolder(PartName(part));
    Document nothing(empty.Path());
    EXPECT_FALSE(nothing.library().canMakeRandomCharacter());
}

// The drawing-order list's rows are the order being edited, whatever changes it.
TEST_F(DocumentFixture, TheDrawOrderModelShowsTheOrder)
{
    Document document(library.Path());
    DrawOrderModel model(document);
    const auto rows = [&] {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row).data().toString();
        return names;
    };
    EXPECT_EQ(rows(), QStringList({"Cloak", "Robe", "Torso", "Legs", "Arm left", "Arm right", "Cloak front left",
                                   "Cloak front right", "Item left", "Item right", "Head"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One place back puts Head before Item right, the part that was drawn just before it.
    document.character().applyToPart(Part::Head, PartCommand::MoveBack);
    document.character().selectPart(Part::Legs);
    // Legs goes from row 3 to row 0, and the three rows that were above it each move down by one.
    document.character().moveSelectedPartTo(0);
    EXPECT_EQ(rows(), QStringList({"Legs", "Cloak", "Robe", "Torso", "Arm left", "Arm right", "Cloak front left",
                                   "Cloak front right", "Item left", "Head", "Item right"}));
    document.character().undoStack()->undo();
    document.character().undoStack()->undo();
    EXPECT_EQ(rows().constLast(), "Head");
    // Two moves and two undos. Selecting Legs changes no row and is not told.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    // Only moving is offered, so dragging a row reorders the list and does not copy the part.
    EXPECT_EQ(model.supportedDropActions(), Qt::MoveAction);
}

// Selection, strips and tile are told when they change, and only then.
TEST_F(DocumentFixture, ChangesAreToldOnce)
{
    Document document(library.Path(), std::chrono::milliseconds(10));
    QSignalSpy selection(&document.character(), &EditedCharacter::selectionChanged);
    QSignalSpy tile(&document.character(), &EditedCharacter::tileChanged);
    QSignalSpy strip(&document.library(), &OpenLibrary::stripChanged);
    document.character().selectPart(Part::Torso);
    // Selecting the same part again is no change, so the selection is told once for both calls.
    document.character().selectPart(Part::Torso);
    document.character().pickVariant(Part::Torso, 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(tile.count(), 1);
    EXPECT_EQ(document.character().tile().Pixel(11, 8), 0x22AA55u);

    // Same size, other colour: the pixel checked before stays inside the torso and shows which
    // picture was read.
    WriteBmp(library.File("Torso/01.bmp"), MakeImage(10, 6, 0x5522AA));
    // The changed file is noticed and read while events run, so the test waits for the tile itself
    // to show the new colour.
    ASSERT_TRUE(testing::RunEventsUntil([&] { return document.character().tile().Pixel(11, 8) == 0x5522AAu; }));
    EXPECT_GE(strip.count(), 1);
    EXPECT_EQ(strip.first().at(0).value<Part>(), Part::Torso);
    // The pick is the one step; a picture changed on disk redraws the tile without touching the
    // history.
    EXPECT_EQ(document.character().undoStack()->count(), 1);
}

} // namespace
} // namespace varnhold
