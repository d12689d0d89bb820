/*
 * Tests a document's random characters against a small library on disk: the rules a draw obeys, a
 * part kept through draws, and the list of past draws that can be taken back. The fixture writes
 * the images and library.json before a test builds its Document, because the startup problems are
 * read right after construction. The draws vary from run to run, so the checks either hold for
 * every draw or ask for loose counts over many. Steps are measured on the document's QUndoStack,
 * before and after an action.
 */
#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "support/Fixtures.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <set>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// Two heads, a torso, two robes and two legs, and rules that keep robes and legs apart.
class DocumentRandom : public ::testing::Test {
protected:
    DocumentRandom()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
        WriteBmp(library.File("Head/01.bmp"), MakeImage(4, 6, 0x884422));
        WriteBmp(library.File("Head/02.bmp"), MakeImage(4, 6, 0x224488));
        WriteBmp(library.File("Torso/01.bmp"), MakeImage(10, 6, 0x22AA55));
        WriteBmp(library.File("Robe/01.bmp"), MakeImage(10, 12, 0x6622AA));
        WriteBmp(library.File("Robe/02.bmp"), MakeImage(10, 10, 0x5522BB));
        WriteBmp(library.File("Legs/01.bmp"), MakeImage(8, 8, 0x553311));
        WriteBmp(library.File("Legs/02.bmp"), MakeImage(8, 6, 0x443322));
        // Cape is not a part, so its entry gives the one startup problem the first test expects;
        // Robe beside it is a part and gives none.
        WriteBytes(library.File("library.json"),
                   R"({"random": {"apart": [["Robe", "Legs"]], "empty": {"Robe": 0, "Cape": 0.5}}})");
    }

    TempFolder library;
    TempFolder files;
};

TEST_F(DocumentRandom, ARandomCharacterFollowsTheLibrarysRulesAndABrokenOneIsToldAtStart)
{
    Document document(library.Path());
    ASSERT_EQ(document.startupProblems().size(), 1u);
    EXPECT_EQ(document.startupProblems()[0].Message,
              "library.json: the random rule \"empty\" of \"Cape\" names a part the catalogue does not have; Random "
              "draws as if it were not there");
    int robes = 0;
    int legs = 0;
    for (int i = 0; i < 60; ++i) {
        document.makeRandomCharacter();
        const Composition& drawn = document.composition();
        const bool robe = !drawn.Parts[Part::Robe].Variant.isEmpty();
        const bool leg = !drawn.Parts[Part::Legs].Variant.isEmpty();
        // Two bools differ just when one of them is true, so this fails for a robe with legs and
        // also for a draw with neither.
        EXPECT_NE(robe, leg) << "a robe or legs, one of them, every time";
        robes += robe ? 1 : 0;
        legs += leg ? 1 : 0;
    }
    // The bounds are loose on purpose: if robe and legs were equally likely, 60 draws would give
    // about 30 of each with a deviation near 4, so 10 lies some five deviations away.
    EXPECT_GT(robes, 10);
    EXPECT_GT(legs, 10);
}

TEST_F(DocumentRandom, AKeptPartStaysThroughRandomAndIsSavedAsKept)
{
    Document document(library.Path());
    document.pickVariant(Part::Head, 2);
    // The nudge moves the head off its default place, so a draw that kept the variant but reset
    // the offset would fail below.
    document.applyToPart(Part::Head, PartCommand::NudgeLeft);
    const PartChoice head = document.composition().Parts[Part::Head];
    const int steps = document.undoStack()->count();
    document.setKept(Part::Head, true);
    EXPECT_TRUE(document.isKept(Part::Head));
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    EXPECT_EQ(document.undoStack()->undoText(), "Keep Head");
    // Keeping it again is no step.
    document.setKept(Part::Head, true);
    EXPECT_EQ(document.undoStack()->count(), steps + 1);

    std::set<QString> legs;
    for (int i = 0; i < 30; ++i) {
        document.makeRandomCharacter();
        EXPECT_EQ(document.composition().Parts[Part::Head].Variant, head.Variant);
        EXPECT_EQ(document.composition().Parts[Part::Head].OffsetX, head.OffsetX);
        legs.insert(document.composition().Parts[Part::Legs].Variant);
    }
    // A draw with a robe adds the empty name to this set, so two entries show that Legs went on
    // changing while Head stood still, not that both files came up.
    EXPECT_GE(legs.size(), 2u);

    document.save(files.File("hero.varnhold"));
    EXPECT_TRUE(ReadCompositionFile(files.File("hero.varnhold")).Parts[Part::Head].Keep);
    document.setKept(Part::Head, false);
    EXPECT_EQ(document.undoStack()->undoText(), "Let go of Head");
    // Keep is part of what is saved, so letting go after the save counts as an unsaved change.
    EXPECT_TRUE(document.isModified());
    document.undoStack()->undo();
    EXPECT_TRUE(document.isKept(Part::Head));
}

TEST_F(DocumentRandom, ThePartyHoldsTheLastTwelveAndOneIsTakenBackAsOneStep)
{
    Document document(library.Path());
    QSignalSpy joined(&document, &Document::partyChanged);
    std::vector<Composition> made;
    for (int i = 0; i < 15; ++i) {
        document.makeRandomCharacter();
        made.push_back(document.composition());
    }
    EXPECT_EQ(joined.count(), 15);
    ASSERT_EQ(document.party().size(), 12u);
    // The party is ordered oldest first. Of 15 draws the first three have dropped out, so party[0]
    // is made[3] and party[11] is made[14].
    EXPECT_EQ(document.party(), std::vector<Composition>(made.begin() + 3, made.end()));

    // One of the party unlike what is shown now and unlike the one made before it.
    const auto& party = document.party();
    // Draws from so few files repeat, so a usable entry is searched for. Entry 11 is the character
    // shown now, hence the start at 10. An entry equal to the shown one would change nothing when
    // taken, and one equal to its neighbour would hide an index off by one. Stopping at 1 keeps
    // index - 1 in range.
    int index = 10;
    while (index > 1 && (party[std::size_t(index)] == document.composition() || party[std::size_t(index)] == party[std::size_t(index) - 1]))
        --index;
    ASSERT_NE(party[std::size_t(index)], document.composition());
    ASSERT_NE(party[std::size_t(index)], party[std::size_t(index) - 1]);
    const int steps = document.undoStack()->count();
    document.takeFromParty(index);
    EXPECT_EQ(document.composition(), made[std::size_t(index) + 3]);
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
    EXPECT_EQ(document.undoStack()->undoText(), "Take back a random character");
    document.undoStack()->undo();
    EXPECT_EQ(document.composition(), made.back());
    // Taking one back is no new random character.
    EXPECT_EQ(document.party().size(), 12u);
    document.takeFromParty(12);
    document.takeFromParty(-1);
    // Indexes 12 and -1 lie just outside 0 to 11 and add no step. The count is still steps + 1
    // after the undo because QUndoStack::count() includes undone steps.
    EXPECT_EQ(document.undoStack()->count(), steps + 1);
}

} // namespace
} // namespace varnhold
