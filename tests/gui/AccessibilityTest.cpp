/*
 * Checks that the main window can be used through Qt's accessibility interfaces and from the
 * keyboard. The fixture writes a small library to disk and each test opens a window on it. The
 * first test flattens the shown accessible tree into a list of nodes, looks controls up in it by
 * name and presses cells through their action interface. What a press or key did is then read from
 * the document's composition.
 */
#include "WindowFixture.h"

#include "support/PaletteFiles.h"
#include "window/PaletteChooser.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QKeyEvent>

namespace varnhold {
namespace {

using testing::GimpPaletteOf;
using testing::Gold;
using testing::Iron;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::RunningWindow;
using testing::WriteBytes;

// Role and name are copies from the time of the walk, while Interface is a live pointer that
// nothing here frees, so state read through it is current.
struct Node {
    QAccessible::Role Role;
    QString Name;
    QAccessibleInterface* Interface;
};

// Every node of the window's accessible tree that is shown, as a screen reader walks it.
void Walk(QAccessibleInterface* node, std::vector<Node>& nodes)
{
    // An invisible node drops its whole subtree, so the window must be shown before the walk or
    // the list comes out empty.
    if (!node || node->state().invisible)
        return;
    // A parent goes in before its children, which settles what Named returns when two nodes share
    // a name: the outer or earlier one.
    nodes.push_back({node->role(), node->text(QAccessible::Name), node});
    for (int index = 0; index < node->childCount(); ++index)
        Walk(node->child(index), nodes);
}

std::vector<Node> TreeOf(QWidget* window)
{
    std::vector<Node> nodes;
    Walk(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// The result points into nodes, so the list must be kept in a variable for as long as the pointer
// is used; null means no shown node has that name.
const Node* Named(const std::vector<Node>& nodes, const QString& name)
{
    for (const Node& node : nodes)
        if (node.Name == name)
            return &node;
    return nullptr;
}

// Asks the live interface, not the list from the walk, so invisible children would be counted here
// too.
std::vector<QString> ChildNames(const Node& node)
{
    std::vector<QString> names;
    for (int index = 0; index < node.Interface->childCount(); ++index)
        names.push_back(node.Interface->child(index)->text(QAccessible::Name));
    return names;
}

class Accessibility : public ::testing::Test {
protected:
    // The files must be in place before a test opens its window on the folder. The two head
    // pictures are read back below as 01.bmp and 02.bmp.
    Accessibility()
    {
        folder.AddVariants(Part::Head, {MakeImage(4, 6, 0x884422), MakeImage(4, 6, 0x224488)});
        folder.AddVariants(Part::Torso, {MakeImage(10, 6, 0x22AA55)});
        QDir(folder.Path()).mkpath("Head/Palettes");
        // Base.gpl does not become an entry of its own: the palette list is expected to read "As
        // drawn" and "Gold".
        WriteBytes(folder.File("Head/Palettes/Base.gpl"), GimpPaletteOf({Iron}));
        WriteBytes(folder.File("Head/Palettes/Gold.gpl"), GimpPaletteOf({Gold}));
    }
    LibraryFolderFixture folder;
};

TEST_F(Accessibility, EveryControlIsNamedAndThePickersReadAsListsOfTheirFiles)
{
    RunningWindow window(folder.Path());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Window.get()));
    const std::vector<Node> tree = TreeOf(window.Window.get());

    // Nothing a screen reader stops at goes unnamed.
    for (const Node& node : tree) {
        const bool control = node.Role == QAccessible::PushButton || node.Role == QAccessible::List
                             || node.Role == QAccessible::ListItem || node.Role == QAccessible::Graphic
                             || node.Role == QAccessible::CheckBox || node.Role == QAccessible::ComboBox;
        if (control) {
            EXPECT_FALSE(node.Name.trimmed().isEmpty()) << "a control of role " << node.Role << " has no name";
        }
    }
    // The nudge pad in words, not arrows.
    for (const char* name : {"Nudge up", "Nudge right", "Nudge down", "Nudge left"}) {
        const Node* button = Named(tree, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->Role, QAccessible::PushButton);
    }
    // The views by what they show.
    for (const char* name : {"The character, magnified", "The character at 1×, on the background",
                             "The character at 2×, on the background"}) {
        const Node* view = Named(tree, name);
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->Role, QAccessible::Graphic);
    }

    const Node* heads = Named(tree, "Variants of Head");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->Role, QAccessible::List);
    EXPECT_EQ(ChildNames(*heads), (std::vector<QString>{"Head: none", "Head: 01.bmp", "Head: 02.bmp"}));
    EXPECT_TRUE(heads->Interface->child(0)->state().selected);
    // Pressed as a screen reader presses it, a cell is picked, and read as the one selected.
    heads->Interface->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "02.bmp");
    EXPECT_TRUE(heads->Interface->child(2)->state().selected);
    EXPECT_FALSE(heads->Interface->child(0)->state().selected);

    // The first tree is a snapshot from before the pick, so nodes shown since then can only be
    // found by walking again.
    const std::vector<Node> picked = TreeOf(window.Window.get());
    const Node* palettes = Named(picked, "Palettes of Head");
    ASSERT_NE(palettes, nullptr);
    EXPECT_EQ(palettes->Role, QAccessible::List);
    EXPECT_EQ(ChildNames(*palettes), (std::vector<QString>{"As drawn", "Gold"}));
    palettes->Interface->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "Gold");
    EXPECT_TRUE(palettes->Interface->child(1)->state().selected);
}

TEST_F(Accessibility, APaletteIsChosenFromTheKeyboard)
{
    RunningWindow window(folder.Path());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Window.get()));
    testing::PickVariant(*window.Window, Part::Head, 1);
    PaletteChooser* chooser = window->paletteChooser(Part::Head);
    ASSERT_NE(chooser, nullptr);
    // keyClick hands the key to the chooser directly, so the focus policy is checked by itself:
    // StrongFocus lets both Tab and a click reach it.
    EXPECT_EQ(chooser->focusPolicy(), Qt::StrongFocus);
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Right);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "Gold");
    QTest::keyClick(chooser, Qt::Key_Right); // past the last: stays
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "Gold");
    // Had the second Right moved an inner position past the end, one Left would only come back to
    // Gold.
    QTest::keyClick(chooser, Qt::Key_Left);
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "");
}

} // namespace
} // namespace varnhold
