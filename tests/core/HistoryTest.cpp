#include "compose/Commands.h"
#include "compose/History.h"

#include <gtest/gtest.h>

#include <string>

namespace varnhold {
namespace {

// Each letter a command on the history: n = nudge the head right (a new step), u = undo,
// r = redo, s = a step that changes nothing. The head's offset tells which step is current.
struct Script {
    const char* commands;
    int offset;
    bool canUndo, canRedo;
};

TEST(History, UndoAndRedoWalkTheStepsAndANewStepDropsTheRedo)
{
    const Script scripts[] = {
        {"", 0, false, false},     {"n", 1, true, false},    {"nu", 0, false, true},   {"nur", 1, true, false},
        {"nnnuu", 1, true, true},  {"nnnuun", 2, true, false}, {"uuu", 0, false, false}, {"nrrr", 1, true, false},
        {"nnuuuurr", 2, true, false}, {"ns", 1, true, false},   {"nsu", 0, false, true},
        // After a new step, undo goes back to where the step was taken (1), never to the dropped
        // steps (3 and 2), and redo goes no further than the new step.
        {"nnnuunu", 1, true, true}, {"nnnuunuu", 0, false, true}, {"nnnuunuurrr", 2, true, false},
    };
    for (const Script& script : scripts) {
        History history;
        for (const char command : std::string(script.commands)) {
            const Composition current = history.Current();
            switch (command) {
            case 'n':
                history.Commit(NudgePart(current, Part::Head, Nudge::Right), Part::Head);
                break;
            case 's':
                history.Commit(current, Part::Torso);
                break;
            case 'u':
                history.Undo();
                break;
            case 'r':
                history.Redo();
                break;
            }
        }
        SCOPED_TRACE(script.commands);
        EXPECT_EQ(history.Current().Parts[Part::Head].OffsetX, script.offset);
        EXPECT_EQ(history.CanUndo(), script.canUndo);
        EXPECT_EQ(history.CanRedo(), script.canRedo);
    }
}

TEST(History, UndoAndRedoNameThePartTheStepActedOn)
{
    History history;
    history.Commit(MovePart(history.Current(), Part::Head, Step::Back), Part::Head);
    history.Commit(NudgePart(history.Current(), Part::Legs, Nudge::Up), Part::Legs);
    history.Commit(PutBack(history.Current(), Part::Legs), Part::Legs);
    Composition whole = history.Current();
    whole.Parts[Part::Robe].OffsetX = 3;
    history.Commit(whole); // a step of no one part, such as opening a file

    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Undo(), Part::Legs);
    EXPECT_EQ(history.Undo(), Part::Legs);
    EXPECT_EQ(history.Undo(), Part::Head);
    EXPECT_EQ(history.Current(), Composition{});
    EXPECT_EQ(history.Undo(), std::nullopt);
    EXPECT_EQ(history.Redo(), Part::Head);
    EXPECT_EQ(history.Current().Order.back(), Part::ItemRight);
}

TEST(History, KeepsAtLeastAThousandStepsAndForgetsTheOldestPastItsLimit)
{
    History history;
    for (int i = 0; i < 1500; ++i)
        history.Commit(NudgePart(history.Current(), Part::Head, Nudge::Down), Part::Head);
    int undone = 0;
    while (history.Undo())
        ++undone;
    EXPECT_EQ(undone, 1500);

    History small(Composition{}, 3);
    for (int i = 0; i < 5; ++i)
        small.Commit(NudgePart(small.Current(), Part::Head, Nudge::Down), Part::Head);
    while (small.Undo()) {
    }
    EXPECT_EQ(small.Current().Parts[Part::Head].OffsetY, 2);
}

TEST(History, ReplacingTheCurrentCompositionIsNoStep)
{
    History history;
    history.Commit(NudgePart(history.Current(), Part::Head, Nudge::Down), Part::Head);
    Composition reloaded = history.Current();
    reloaded.Parts[Part::Torso] = {QString(), 0, 0};
    reloaded.Parts[Part::Legs].Variant = "4.bmp";
    history.ReplaceCurrent(reloaded);
    EXPECT_EQ(history.Current(), reloaded);
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    EXPECT_EQ(history.Current(), Composition{});
    history.Redo();
    EXPECT_EQ(history.Current(), reloaded);
}

} // namespace
} // namespace varnhold
