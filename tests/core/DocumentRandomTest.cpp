/*
 * Draws random characters through a Document over a small library on disk, and checks what the
 * library's rules, a kept part and the party make of the draws. The fixture writes the pictures
 * and library.json first, because each test's Document reads them as it is constructed. Where a
 * result hangs on chance, a test draws many times and asserts a bound or something that holds for
 * every draw. The tests that reread the library watch signals and run the event loop until the
 * reading has been told.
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
    // Runs before each test body, so every Document finds a finished library. Parts without
    // pictures still get a folder: a missing part folder is a startup problem of its own, and the
    // first test expects exactly one problem.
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
        // Under "empty", 1 leaves a part out of every draw and 0 never leaves it out by chance.
        // "Cape" is no part's name, which is what the startup problem is about.
        WriteBytes(library.File("library.json"),
                   R"({"random": {"apart": [["Robe", "Legs"]], "empty": {"Robe": 0, "Cape": 0.5}}})");
    }

    // Both folders belong to the fixture, so they outlast the Document that a test body makes.
    TempFolder library;
    TempFolder files;
};

TEST_F(DocumentRandom, ARandomCharacterFollowsTheLibrarysRulesAndABrokenOneIsToldAtStart)
{
    Document document(library.Path());
    ASSERT_EQ(document.library().startupProblems().size(), 1u);
    EXPECT_EQ(document.library().startupProblems()[0].Message,
              "library.json: the random rule \"empty\" of \"Cape\" names a part the catalogue does not have; Random "
              "draws as if it were not there");
    int robes = 0;
    int legs = 0;
    // If robe and legs were equally likely, 60 draws would give about 30 of each, so a count of 10
    // or fewer is very unlikely to be bad luck.
    for (int i = 0; i < 60; ++i) {
        document.character().makeRandomCharacter();
        const Composition& drawn = document.character().composition();
        // An empty Variant means that nothing is picked for the part.
        const bool robe = !drawn.Parts[Part::Robe].Variant.isEmpty();
        const bool leg = !drawn.Parts[Part::Legs].Variant.isEmpty();
        EXPECT_NE(robe, leg) << "a robe or legs, one of them, every time";
        robes += robe ? 1 : 0;
        legs += leg ? 1 : 0;
    }
    EXPECT_GT(robes, 10);
    EXPECT_GT(legs, 10);
}

TEST_F(DocumentRandom, RulesEditedWhileTheLibraryIsOpenHoldAtOnce)
{
    Document document(library.Path(), std::chrono::milliseconds(10));
    const auto headsDrawn = [&] {
        int heads = 0;
        for (int i = 0; i < 40; ++i) {
            document.character().makeRandomCharacter();
            heads += document.character().composition().Parts[Part::Head].Variant.isEmpty() ? 0 : 1;
        }
        return heads;
    };
    // Taken before the rule changes: without it, the zero further down could come from a library
    // that never draws heads.
    ASSERT_GT(headsDrawn(), 0);

    // The watcher sees the file saved; no F5.
    QSignalSpy read(&document.library(), &OpenLibrary::contentsChanged);
    WriteBytes(library.File("library.json"), R"({"random": {"empty": {"Head": 1}}})");
    // The saved file is read while events run, so the test must wait for the signal before it
    // draws again.
    ASSERT_TRUE(testing::RunEventsUntil([&] { return read.count() > 0; }));
    EXPECT_EQ(headsDrawn(), 0);
    EXPECT_EQ(document.library().randomRules().Empty[Part::Head], 1.0);
}

TEST_F(DocumentRandom, AReadingOfEveryPartIsToldPartByPartThenOnceAsAWhole)
{
    Document document(library.Path(), std::chrono::milliseconds(10));
    QSignalSpy strips(&document.library(), &OpenLibrary::stripChanged);
    QSignalSpy ramps(&document.library(), &OpenLibrary::rampsChanged);
    QSignalSpy contents(&document.library(), &OpenLibrary::contentsChanged);
    QSignalSpy tiles(&document.character(), &EditedCharacter::tileChanged);
    // Nothing on disk has changed, yet a reload tells every part. The spies are already connected,
    // so none of its signals is missed.
    document.library().reload();
    ASSERT_TRUE(testing::RunEventsUntil([&] { return strips.count() == int(AllParts.size()) && ramps.count() == 1; }));
    // One for the parts, one for the ramps: what draws from every part (the tile, the party)
    // draws twice, not once a part.
    EXPECT_EQ(contents.count(), 2);
    EXPECT_EQ(tiles.count(), 2);
}

TEST_F(DocumentRandom, AKeptPartStaysThroughRandomAndIsSavedAsKept)
{
    Document document(library.Path());
    // Cell 0 of a strip is the empty choice, so 2 is the second picture, 02.bmp. The nudge takes
    // OffsetX off 0, so a draw that reset the offset would show.
    document.character().pickVariant(Part::Head, 2);
    document.character().applyToPart(Part::Head, PartCommand::NudgeLeft);
    // A copy, as the document's own composition changes with every draw.
    const PartChoice head = document.character().composition().Parts[Part::Head];
    const int steps = document.character().undoStack()->count();
    document.character().setKept(Part::Head, true);
    EXPECT_TRUE(document.character().isKept(Part::Head));
    EXPECT_EQ(document.character().undoStack()->count(), steps + 1);
    EXPECT_EQ(document.character().undoStack()->undoText(), "Keep Head");
    // Keeping it again is no step.
    document.character().setKept(Part::Head, true);
    EXPECT_EQ(document.character().undoStack()->count(), steps + 1);

    // Collects the different choices for Legs, the empty one included when a robe is drawn. Two or
    // more show that keeping Head does not freeze the other parts.
    std::set<QString> legs;
    for (int i = 0; i < 30; ++i) {
        document.character().makeRandomCharacter();
        EXPECT_EQ(document.character().composition().Parts[Part::Head].Variant, head.Variant);
        EXPECT_EQ(document.character().composition().Parts[Part::Head].OffsetX, head.OffsetX);
        legs.insert(document.character().composition().Parts[Part::Legs].Variant);
    }
    EXPECT_GE(legs.size(), 2u);

    document.character().save(files.File("hero.varnhold"));
    EXPECT_TRUE(ReadCompositionFile(files.File("hero.varnhold")).Parts[Part::Head].Keep);
    // Comes after the save, so letting go is the one change that makes the character modified
    // again.
    document.character().setKept(Part::Head, false);
    EXPECT_EQ(document.character().undoStack()->undoText(), "Let go of Head");
    EXPECT_TRUE(document.character().isModified());
    document.character().undoStack()->undo();
    EXPECT_TRUE(document.character().isKept(Part::Head));
}

TEST_F(DocumentRandom, ThePartyHoldsTheLastTwelveAndOneIsTakenBackAsOneStep)
{
    Document document(library.Path());
    QSignalSpy joined(&document.party(), &Party::partyChanged);
    std::vector<Composition> made;
    for (int i = 0; i < 15; ++i) {
        document.character().makeRandomCharacter();
        made.push_back(document.character().composition());
    }
    EXPECT_EQ(joined.count(), 15);
    ASSERT_EQ(document.party().characters().size(), 12u);
    // The first three of the fifteen have dropped out, so party index i is made[i + 3], oldest
    // first.
    EXPECT_EQ(document.party().characters(), std::vector<Composition>(made.begin() + 3, made.end()));

    // One of the party unlike what is shown now and unlike the one made before it.
    const auto& party = document.party().characters();
    // Repeats are likely in so small a library. Index 11 is the character shown now, so the search
    // starts at 10, and it stops at 1 so that index - 1 stays in range. Differing from its
    // neighbour means that a take back off by one would be noticed.
    int index = 10;
    while (index > 1 && (party[std::size_t(index)] == document.character().composition() || party[std::size_t(index)] == party[std::size_t(index) - 1]))
        --index;
    ASSERT_NE(party[std::size_t(index)], document.character().composition());
    ASSERT_NE(party[std::size_t(index)], party[std::size_t(index) - 1]);
    const int steps = document.character().undoStack()->count();
    document.party().takeBack(index);
    EXPECT_EQ(document.character().composition(), made[std::size_t(index) + 3]);
    EXPECT_EQ(document.character().undoStack()->count(), steps + 1);
    EXPECT_EQ(document.character().undoStack()->undoText(), "Take back a random character");
    document.character().undoStack()->undo();
    EXPECT_EQ(document.character().composition(), made.back());
    // Taking one back is no new random character.
    EXPECT_EQ(document.party().characters().size(), 12u);
    // 12 is one past the last index and -1 is before the first. The step undone above still
    // counts, as QUndoStack counts steps that can be redone.
    document.party().takeBack(12);
    document.party().takeBack(-1);
    EXPECT_EQ(document.character().undoStack()->count(), steps + 1);
}

} // namespace
} // namespace varnhold
