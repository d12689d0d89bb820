/*
 * Checks palettes from the library folder to the screen: which choosers are offered, how clicks,
 * keys, menus, undo, opened files and random characters change the choice, and what happens when
 * palette files are added, deleted or faulty. A part's own palettes recolour that part alone,
 * while a ramp recolours its colours in the parts that use them. The tests act on a running
 * window, then compare three things that must agree: the names in the composition, the names the
 * choosers show, and the colours found in grabbed images of the views and pickers. Tests that
 * change files under a running window wait for the reload before they look.
 */
#include "WindowFixture.h"

#include "compose/Commands.h"
#include "support/PaletteFiles.h"
#include "window/PaletteChooser.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <functional>
#include <set>

namespace varnhold {
namespace {

using testing::Control;
using testing::Grab;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PickVariant;
using testing::RunningWindow;
using testing::SelectRow;
using testing::WindowSetup;
using testing::WriteBytes;

using testing::DarkSkin;
using testing::GimpPaletteOf;
using testing::Gold;
using testing::Iron;
using testing::Rust;
using testing::Skin;

// A helmet drawn in iron over a face in skin colour; the head offers "Gold" and "Rust", the
// character a skin ramp offering "Dark". The torso, in skin colour too, has no palettes of its own.
struct PaletteLibrary {
    PaletteLibrary()
    {
        // The 4 × 4 head has iron in rows 0 and 1 and skin in rows 2 and 3, so one picture shows
        // whether the head's palette and the skin ramp each change only their own colour.
        folder.AddVariants(Part::Head, {MakeImage(4, 4, Iron, [](int, int y) { return y < 2 ? Iron : Skin; })});
        folder.AddVariants(Part::Torso, {MakeImage(6, 4, Skin)});
        QDir(folder.Path()).mkpath("Head/Palettes");
        QDir(folder.Path()).mkpath("Palettes/Skin");
        // Base.gpl lists the colours as drawn and its neighbours list what replaces them, entry by
        // entry: choosing Gold turns Iron into Gold. The ramp folder below works the same way,
        // with Skin becoming DarkSkin.
        WriteBytes(folder.File("Head/Palettes/Base.gpl"), GimpPaletteOf({Iron}));
        WriteBytes(folder.File("Head/Palettes/Gold.gpl"), GimpPaletteOf({Gold}));
        WriteBytes(folder.File("Head/Palettes/Rust.gpl"), GimpPaletteOf({Rust}));
        WriteBytes(folder.File("Palettes/Skin/Base.gpl"), GimpPaletteOf({Skin}));
        WriteBytes(folder.File("Palettes/Skin/Dark.gpl"), GimpPaletteOf({DarkSkin}));
    }
    LibraryFolderFixture folder;
};

// The mask drops the alpha byte, so that pixels compare equal to plain Rgb constants.
std::set<Rgb> ColoursShown(QWidget* widget)
{
    const QImage image = Grab(widget);
    std::set<Rgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

// Which of the colours each place shows: the tile's three views and the part's picker.
std::vector<std::set<Rgb>> WhereShown(const MainWindow& window, Part part, const std::set<Rgb>& colours)
{
    std::vector<std::set<Rgb>> shown;
    // The order is relied on by the tests: indexes 0 to 2 are the views, index 3 is the part's
    // picker.
    for (QWidget* place : {Control(window, "previewView"), Control(window, "sceneView"), Control(window, "sceneView2x"),
                           static_cast<QWidget*>(window.picker(part))}) {
        std::set<Rgb> found;
        const std::set<Rgb> all = ColoursShown(place);
        // Only the colours asked about are kept, so backgrounds, frames and text in the grabbed
        // image do not disturb the comparison.
        for (Rgb colour : colours)
            if (all.count(colour))
                found.insert(colour);
        shown.push_back(found);
    }
    return shown;
}

// Entry 0 is "as drawn"; the palettes follow from 1, so with the library above entry 1 of the head
// is Gold and entry 2 is Rust.
void ClickEntry(PaletteChooser* chooser, int index)
{
    QTest::mouseClick(chooser, Qt::LeftButton, Qt::NoModifier, chooser->entryRect(index).center());
}

QMenu* PartMenu(const MainWindow& window)
{
    // The text is compared with its mnemonic, so "&Part" has to match to the character. PartEntry
    // uses the result unchecked and relies on the menu being there.
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == "&Part")
            return action->menu();
    return nullptr;
}

QAction* PartEntry(const MainWindow& window, const char* text)
{
    for (QAction* action : PartMenu(window)->actions())
        if (action->text() == QLatin1String(text))
            return action;
    // The failure is recorded with the text looked for, since callers go on to use the pointer.
    ADD_FAILURE() << "no " << text;
    return nullptr;
}

// A menu's entries as it shows them when it opens, a check mark as "*" before a name.
QStringList OpenedEntries(QMenu* menu)
{
    // popup() emits aboutToShow and returns at once, so entries made or checked at that moment are
    // there to be read; exec() would block until the menu was closed.
    menu->popup(QPoint(0, 0));
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isChecked() ? QStringLiteral("*") : QString()) + action->text();
    menu->close();
    return entries;
}

TEST(Palettes, ChoosersStandBesideThePickersThatHavePalettesAndTheRampsAboveThem)
{
    PaletteLibrary library;
    RunningWindow window(library.folder.Path());
    for (Part part : AllParts) {
        SCOPED_TRACE(PartName(part).toStdString());
        PaletteChooser* chooser = window->paletteChooser(part);
        // Every part has a chooser, hidden where there is nothing to choose. Ramps differ:
        // rampChooser returns null for a ramp the library does not have, as for "Hair" below.
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->isVisible(), part == Part::Head);
    }
    PaletteChooser* head = window->paletteChooser(Part::Head);
    // In the line above the picker, right of the part's name.
    const QRect panel = window->pickerPanel(Part::Head)->geometry();
    // These rectangles are compared directly, which only means something while chooser, panel and
    // name share a parent. The ramp chooser further down is compared through positions mapped to
    // the window instead.
    const QRect name = Control<QLabel>(*window, "partName Head")->geometry();
    EXPECT_LE(head->geometry().bottom(), panel.top());
    EXPECT_EQ(head->geometry().top(), name.top());
    EXPECT_GT(head->geometry().left(), name.right());
    EXPECT_EQ(head->chosen(), "");

    // The folder is called "Skin": ramps are found whatever the case of the name.
    PaletteChooser* skin = window->rampChooser("skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->isVisible());
    EXPECT_LT(skin->mapTo(window.Window.get(), QPoint(0, 0)).y(), head->mapTo(window.Window.get(), QPoint(0, 0)).y());
    EXPECT_EQ(window->rampChooser("Hair"), nullptr);
    EXPECT_TRUE(window.Reports.empty());

    // A library without palettes shows none of it, and its pickers stand where they always stood.
    LibraryFolderFixture plain;
    RunningWindow without(plain.Path());
    EXPECT_FALSE(Control(*without, "rampsSection")->isVisible());
    for (Part part : AllParts)
        EXPECT_FALSE(without->paletteChooser(part)->isVisible());
    // A fixed position, so that an empty ramp section which still took up room would be caught.
    EXPECT_EQ(without->pickerPanel(Part::Head)->y(), 16);
}

TEST(Palettes, AClickRecoloursTheTileEveryViewAndThePickerAndUndoTakesItBack)
{
    PaletteLibrary library;
    RunningWindow window(library.folder.Path());
    PickVariant(*window, Part::Head, 1);
    // The torso is picked too, because it has the skin colour without palettes of its own: the
    // ramp must reach it and the head's palette must not.
    PickVariant(*window, Part::Torso, 1);
    const std::set<Rgb> colours{Iron, Gold, Rust, Skin, DarkSkin};
    using Shown = std::vector<std::set<Rgb>>;
    // The parentheses make four copies of the one set, one for each place WhereShown looks at;
    // braces would read the 4 as an element.
    EXPECT_EQ(WhereShown(*window, Part::Head, colours), Shown(4, {Iron, Skin}));

    PaletteChooser* head = window->paletteChooser(Part::Head);
    PaletteChooser* skin = window->rampChooser("Skin");
    // The steps build on each other and cannot be reordered. Going back to "as drawn" is a change
    // like the others, so three clicks need three undos: the first brings Gold back, the second
    // drops Dark, the third drops Gold.
    const struct {
        const char* what;
        std::function<void()> act;
        QString headChosen, skinChosen;
        std::set<Rgb> head, torso; // on the tile and in the views, and in each part's picker
    } steps[] = {
        {"gold clicked", [&] { ClickEntry(head, 1); }, "Gold", "", {Gold, Skin}, {Skin}},
        {"dark skin clicked", [&] { ClickEntry(skin, 1); }, "Gold", "Dark", {Gold, DarkSkin}, {DarkSkin}},
        {"as drawn clicked", [&] { ClickEntry(head, 0); }, "", "Dark", {Iron, DarkSkin}, {DarkSkin}},
        {"undone", [&] { window->document().character().undoStack()->undo(); }, "Gold", "Dark", {Gold, DarkSkin}, {DarkSkin}},
        {"undone twice", [&] { window->document().character().undoStack()->undo(); }, "Gold", "", {Gold, Skin}, {Skin}},
        {"undone thrice", [&] { window->document().character().undoStack()->undo(); }, "", "", {Iron, Skin}, {Skin}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Lets pending events run, so that the grabs below are taken after the views have heard of
        // the change.
        QCoreApplication::processEvents();
        EXPECT_EQ(head->chosen(), step.headChosen);
        EXPECT_EQ(skin->chosen(), step.skinChosen);
        // The tile shows both parts, so its colours are the two sets joined: after the dark skin
        // click {Gold, DarkSkin} and {DarkSkin} give {Gold, DarkSkin}.
        std::set<Rgb> tile = step.head;
        tile.insert(step.torso.begin(), step.torso.end());
        const Shown shown = WhereShown(*window, Part::Head, colours);
        for (int view = 0; view < 3; ++view)
            EXPECT_EQ(shown[std::size_t(view)], tile) << "view " << view;
        EXPECT_EQ(shown[3], step.head) << "the head's picker";
        // Here only the picker at index 3 is of interest, since the views are the same for either
        // part.
        EXPECT_EQ(WhereShown(*window, Part::Torso, colours)[3], step.torso) << "the torso's picker";
    }
}

TEST(Palettes, KeysAndMenusStepAndChooseAndAreEnabledOnlyWhenTheyCanAct)
{
    PaletteLibrary library;
    RunningWindow window(library.folder.Path());
    // The keys below are shortcuts, which need the window to be active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
    QAction* previous = PartEntry(*window, "Pr&evious palette");
    QAction* next = PartEntry(*window, "Ne&xt palette");
    QAction* palette = PartEntry(*window, "P&alette");
    QAction* ramps = PartEntry(*window, "Ramp&s");

    // The order is previous, next, palette, ramps, and the expected lists below follow it.
    const auto enabled = [&] {
        return std::vector<bool>{previous->isEnabled(), next->isEnabled(), palette->isEnabled(), ramps->isEnabled()};
    };
    // Ramps belong to the character and not to a part, so their menu is enabled without a
    // selection. The other three need a selected part that has palettes.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true})) << "no part selected";
    SelectRow(*window, "Torso");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, true})) << "a part without palettes";
    SelectRow(*window, "Head");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, true})) << "the head, as drawn";

    // The choices run from as drawn through Gold to Rust and do not wrap round. Next is disabled
    // at Rust and previous at as drawn, and a key pressed at the end leaves everything as it was.
    // Each step starts where the one before it stopped.
    const struct {
        const char* what;
        std::function<void()> act;
        QString chosen;
        std::vector<bool> enabled;
    } steps[] = {
        {"Shift+Page Down", [&] { QTest::keyClick(window.Window.get(), Qt::Key_PageDown, Qt::ShiftModifier); }, "Gold",
         {true, true, true, true}},
        {"Shift+Page Down again", [&] { QTest::keyClick(window.Window.get(), Qt::Key_PageDown, Qt::ShiftModifier); },
         "Rust", {true, false, true, true}},
        {"Shift+Page Down at the end", [&] { QTest::keyClick(window.Window.get(), Qt::Key_PageDown, Qt::ShiftModifier); },
         "Rust", {true, false, true, true}},
        {"Shift+Page Up", [&] { QTest::keyClick(window.Window.get(), Qt::Key_PageUp, Qt::ShiftModifier); }, "Gold",
         {true, true, true, true}},
        {"Previous palette", [&] { previous->trigger(); }, "", {false, true, true, true}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, step.chosen);
        EXPECT_EQ(window->paletteChooser(Part::Head)->chosen(), step.chosen);
        EXPECT_EQ(enabled(), step.enabled);
    }
    // The variant keys keep their meaning.
    QTest::keyClick(window.Window.get(), Qt::Key_PageDown);
    // Page Down without Shift steps the variant, from none to the first, and must leave the
    // palette alone.
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Variant, "01.bmp");
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "");

    // The submenus list the choices, the chosen one checked, and choose as the choosers do.
    QMenu* paletteMenu = palette->menu();
    EXPECT_EQ(OpenedEntries(paletteMenu), (QStringList{"*As drawn", "Gold", "Rust"}));
    // Index 2 is Rust, after as drawn and Gold. The menu has been opened just above, so its
    // entries are up to date.
    paletteMenu->actions().at(2)->trigger();
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "Rust");
    EXPECT_EQ(window->document().character().undoStack()->undoText(), "Palette Rust for Head");
    EXPECT_EQ(OpenedEntries(paletteMenu), (QStringList{"As drawn", "Gold", "*Rust"}));

    QMenu* rampsMenu = ramps->menu();
    EXPECT_EQ(OpenedEntries(rampsMenu), QStringList{"Skin"});
    // Each ramp is a submenu of its own; Skin is the only one in this library, so it is entry 0.
    QMenu* skinMenu = rampsMenu->actions().at(0)->menu();
    ASSERT_NE(skinMenu, nullptr);
    EXPECT_EQ(OpenedEntries(skinMenu), (QStringList{"*As drawn", "Dark"}));
    skinMenu->actions().at(1)->trigger();
    EXPECT_EQ(ChosenRampPalette(window->document().character().composition(), "Skin"), "Dark");
    EXPECT_EQ(window->rampChooser("Skin")->chosen(), "Dark");
    EXPECT_EQ(window->document().character().undoStack()->undoText(), "Skin ramp Dark");

    // Without ramps there is nothing to choose.
    LibraryFolderFixture plain;
    RunningWindow without(plain.Path());
    EXPECT_FALSE(PartEntry(*without, "Ramp&s")->isEnabled());
    EXPECT_FALSE(PartEntry(*without, "P&alette")->isEnabled());
}

TEST(Palettes, TheChoosersShowWhatTheCompositionSaysAfterOpenRandomAndReload)
{
    PaletteLibrary library;
    RunningWindow window(library.folder.Path(), WindowSetup{.QuietPeriod = std::chrono::milliseconds(50)});
    const QString path = library.folder.File("k.varnhold");
    // The names differ in case from the file "Rust.gpl" and the folder "Skin" on purpose: both
    // must still be found.
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1,
                         "parts": {"Head": {"variant": "01.bmp", "palette": "rust"}}, "ramps": {"SKIN": "Dark"}})");
    EXPECT_TRUE(window->document().character().open(path).IsEmpty());
    PaletteChooser* head = window->paletteChooser(Part::Head);
    // The chooser gives the name as the composition spells it and not as the file is called.
    EXPECT_EQ(head->chosen(), "rust");
    EXPECT_EQ(window->rampChooser("Skin")->chosen(), "Dark");
    // The colours prove that both names were matched to their files; the names alone would be
    // shown either way.
    EXPECT_EQ(WhereShown(*window, Part::Head, {Iron, Rust, Skin, DarkSkin})[3], (std::set<Rgb>{Rust, DarkSkin}));

    // A random character's palettes show as any other choice; a hundred bring the head's three.
    std::set<QString> shown;
    // If the three choices are equally likely, the chance that a hundred draws miss one of them is
    // about 3 × (2/3)^100, far below one in a billion.
    for (int character = 0; character < 100; ++character) {
        window->document().character().makeRandomCharacter();
        EXPECT_EQ(head->chosen(), window->document().character().composition().Parts[Part::Head].Palette);
        shown.insert(head->chosen());
    }
    EXPECT_EQ(shown, (std::set<QString>{"", "Gold", "Rust"}));
    window->document().character().undoStack()->undo();
    EXPECT_EQ(head->chosen(), window->document().character().composition().Parts[Part::Head].Palette);

    // A palette deleted draws the part as drawn and is no longer offered, but stays chosen by name
    // until its file is back; one added is offered.
    window->document().character().choosePalette(Part::Head, "Rust");
    QFile::remove(library.folder.File("Head/Palettes/Rust.gpl"));
    WriteBytes(library.folder.File("Head/Palettes/Bronze.gpl"), GimpPaletteOf({0xB0763E}));
    // Held by reference, so that the wait below reads the library's present palettes; a copy would
    // go on listing Rust.
    const PaletteSet& offered = window->document().library().palettes().Parts[Part::Head];
    // Both changes are waited for, as a reload may see the one before the other. The 30 seconds
    // are only a limit: the wait ends as soon as the condition holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !offered.Find("Rust") && offered.Find("Bronze"); }, 30000));
    EXPECT_EQ(head->chosen(), "Rust");
    EXPECT_EQ(window->document().character().composition().Parts[Part::Head].Palette, "Rust");
    // The name stays Rust while the picker is back to iron, so the name chosen and the colours
    // drawn have to be looked at separately.
    EXPECT_EQ(WhereShown(*window, Part::Head, {Iron, Rust})[3], std::set<Rgb>{Iron});
}

// Every kind of palette that cannot be used: reported at start-up, marked under its picker after
// it, never offered, never in a box; the rest of the library works.
TEST(Palettes, APaletteThatCannotBeUsedIsNamedWithItsFaultAndNotOffered)
{
    const struct {
        const char* what;
        const char* file; // in Head/Palettes
        // The long case is 100,000 lines of 6 bytes after a first line of 13, which makes 600,013
        // bytes against a limit of 262,144.
        QByteArray bytes;
        // Only a part of the message, looked for in the report or the tooltip; the full path is
        // checked separately.
        const char* fault;
        // A faulty Bad.gpl costs only itself, so Gold remains. A faulty base costs all the head's
        // palettes, because the others are read against it, and the list is empty.
        QStringList offered; // besides as drawn
    } cases[] = {
        {"not a GIMP palette", "Bad.gpl", "hello", "Bad.gpl is not a palette Varnhold can use: it does not begin", {"Gold"}},
        {"a bad line", "Bad.gpl", "GIMP Palette\n1 2\n", "Bad.gpl is not a palette Varnhold can use: line 2", {"Gold"}},
        {"another length than the base", "Bad.gpl", GimpPaletteOf({Gold, Rust}),
         "Bad.gpl lists 2 colours where \"Base.gpl\" lists 1", {"Gold"}},
        {"100,000 lines", "Bad.gpl", "GIMP Palette\n" + QByteArray("1 2 3\n").repeated(100000),
         "Bad.gpl is not a palette Varnhold can use: it is larger than 256 KiB", {"Gold"}},
        {"a base listing a colour twice", "Base.gpl", GimpPaletteOf({Iron, Skin, Iron}), "Base.gpl lists the colour", {}},
    };
    // Each case runs twice, as the fault is told in different ways: in a report when the window
    // starts, by the mark under the picker when the file changes later.
    for (const bool atStart : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (atStart ? " at start-up" : " after start-up"));
            // A fresh library each time, since every run damages its files.
            PaletteLibrary library;
            // With Rust gone, Gold is the only good palette left, which keeps the expected lists
            // short.
            QFile::remove(library.folder.File("Head/Palettes/Rust.gpl"));
            const QString path = library.folder.File(QStringLiteral("Head/Palettes/") + QLatin1String(c.file));
            if (atStart)
                WriteBytes(path, c.bytes);
            RunningWindow window(library.folder.Path(), WindowSetup{.QuietPeriod = std::chrono::milliseconds(50)});
            QLabel* mark = window->problemMark(Part::Head);
            if (atStart) {
                ASSERT_EQ(window.ReportDetails.size(), 1u);
                EXPECT_TRUE(window.ReportDetails[0].contains(path)) << window.ReportDetails[0].toStdString();
                EXPECT_TRUE(window.ReportDetails[0].contains(QLatin1String(c.fault))) << window.ReportDetails[0].toStdString();
            } else {
                WriteBytes(path, c.bytes);
                // The mark is also the sign that the reload has happened; the checks below would
                // otherwise look at the old palettes.
                ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000));
                EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains(path)) << mark->toolTip().toStdString();
                EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains(QLatin1String(c.fault))) << mark->toolTip().toStdString();
                EXPECT_TRUE(window.Reports.empty());
            }
            QStringList offered;
            for (const Palette& palette : window->document().library().palettes().Parts[Part::Head].Palettes)
                offered << palette.Name;
            EXPECT_EQ(offered, c.offered);
            // Only the faulty base leaves nothing to offer, and then the chooser goes too.
            EXPECT_EQ(window->paletteChooser(Part::Head)->isVisible(), !c.offered.isEmpty());
            EXPECT_TRUE(window.Notices.empty());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            // The rest works: the ramp recolours the head.
            PickVariant(*window, Part::Head, 1);
            window->document().character().chooseRampPalette("Skin", "Dark");
            // Index 0 is the preview. Iron stays as drawn while skin turns dark, because the ramp
            // has a base of its own and does not depend on the head's palettes.
            EXPECT_EQ(WhereShown(*window, Part::Head, {Iron, DarkSkin})[0], (std::set<Rgb>{Iron, DarkSkin}));
        }
    }
}

TEST(Palettes, ARampThatCannotBeUsedIsMarkedAboveThePickers)
{
    PaletteLibrary library;
    RunningWindow window(library.folder.Path(), WindowSetup{.QuietPeriod = std::chrono::milliseconds(50)});
    // Ramps have a mark of their own, apart from the marks the parts have under their pickers.
    QLabel* mark = Control<QLabel>(*window, "rampProblemMark");
    EXPECT_FALSE(mark->isVisible());
    const QString bad = library.folder.File("Palettes/Skin/Pale.gpl");
    WriteBytes(bad, "GIMP Palette\n12 34\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return mark->isVisible(); }, 30000));
    EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains(bad + ": Pale.gpl is not a palette Varnhold can use: line 2"))
        << mark->toolTip().toStdString();
    EXPECT_TRUE(window.Notices.empty());
    EXPECT_TRUE(window.Reports.empty());

    // A ramp folder without a base: the ramp goes, the mark stays to say why.
    QFile::remove(library.folder.File("Palettes/Skin/Base.gpl"));
    // The ramp's chooser turning null shows that the reload is done. Pale.gpl is still there, but
    // without a base nothing in the folder can be used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->rampChooser("Skin") == nullptr; }, 30000));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(testing::ReadToolTip(mark->toolTip()).contains("has no \"Base.gpl\"")) << mark->toolTip().toStdString();
    // Skin was the only ramp, so the menu has nothing left to offer.
    EXPECT_FALSE(PartEntry(*window, "Ramp&s")->isEnabled());
}

} // namespace
} // namespace varnhold
