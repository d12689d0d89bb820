/*
 * Drives a Document through palette choices for a part and for a character-wide ramp, and checks
 * the colours of the composed tile, the composition and the undo stack after them. The fixture
 * writes a small library to a temporary folder before a test body opens its Document on it.
 * Choices arrive by name, by stepping from the selected part, from a composition file or at
 * random. Throughout, an empty palette name means "as drawn", names match whatever their letter
 * case, and a choice that changes nothing must leave the undo stack alone.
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
    DocumentPalettes()
    {
        testing::EventLoopApplication();
        // The folders come first, since the pictures and palettes below are written into them.
        for (Part part : AllParts)
            library.MakeFolder(PartName(part));
        // The top row is iron and the bottom row skin, so a single picture shows the head's
        // palette and the skin ramp at once, each changing its own row.
        WriteBmp(library.File("Head/01.bmp"), MakeImage(4, 2, Iron, [](int, int y) { return y == 0 ? Iron : Skin; }));
        WriteBmp(library.File("Torso/01.bmp"), MakeImage(4, 2, 0x22AA55));
        library.MakeFolder("Head/Palettes");
        // Base.gpl holds the colour as drawn, and the files beside it hold what replaces it:
        // choosing "Gold" turns Iron into Gold. Base itself is not among the choices.
        WriteBytes(library.File("Head/Palettes/Base.gpl"), GimpPaletteOf({Iron}));
        WriteBytes(library.File("Head/Palettes/Gold.gpl"), GimpPaletteOf({Gold}));
        WriteBytes(library.File("Head/Palettes/Rust.gpl"), GimpPaletteOf({Rust}));
        library.MakeFolder("Palettes/Skin");
        WriteBytes(library.File("Palettes/Skin/Base.gpl"), GimpPaletteOf({Skin}));
        WriteBytes(library.File("Palettes/Skin/Dark.gpl"), GimpPaletteOf({DarkSkin}));
    }

    // The library and the composition files are kept in separate folders, so a saved composition
    // never lies among the library's own files.
    TempFolder library;
    TempFolder files;
};

// The colours the tile shows, white left out.
std::set<Rgb> TileColours(const Document& document)
{
    // The mask drops the top byte of a pixel, so colours compare by red, green and blue alone.
    std::set<Rgb> colours;
    const Image& tile = document.tile();
    for (int y = 0; y < tile.Height(); ++y)
        for (int x = 0; x < tile.Width(); ++x)
            if ((tile.Pixel(x, y) & 0xFFFFFF) != KeyColour)
                colours.insert(tile.Pixel(x, y) & 0xFFFFFF);
    return colours;
}

TEST_F(DocumentPalettes, EachChoiceIsOneNamedStepAndAChoiceThatChangesNothingIsNone)
{
    Document document(library.Path());
    ASSERT_TRUE(document.startupProblems().empty());
    // This pick is the first undo step, which is why the first palette choice below brings the
    // count to 2.
    document.pickVariant(Part::Head, 1);
    // With no part selected here, the check after the loop proves that choosing a palette selected
    // the head.
    document.selectPart(std::nullopt);

    const struct {
        const char* what;
        std::function<void(Document&)> act;
        // Undone steps still count until a new one is pushed, so this stays at 5 through the undo
        // and redo rows while undoText moves.
        int steps; // on the undo stack afterwards
        QString undoText;
        std::set<Rgb> tile;
    } rows[] = {
        {"gold for the head", [](Document& d) { d.choosePalette(Part::Head, "Gold"); }, 2, "Palette Gold for Head",
         {Gold, Skin}},
        {"gold again", [](Document& d) { d.choosePalette(Part::Head, "Gold"); }, 2, "Palette Gold for Head", {Gold, Skin}},
        {"gold in other letters", [](Document& d) { d.choosePalette(Part::Head, "GOLD"); }, 2, "Palette Gold for Head",
         {Gold, Skin}},
        {"the dark skin", [](Document& d) { d.chooseRampPalette("Skin", "Dark"); }, 3, "Skin ramp Dark", {Gold, DarkSkin}},
        {"the dark skin again", [](Document& d) { d.chooseRampPalette("skin", "dark"); }, 3, "Skin ramp Dark",
         {Gold, DarkSkin}},
        {"the head as drawn", [](Document& d) { d.choosePalette(Part::Head, ""); }, 4, "Head as drawn", {Iron, DarkSkin}},
        {"the skin as drawn", [](Document& d) { d.chooseRampPalette("Skin", ""); }, 5, "Skin ramp as drawn", {Iron, Skin}},
        {"undo", [](Document& d) { d.undoStack()->undo(); }, 5, "Head as drawn", {Iron, DarkSkin}},
        {"undo again", [](Document& d) { d.undoStack()->undo(); }, 5, "Skin ramp Dark", {Gold, DarkSkin}},
        {"redo", [](Document& d) { d.undoStack()->redo(); }, 5, "Head as drawn", {Iron, DarkSkin}},
    };
    // The rows share one document and build on each other, so their order matters: "gold again"
    // tests a repeat because gold was chosen just before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.act(document);
        EXPECT_EQ(document.undoStack()->count(), row.steps);
        EXPECT_EQ(document.undoStack()->undoText(), row.undoText);
        EXPECT_EQ(TileColours(document), row.tile);
    }
    // Choosing a part's palette selects the part, as picking its variant does.
    EXPECT_EQ(document.selectedPart(), Part::Head);
}

TEST_F(DocumentPalettes, TheSelectedPartStepsThroughItsPalettesAsDrawnFirstAndStopsAtBothEnds)
{
    Document document(library.Path());
    document.pickVariant(Part::Head, 1);
    // The order is as drawn, Gold, Rust. Each row starts where the one before ended, and picking
    // the variant has already selected the head.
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
        // Asked before the command runs, since running it may change the answer. A command that
        // cannot act is applied all the same, to show that it leaves the palette and the undo text
        // as they were.
        EXPECT_EQ(document.canApplyToSelectedPart(row.command), row.canAct);
        document.applyToSelectedPart(row.command);
        EXPECT_EQ(document.composition().Parts[Part::Head].Palette, row.palette);
        EXPECT_EQ(document.undoStack()->undoText(), row.undoText);
    }

    // A part without palettes, and no part at all, has none to step to.
    for (const std::optional<Part> part : {std::optional<Part>(Part::Torso), std::optional<Part>()}) {
        document.selectPart(part);
        EXPECT_FALSE(document.canApplyToSelectedPart(PartCommand::NextPalette));
        EXPECT_FALSE(document.canApplyToSelectedPart(PartCommand::PreviousPalette));
    }
}

TEST_F(DocumentPalettes, AFileNamingPalettesInOtherLettersStepsOnFromThemAndKeepsOneChoiceARamp)
{
    const QString path = files.File("k.varnhold");
    // The library has "Gold", "Skin" and "Dark"; the file spells each in other letters.
    WriteBytes(path, R"({"format": "varnhold-composition", "version": 1,
                         "parts": {"Head": {"variant": "01.bmp", "palette": "gold"}}, "ramps": {"skin": "DARK"}})");
    Document document(library.Path());
    document.open(path);
    EXPECT_EQ(TileColours(document), (std::set<Rgb>{Gold, DarkSkin}));

    document.choosePalette(Part::Head, "Gold");
    document.chooseRampPalette("Skin", "Dark");
    EXPECT_EQ(document.undoStack()->count(), 0) << "the same palettes are no step";

    // "gold" has to be found as Gold in the list for the next step to land on Rust.
    document.applyToSelectedPart(PartCommand::NextPalette);
    EXPECT_EQ(document.composition().Parts[Part::Head].Palette, "Rust");
    // Going back to as drawn removes the ramp's entry, although it was stored under "skin" and is
    // named "Skin" here.
    document.chooseRampPalette("Skin", "");
    EXPECT_TRUE(document.composition().Ramps.empty());
    // The undo restores the entry and leaves a step to redo. Pushing any new step would discard
    // that redo, so canRedo shows whether the equal choice below was pushed.
    document.undoStack()->undo();
    document.chooseRampPalette("Skin", "Dark");
    EXPECT_TRUE(document.undoStack()->canRedo()) << "no step taken, so the redo is kept";
    // The file's own spelling survives, and no second entry "Skin" appears beside "skin".
    EXPECT_EQ(document.composition().Ramps, (std::map<QString, QString>{{"skin", "DARK"}}));
}

TEST_F(DocumentPalettes, ARandomCharacterChoosesPalettesToo)
{
    Document document(library.Path());
    std::set<QString> headPalettes;
    std::set<QString> skins;
    // Three choices for the head and two for the skin, each as likely: a hundred characters bring
    // every one of them but for a chance of less than one in 10^17.
    for (int character = 0; character < 100; ++character) {
        const Composition before = document.composition();
        document.makeRandomCharacter();
        headPalettes.insert(document.composition().Parts[Part::Head].Palette);
        skins.insert(ChosenRampPalette(document.composition(), "Skin"));
        // A random character may equal the one before it, and then there is no change to undo.
        // Otherwise the variant and palettes must go back together in a single undo; the redo then
        // restores the new character for the next round.
        if (document.composition() != before) {
            EXPECT_EQ(document.undoStack()->undoText(), "Random character");
            document.undoStack()->undo();
            EXPECT_EQ(document.composition(), before);
            document.undoStack()->redo();
        }
    }
    // A given head palette is missed a hundred times with a chance of (2/3)^100, about 2.5 ×
    // 10^-18, so missing any of the three stays below 10^-17.
    EXPECT_EQ(headPalettes, (std::set<QString>{"", "Gold", "Rust"}));
    EXPECT_EQ(skins, (std::set<QString>{"", "Dark"}));
}

} // namespace
} // namespace varnhold
