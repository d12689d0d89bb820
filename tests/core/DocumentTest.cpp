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

// Changed since it was last saved, opened or exported: what a quit would lose.
TEST_F(DocumentFixture, ModifiedFollowsTheStepsSinceTheLastSaveOpenOrExport)
{
    Document document(library.Path());
    QSignalSpy modified(&document, &Document::modifiedChanged);
    QSignalSpy path(&document, &Document::filePathChanged);
    const struct {
        const char* after;
        std::function<void()> step;
        bool modified;
        const char* file;
    } steps[] = {
        {"start-up", [] {}, false, ""},
        {"a pick", [&] { document.pickVariant(Part::Head, 1); }, true, ""},
        {"undo", [&] { document.undoStack()->undo(); }, false, ""},
        {"redo", [&] { document.undoStack()->redo(); }, true, ""},
        {"save", [&] { document.save(files.File("hero.varnhold")); }, false, "hero.varnhold"},
        {"a nudge", [&] { document.applyToSelectedPart(PartCommand::NudgeDown); }, true, "hero.varnhold"},
        {"export", [&] { document.markExported(); }, false, "hero.varnhold"},
        {"undo past the export", [&] { document.undoStack()->undo(); }, true, "hero.varnhold"},
        {"open", [&] { document.open(files.File("hero.varnhold")); }, false, "hero.varnhold"},
        {"a step that changes nothing", [&] { document.applyToPart(Part::Legs, PartCommand::PutBack); }, false,
         "hero.varnhold"},
        {"random", [&] { document.makeRandomCharacter(); }, true, "hero.varnhold"},
        {"a file refused", [&] {
             WriteBytes(files.File("broken.varnhold"), "{");
             EXPECT_THROW(document.open(files.File("broken.varnhold")), Error);
         }, true, "hero.varnhold"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        step.step();
        EXPECT_EQ(document.isModified(), step.modified);
        EXPECT_EQ(document.filePath(), step.file[0] ? files.File(QLatin1String(step.file)) : QString());
    }
    // Told once per change.
    EXPECT_EQ(modified.count(), 9);
    EXPECT_EQ(path.count(), 1);
    EXPECT_EQ(modified.last().at(0).toBool(), true);
}

// Saved and opened again, a composition comes back as it was; opening is one step named for its
// file, and the picks the library does not hold are named and left empty.
TEST_F(DocumentFixture, OpeningIsOneStepAndNamesWhatIsMissing)
{
    Composition saved;
    saved.Parts[Part::Head] = {"02.bmp", 3, -1};
    saved.Parts[Part::Legs] = {"gone.bmp", 1, 1};
    SaveCompositionFile(saved, files.File("knight.varnhold"));
    Document document(library.Path());
    const std::vector<MissingVariant> missing = document.open(files.File("knight.varnhold"));
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].InPart, Part::Legs);
    EXPECT_EQ(missing[0].Variant, "gone.bmp");
    Composition expected = saved;
    expected.Parts[Part::Legs].Variant.clear();
    EXPECT_EQ(document.composition(), expected);
    EXPECT_EQ(document.pickedCell(Part::Head), 2);
    EXPECT_EQ(document.undoStack()->undoText(), "Open knight.varnhold");
    EXPECT_EQ(document.undoStack()->count(), 1);
}

// A command on the selected part can act when it would change the composition, and only then.
TEST_F(DocumentFixture, ACommandCanActWhenItWouldChangeSomething)
{
    Document document(library.Path());
    const PartCommand all[] = {PartCommand::NudgeUp,    PartCommand::NudgeRight, PartCommand::NudgeDown,
                               PartCommand::NudgeLeft,  PartCommand::PutBack,    PartCommand::MoveBack,
                               PartCommand::MoveForward, PartCommand::PreviousVariant, PartCommand::NextVariant};
    const auto able = [&] {
        std::vector<bool> can;
        for (PartCommand command : all)
            can.push_back(document.canApplyToSelectedPart(command));
        return can;
    };
    EXPECT_EQ(able(), std::vector<bool>(9, false));
    document.selectPart(Part::Head);
    // The head is drawn last; no variant picked, at its place.
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, false, true, false, false, true}));
    document.pickVariant(Part::Head, 2);
    document.applyToSelectedPart(PartCommand::NudgeUp);
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, true, true, false, true, false}));
    document.selectPart(Part::Cloak);
    EXPECT_EQ(able(), std::vector<bool>({true, true, true, true, false, false, true, false, false}));
    EXPECT_TRUE(document.canMakeRandomCharacter());
    // Each command that could act, did; each that could not, changed nothing.
    for (PartCommand command : all) {
        const bool could = document.canApplyToSelectedPart(command);
        const int steps = document.undoStack()->count();
        document.applyToSelectedPart(command);
        EXPECT_EQ(document.undoStack()->count(), steps + (could ? 1 : 0)) << int(command);
    }

    TempFolder empty;
    for (Part part : AllParts)
        empty.MakeFolder(PartName(part));
    Document nothing(empty.Path());
    EXPECT_FALSE(nothing.canMakeRandomCharacter());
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
    document.applyToPart(Part::Head, PartCommand::MoveBack);
    document.selectPart(Part::Legs);
    document.moveSelectedPartTo(0);
    EXPECT_EQ(rows(), QStringList({"Legs", "Cloak", "Robe", "Torso", "Arm left", "Arm right", "Cloak front left",
                                   "Cloak front right", "Item left", "Head", "Item right"}));
    document.undoStack()->undo();
    document.undoStack()->undo();
    EXPECT_EQ(rows().constLast(), "Head");
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(model.flags(model.index(0)).testFlag(Qt::ItemIsDragEnabled));
    EXPECT_EQ(model.supportedDropActions(), Qt::MoveAction);
}

// Selection, strips and tile are told when they change, and only then.
TEST_F(DocumentFixture, ChangesAreToldOnce)
{
    Document document(library.Path(), std::chrono::milliseconds(10));
    QSignalSpy selection(&document, &Document::selectionChanged);
    QSignalSpy tile(&document, &Document::tileChanged);
    QSignalSpy strip(&document, &Document::stripChanged);
    document.selectPart(Part::Torso);
    document.selectPart(Part::Torso);
    document.pickVariant(Part::Torso, 1);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(tile.count(), 1);
    EXPECT_EQ(document.tile().Pixel(11, 8), 0x22AA55u);

    WriteBmp(library.File("Torso/01.bmp"), MakeImage(10, 6, 0x5522AA));
    ASSERT_TRUE(testing::RunEventsUntil([&] { return document.tile().Pixel(11, 8) == 0x5522AAu; }));
    EXPECT_GE(strip.count(), 1);
    EXPECT_EQ(strip.first().at(0).value<Part>(), Part::Torso);
    EXPECT_EQ(document.undoStack()->count(), 1);
}

} // namespace
} // namespace varnhold
