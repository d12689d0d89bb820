#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "document/DrawOrderModel.h"
#include "document/DrawOrderSelection.h"
#include "support/Fixtures.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;

// Every part folder, a head and legs in two of them.
struct SmallLibrary {
    SmallLibrary()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            folder.MakeFolder(PartName(part));
        WriteBmp(folder.File("Head/01.bmp"), MakeImage(4, 6, 0x884422));
        WriteBmp(folder.File("Legs/01.bmp"), MakeImage(6, 6, 0x224488));
    }

    TempFolder folder;
};

// The drawing-order list's selection over the editor of a small library, as the window makes it.
class DrawOrderSelectionFixture : public ::testing::Test {
protected:

    // The rows the list shows selected, as a view reads them.
    std::vector<int> ShownRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : selection.selectedIndexes())
            rows.push_back(index.row());
        return rows;
    }

    SmallLibrary library;
    TempFolder files;
    Document document{library.folder.Path()};
    DrawOrderModel model{document};
    DrawOrderSelection selection{document, &model};
};

// A click or a key on the list selects in the editor, and what the editor then holds is what
// the list shows. The list starts in the default order: Cloak, Robe, Torso, Legs, Arm left,
// Arm right, Cloak front left, Cloak front right, Item left, Item right, Head.
TEST_F(DrawOrderSelectionFixture, TheListAsksTheDocumentToSelect)
{
    const struct {
        const char* what;
        std::function<void()> ask;
        std::optional<Part> selected;
        std::vector<int> shown;
    } steps[] = {
        {"nothing yet", [] {}, std::nullopt, {}},
        {"a click on Legs", [&] { selection.select(model.index(3), QItemSelectionModel::ClearAndSelect); },
         Part::Legs, {3}},
        {"a key to Head", [&] { selection.setCurrentIndex(model.index(10), QItemSelectionModel::ClearAndSelect); },
         Part::Head, {10}},
        {"Control+click on Head", [&] { selection.select(model.index(10), QItemSelectionModel::Toggle); },
         std::nullopt, {}},
        {"a click on Torso", [&] { selection.select(model.index(2), QItemSelectionModel::Select); }, Part::Torso, {2}},
        {"Robe deselected", [&] { selection.select(model.index(1), QItemSelectionModel::Deselect); }, Part::Torso,
         {2}},
        {"Torso deselected", [&] { selection.select(model.index(2), QItemSelectionModel::Deselect); }, std::nullopt,
         {}},
        {"a click on Cloak", [&] { selection.select(model.index(0), QItemSelectionModel::ClearAndSelect); },
         Part::Cloak, {0}},
        {"the selection cleared", [&] { selection.clearSelection(); }, std::nullopt, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.ask();
        EXPECT_EQ(document.character().selectedPart(), step.selected);
        EXPECT_EQ(ShownRows(), step.shown);
    }
}

// The list shows the editor's selected part at the row it is drawn at, whatever moved it: the
// selection does not follow the row, and the part selected does not change with the order.
TEST_F(DrawOrderSelectionFixture, TheRowShownFollowsTheSelectedPartThroughMovesUndoAndOpen)
{
    const QString hero = files.File("hero.varnhold");
    const struct {
        const char* what;
        std::function<void()> step;
        std::optional<Part> selected;
        std::vector<int> shown;
        const char* shownName;
    } steps[] = {
        {"Legs selected directly", [&] { document.character().selectPart(Part::Legs); }, Part::Legs, {3}, "Legs"},
        {"Legs moved to the top", [&] { document.character().moveSelectedPartTo(0); }, Part::Legs, {0}, "Legs"},
        {"the move undone", [&] { document.character().undoStack()->undo(); }, Part::Legs, {3}, "Legs"},
        {"the move redone", [&] { document.character().undoStack()->redo(); }, Part::Legs, {0}, "Legs"},
        {"Head moved back, which selects it", [&] { document.character().applyToPart(Part::Head, PartCommand::MoveBack); },
         Part::Head, {9}, "Head"},
        {"saved, then a blank character", [&] {
             document.character().save(hero);
             document.character().newComposition();
         },
         Part::Head, {10}, "Head"},
        {"Legs selected, then the saved character opened", [&] {
             document.character().selectPart(Part::Legs);
             document.character().open(hero);
         },
         Part::Legs, {0}, "Legs"},
        {"nothing selected", [&] { document.character().selectPart(std::nullopt); }, std::nullopt, {}, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        EXPECT_EQ(document.character().selectedPart(), step.selected);
        ASSERT_EQ(ShownRows(), step.shown);
        if (!step.shown.empty()) {
            EXPECT_EQ(model.index(step.shown.front()).data().toString(), step.shownName);
        }
    }
}

} // namespace
} // namespace varnhold
