/*
 * Drives a Document over a small library on disk and follows palette choices, for a part or for a
 * ramp, into the composition, the tile and the undo stack. The fixture writes the images and
 * palettes first, and each test then constructs its own Document on that folder. Colours are
 * judged by the set TileColours gathers, steps by the stack's count and undo text. Names that
 * differ only in letter case must count as the same choice, whether they come from a call or from
 * an opened file.
 */
#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "document/Document.h"
#include "support/Fixtures.h"
#include "support/PaletteFiles.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

using testing::DarkSkin;
using testing::GimpPaletteOf;
using testing::Gold;
using testing::Iron;
using testing::Rust;
using testing::Skin;

// A helmet drawn in iron with a face in skin colour; the head offers "Gold" and "Rust", the
// character a skin ramp with "Dark". The torso has no palettes.
class DocumentPalettes : public ::testing::Test {
protected:
    // Runs before the test body, so the library is complete by the time a Document reads it. Each
    // part gets a folder, even those without images, and the first test asserts that such a
    // library opens without problems.
    DocumentPalettes()
    {
        testing::EventLoopApplication();
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
        // The upper row is iron and the lower one skin, so the two kinds of palette can be told
        // apart: the head's Gold turns {Iron, Skin} into {Gold, Skin}, and the skin ramp's Dark
        // then gives {Gold, DarkSkin}.
        WriteBmp(library.File("Head/01.bmp"), MakeImage(4, 2, Iron, [](int, int y) { return y == 0 ? Iron : Skin; }));
        WriteBmp(library.File("Torso/01.bmp"), MakeImage(4, 2, 0x22AA55));
        library.MakeFolder("Head/Palettes");
        // Base lists the colours as drawn, which the other palettes replace. It is not itself a
        // choice: the tests find only "", "Gold" and "Rust" for the head.
        WriteBytes(library.File("Head/Palettes/Base.gpl"), GimpPaletteOf({Iron}));
        WriteBytes(library.File("Head/Palettes/Gold.gpl"), GimpPaletteOf({Gold}));
        WriteBytes(library.File("Head/Palettes/Rust.gpl"), GimpPaletteOf({Rust}));
        library.MakeFolder("Palettes/Skin");
        WriteBytes(library.File("Palettes/Skin/Base.gpl"), GimpPaletteOf({Skin}));
        WriteBytes(library.File("Palettes/Skin/Dark.gpl"), GimpPaletteOf({DarkSkin}));
    }

    TempFolder library;
    // Holds composition files, kept apart so that they do not lie inside the library.
    TempFolder files;
};

// The colours the tile shows, white left out.
std::set<Rgb> TileColours(const Document& document)
{
    // The mask drops the top byte, so pixels compare equal to plain RGB constants. A set tells
    // which colours occur, not where or how often.
    std::set<Rgb> colours;
    const Image& tile = document.character().tile();
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x)
            if ((tile.Pixel(x, y) & 0xFFFFFF) != KeyColour)
                colours.insert(tile.Pixel(x, y) & 0xFFFFFF);
    return colours;
}

TEST_F(DocumentPalettes, EachChoiceIsOneNamedStepAndAChoiceThatChangesNothingIsNone)
{
    Document document(library.Path());
    ASSERT_TRUE(document.library().startupProblems().empty());
    // This pick is the first step on the stack, which is why the first palette choice brings the
    // count to 2.
    document.character().pickVariant(Part::Head, 1);
    // Clears the selection so that the check at the end proves that choosing a palette selects the
    // part.
    document.character().selectPart(std::nullopt);

    // The rows act on one document in turn, each starting from the state the row before left, so
    // they cannot be reordered. Undo leaves the count at 5 because QUndoStack also counts undone
    // commands until a new one replaces them; the undo text shows the position instead.
    const struct {
        const char* what;
        std::function<void(Document&)> act;
        int steps; // on the undo stack afterwards
        QString undoText;
        std::set<Rgb> tile;
    } rows[] = {
        {"gold for the head", [](Document& d) { d.character().choosePalette(Part::Head, "Gold"); }, 2, "Palette Gold for Head",
         {Gold, Skin}},
        {"gold again", [](Document& d) { d.character().choosePalette(Part::Head, "Gold"); }, 2, "Palette Gold for Head", {Gold, Skin}},
        {"gold in other letters", [](Document& d) { d.character().choosePalette(Part::Head, "GOLD"); }, 2, "Palette Gold for Head",
         {Gold, Skin}},
        {"the dark skin", [](Document& d) { d.character().chooseRampPalette("Skin", "Dark"); }, 3, "Skin ramp Dark", {Gold, DarkSkin}},
        {"the dark skin again", [](Document& d) { d.character().chooseRampPalette("skin", "dark"); }, 3, "Skin ramp Dark",
         {Gold, DarkSkin}},
        {"the head as drawn", [](Document& d) { d.character().choosePalette(Part::Head, ""); }, 4, "Head as drawn", {Iron, DarkSkin}},
        {"the skin as drawn", [](Document& d) { d.character().chooseRampPalette("Skin", ""); }, 5, "Skin ramp as drawn", {Iron, Skin}},
        {"undo", [](Document& d) { d.character().undoStack()->undo(); }, 5, "Head as drawn", {Iron, DarkSkin}},
        {"undo again", [](Document& d) { d.character().undoStack()->undo(); }, 5, "Skin ramp Dark", {Gold, DarkSkin}},
        {"redo", [](Document& d) { d.character().undoStack()->redo(); }, 5, "Head as drawn", {Iron, DarkSkin}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.act(document);
        EXPECT_EQ(document.character().undoStack()->count(), row.steps);
        EXPECT_EQ(document.character().undoStack()->undoText(), row.undoText);
        EXPECT_EQ(TileColours(document), row.tile);
    }
    // Choosing a part's palette selects the part, as picking its variant does.
    EXPECT_EQ(document.character().selectedPart(), Part::Head);
}

TEST_F(DocumentPalettes, TheSelectedPartStepsThroughItsPalettesAsDrawnFirstAndStopsAtBothEnds)
{
    Document document(library.Path());
    document.character().pickVariant(Part::Head, 1);
    // The palettes run as drawn, Gold, Rust. At either end the command cannot act, and applying it
    // anyway must change neither the palette nor the undo text.
    const struct {
        PartCommand command;
        bool canAct;
        QString palette; // after it
        QString undoText;
    } rows[] = {
        {PartCommand::PreviousPalette, false, "", "Pick Head"},
        {PartCommand::NextPalette, true, "Gold", "Palette Gold for Head"},
        {PartCommand::NextPalette, true, "Rust", "Palette Rust for Head"},
        {PartCommand::NextPalette, false, "Rust", "Palette Rust for Head"},
        {PartCommand::PreviousPalette, true, "Gold", "Palette Gold for Head"},
        {PartCommand::PreviousPalette, true, "", "Head as drawn"},
        {PartCommand::PreviousPalette, false, "", "Head as drawn"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.palette.toStdString() + (row.command == PartCommand::NextPalette ? " after next" : " after previous"));
        // Asked before the command is applied, since the answer depends on the palette chosen at
        // that moment.
        EXPECT_EQ(document.character().canApplyToSelectedPart(row.command), row.canAct);
        document.character().applyToSelectedPart(row.command);
        EXPECT_EQ(document.character().composition().Parts[Part::Head].Palette, row.palette);
        EXPECT_EQ(document.character().undoStack()->undoText(), row.undoText);
    }

    // A part without palettes, and no part at all, has none to step to.
    for (const std::optional<Part> part : {std::optional<Part>(Part::Torso), std::optional<Part>()}) {
        document.character().selectPart(part);
        EXPECT_FALSE(document.character().canApplyToSelectedPart(PartCommand::NextPalette));
        EXPECT_FALSE(document.character().canApplyToSelectedPart(PartCommand::PreviousPalette));
    }
}

TEST_F(DocumentPalettes, AFileNamingPalettesInOtherLettersStepsOnFromThemAndKeepsOneChoiceARamp)
{
    const QString path = files.File("k.varnhold");
    // The file says "gold", "skin" and "DARK" where the library has Gold, Skin and Dark.
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1,
                         "parts": {"Head": {"variant": "01.bmp", "palette": "gold"}}, "ramps": {"skin": "DARK"}})");
    Document document(library.Path());
    document.character().open(path);
    EXPECT_EQ(TileColours(document), (std::set<Rgb>{Gold, DarkSkin}));

    document.character().choosePalette(Part::Head, "Gold");
    document.character().chooseRampPalette("Skin", "Dark");
    EXPECT_EQ(document.character().undoStack()->count(), 0) << "the same palettes are no step";

    // Leads to Rust only if "gold" is recognised as the library's Gold, the choice just before it.
    document.character().applyToSelectedPart(PartCommand::NextPalette);
    EXPECT_EQ(document.character().composition().Parts[Part::Head].Palette, "Rust");
    // Clearing "Skin" must remove the entry stored as "skin"; a lookup by exact spelling would
    // leave it in the map.
    document.character().chooseRampPalette("Skin", "");
    EXPECT_TRUE(document.character().composition().Ramps.empty());
    document.character().undoStack()->undo();
    // The undo has brought back "skin": "DARK", so this is the same choice again. Pushing a
    // command would delete the undone one from the stack, and canRedo would turn false.
    document.character().chooseRampPalette("Skin", "Dark");
    EXPECT_TRUE(document.character().undoStack()->canRedo()) << "no step taken, so the redo is kept";
    // The spelling from the file stays, with no second entry under "Skin".
    EXPECT_EQ(document.character().composition().Ramps, (std::map<QString, QString>{{"skin", "DARK"}}));
}

TEST_F(DocumentPalettes, ARandomCharacterChoosesPalettesToo)
{
    Document document(library.Path());
    std::set<QString> headPalettes;
    std::set<QString> skins;
    // Three choices for the head and two for the skin, each as likely: a hundred characters bring
    // every one of them but for a chance of less than one in 10^17.
    for (int character = 0; character < 100; ++character) {
        const Composition before = document.character().composition();
        document.character().makeRandomCharacter();
        headPalettes.insert(document.character().composition().Parts[Part::Head].Palette);
        skins.insert(ChosenRampPalette(document.character().composition(), "Skin"));
        // Chance may give the same character twice in a row, and then there is no change whose
        // undo could be checked.
        if (document.character().composition() != before) {
            EXPECT_EQ(document.character().undoStack()->undoText(), "Random character");
            document.character().undoStack()->undo();
            EXPECT_EQ(document.character().composition(), before);
            // Brings the random character back, so the next round starts from it.
            document.character().undoStack()->redo();
        }
    }
    // The sets must match exactly, so a character given "Base" as its palette would fail here as
    // surely as a choice that never came up.
    EXPECT_EQ(headPalettes, (std::set<QString>{"", "Gold", "Rust"}));
    EXPECT_EQ(skins, (std::set<QString>{"", "Dark"}));
}

} // namespace
} // namespace varnhold
