#include "WindowFixture.h"

#include <QPushButton>
#include <QUndoStack>

#include <functional>

namespace varnhold {
namespace {

using testing::Button;
using testing::LibraryFolderFixture;
using testing::RunningWindow;
using testing::SelectedRow;
using testing::SelectedRowText;
using testing::SelectRow;

// The list shows the editor's selected part at the row the part is drawn at, after a click, the
// order buttons, undo and redo, an open, and the editor's own choice; and a click on the list is
// the editor's selection. The list starts in the default order: Cloak, Robe, Torso, Legs, ...,
// Item right, Head.
TEST(DrawOrderSelection, TheListShowsTheDocumentsSelectedPart)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    window->show();
    Document& document = window->document();
    const QString hero = folder.File(QStringLiteral("hero.varnhold"));
    const struct {
        const char* what;
        std::function<void()> step;
        std::optional<Part> selected;
        int row;
        const char* rowText;
    } steps[] = {
        {"a click on Legs", [&] { SelectRow(*window, QStringLiteral("Legs")); }, Part::Legs, 3, "Legs"},
        {"moved back twice", [&] {
             Button(*window, "moveBackButton")->click();
             Button(*window, "moveBackButton")->click();
         },
         Part::Legs, 1, "Legs"},
        {"one move undone", [&] { document.character().undoStack()->undo(); }, Part::Legs, 2, "Legs"},
        {"redone", [&] { document.character().undoStack()->redo(); }, Part::Legs, 1, "Legs"},
        {"a click on Head", [&] { SelectRow(*window, QStringLiteral("Head")); }, Part::Head, 10, "Head"},
        {"saved, Legs chosen directly, a blank character", [&] {
             document.character().save(hero);
             document.character().selectPart(Part::Legs);
             document.character().newComposition();
         },
         Part::Legs, 3, "Legs"},
        {"the saved character opened", [&] { document.character().open(hero); }, Part::Legs, 1, "Legs"},
        {"nothing selected", [&] { document.character().selectPart(std::nullopt); }, std::nullopt, -1, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.step();
        EXPECT_EQ(document.character().selectedPart(), step.selected);
        EXPECT_EQ(SelectedRow(*window), step.row);
        EXPECT_EQ(SelectedRowText(*window), QLatin1String(step.rowText));
    }
}

} // namespace
} // namespace varnhold
