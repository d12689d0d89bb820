#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "support/Fixtures.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;

// A library of empty part folders, for a document whose undo the test drives.
struct UndoFixture {
    UndoFixture()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
    }
    TempFolder library;
};

// Each letter a command on the character: n = nudge the head right (a new step), u = undo,
// r = redo, s = a step that changes nothing. The head's offset tells which step is current.
struct Script {
    const char* commands;
    int offset;
    bool canUndo, canRedo;
};

TEST(DocumentUndo, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedo)
{
    const Script scripts[] = {
        {"", 0, false, false},     {"n", 1, true, false},    {"nu", 0, false, true},   {"nur", 1, true, false},
        {"nnnuu", 1, true, true},  {"nnnuun", 2, true, false}, {"uuu", 0, false, false}, {"nrrr", 1, true, false},
        {"nnuuuurr", 2, true, false}, {"ns", 1, true, false},   {"nsu", 0, false, true},
        // After a new step, undo goes back to where the step was taken (1), never to the dropped
        // steps (3 and 2), and redo goes no further than the new step.
        {"nnnuunu", 1, true, true}, {"nnnuunuu", 0, false, true}, {"nnnuunuurrr", 2, true, false},
    };
    UndoFixture fixture;
    for (const Script& script : scripts) {
        Document document(fixture.library.Path());
        for (const char command : std::string(script.commands)) {
            switch (command) {
            case 'n':
                document.character().applyToPart(Part::Head, PartCommand::NudgeRight);
                break;
            case 's':
                document.character().applyToPart(Part::Torso, PartCommand::PutBack);
                break;
            case 'u':
                document.character().undoStack()->undo();
                break;
            case 'r':
                document.character().undoStack()->redo();
                break;
            }
        }
        SCOPED_TRACE(script.commands);
        EXPECT_EQ(document.character().composition().Parts[Part::Head].OffsetX, script.offset);
        EXPECT_EQ(document.character().undoStack()->canUndo(), script.canUndo);
        EXPECT_EQ(document.character().undoStack()->canRedo(), script.canRedo);
    }
}

TEST(DocumentUndo, UndoAndRedoSelectThePartTheStepActedOnAndNameTheStep)
{
    UndoFixture fixture;
    Document document(fixture.library.Path());
    document.character().applyToPart(Part::Head, PartCommand::MoveBack);
    document.character().applyToPart(Part::Legs, PartCommand::NudgeUp);
    document.character().applyToPart(Part::Legs, PartCommand::PutBack);
    // A step of no one part: a ramp's palette.
    document.character().chooseRampPalette("Skin", "Dark");

    const auto undo = [&] {
        const QString text = document.character().undoStack()->undoText();
        document.character().selectPart(std::nullopt);
        document.character().undoStack()->undo();
        return std::make_pair(text, document.character().selectedPart());
    };
    EXPECT_EQ(undo(), std::make_pair(QString("Skin ramp Dark"), std::optional<Part>()));
    EXPECT_EQ(undo(), std::make_pair(QString("Put Legs back in place"), std::optional<Part>(Part::Legs)));
    EXPECT_EQ(undo(), std::make_pair(QString("Nudge Legs"), std::optional<Part>(Part::Legs)));
    EXPECT_EQ(undo(), std::make_pair(QString("Move Head back"), std::optional<Part>(Part::Head)));
    EXPECT_EQ(document.character().composition(), Composition{});
    EXPECT_FALSE(document.character().undoStack()->canUndo());
    document.character().selectPart(std::nullopt);
    document.character().undoStack()->redo();
    EXPECT_EQ(document.character().selectedPart(), Part::Head);
    EXPECT_EQ(document.character().composition().Order.back(), Part::ItemRight);
}

TEST(DocumentUndo, KeepsAtLeastAThousandStepsAndForgetsTheOldestPastItsLimit)
{
    UndoFixture fixture;
    Document document(fixture.library.Path());
    for (int i = 0; i < 1500; ++i)
        document.character().applyToPart(Part::Head, PartCommand::NudgeDown);
    int undone = 0;
    while (document.character().undoStack()->canUndo()) {
        document.character().undoStack()->undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1500);

    Document small(fixture.library.Path());
    small.character().undoStack()->setUndoLimit(3);
    for (int i = 0; i < 5; ++i)
        small.character().applyToPart(Part::Head, PartCommand::NudgeDown);
    while (small.character().undoStack()->canUndo())
        small.character().undoStack()->undo();
    EXPECT_EQ(small.character().composition().Parts[Part::Head].OffsetY, 2);
}

// What the library does (a picked file deleted) changes no choice and is no step: the pick is
// kept by name through undo and redo, and draws again once its file is back.
TEST(DocumentUndo, APickWhoseFileIsGoneIsKeptThroughUndoAndRedo)
{
    UndoFixture fixture;
    WriteBmp(fixture.library.File("Torso/t.bmp"), MakeImage(4, 4, 0x336699));
    Document document(fixture.library.Path(), std::chrono::milliseconds(10));
    document.character().pickVariant(Part::Torso, 1);
    document.character().applyToPart(Part::Head, PartCommand::NudgeDown);
    const Composition picked = document.character().composition();
    ASSERT_EQ(picked.Parts[Part::Torso].Variant, "t.bmp");
    ASSERT_EQ(document.character().tile().Pixel(14, 8), Rgb(0x336699));

    QFile::remove(fixture.library.File("Torso/t.bmp"));
    document.library().reload();
    ASSERT_TRUE(testing::RunEventsUntil([&] { return document.library().strips()[Part::Torso].CellWidth == 0; }));
    EXPECT_EQ(document.character().composition(), picked);
    EXPECT_EQ(document.character().tile().Pixel(14, 8), KeyColour);
    ASSERT_EQ(document.character().missingChoices().Variants.size(), 1u);
    EXPECT_EQ(document.character().undoStack()->count(), 2);
    document.character().undoStack()->undo();
    EXPECT_EQ(document.character().composition().Parts[Part::Torso].Variant, "t.bmp");
    document.character().undoStack()->redo();
    EXPECT_EQ(document.character().composition(), picked);

    WriteBmp(fixture.library.File("Torso/t.bmp"), MakeImage(4, 4, 0x336699));
    document.library().reload();
    ASSERT_TRUE(testing::RunEventsUntil([&] { return document.character().tile().Pixel(14, 8) == Rgb(0x336699); }));
    EXPECT_TRUE(document.character().missingChoices().IsEmpty());
    EXPECT_EQ(document.character().undoStack()->count(), 2);
}

} // namespace
} // namespace varnhold
