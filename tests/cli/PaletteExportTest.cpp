/*
 * Runs the built program on a one-part library in a temporary folder and checks how palettes and
 * ramps are chosen, by pixels when a tile is written and by exit status and error text when it is
 * refused. Before each test the fixture writes the head, its palettes, a skin ramp and a
 * composition that picks Gold. Export then writes tile.png and Head reads it back, so a case must
 * export before it looks at pixels. Cases within one test share the folder, and with it whatever
 * an earlier case wrote.
 */
#include "Library.h"
#include "RunVarnhold.h"
#include "platform/core/PngFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::RunVarnhold;
using testing::WriteText;

// A head drawn red and blue, which its own palette Gold makes gold and white and the skin ramp's
// Dark makes brown (red only). Composed, the head's two pixels lie at (15, 0) and (16, 0).
class PaletteExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Work() is built on this path, which is empty when the folder could not be made, so the
        // writes below would aim at the root of the file system. A fatal failure here also keeps
        // the test body from running.
        ASSERT_TRUE(root_.isValid());
        WriteText(Library() + "Head/a.bmp",
                  EncodeBmp(testing::MakeImage(2, 1, 0, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; })));
        // Entries pair by position with those of Base: 255 0 0 becomes 221 170 34, which is
        // 0xDDAA22, and 0 0 255 becomes white.
        WriteText(Library() + "Head/Palettes/Base.gpl", "GIMP Palette\n255 0 0\n0 0 255\n");
        WriteText(Library() + "Head/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\n255 255 255\n");
        // This base lists red alone, so Dark turns red into 85 34 0, 0x552200, and leaves the blue
        // pixel as it is.
        WriteText(Library() + "Palettes/Skin/Base.gpl", "GIMP Palette\n255 0 0\n");
        WriteText(Library() + "Palettes/Skin/Dark.gpl", "GIMP Palette\n85 34 0\n");
        WriteText(Work() + "hero.varnhold", testing::CompositionJson(R"("Head": {"variant": "a.bmp", "palette": "Gold"})"));
    }

    QString Work() const { return root_.path() + QStringLiteral("/"); }
    QString Library() const { return Work() + QStringLiteral("lib/"); }

    // The names are relative because the program runs inside Work(). The output name is fixed, so
    // Head knows where to look.
    testing::RunResult Export(QStringList extra) const
    {
        return RunVarnhold(QStringList{"export", "--library", "lib", "hero.varnhold", "-o", "tile.png"} + extra, Work(),
                           Work() + "home");
    }

    // The head's two pixels in the tile written, as 0xAARRGGBB.
    std::pair<std::uint32_t, std::uint32_t> Head() const
    {
        QFile file(Work() + "tile.png");
        // A tile that cannot be opened gives two zeros, which match none of the expected pairs.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const Image tile = DecodePng(file.readAll(), "tile.png");
        // A head two pixels wide is centred in 32 at (32 - 2) / 2 = 15.
        return {tile.ScanLine(0)[15], tile.ScanLine(0)[16]};
    }

private:
    QTemporaryDir root_;
};

TEST_F(PaletteExport, TheFilesPalettesUnlessTheCommandLineChoosesOthers)
{
    // An empty name after the equals sign means the part as drawn, which overrides the file's Gold
    // and leaves red for the ramp to change. In the last case Gold still applies, and the ramp
    // does not alter its result.
    const struct {
        const char* what;
        QStringList options;
        std::pair<std::uint32_t, std::uint32_t> head;
    } cases[] = {
        {"as the file says", {}, {0xFFDDAA22, VisibleWhite}},
        {"the part as drawn", {"--palette", "Head="}, {0xFFFF0000, 0xFF0000FF}},
        {"the ramp alone", {"--palette", "Head=", "--ramp", "Skin=Dark"}, {0xFF552200, 0xFF0000FF}},
        {"the part's palette before the ramp", {"--ramp", "Skin=Dark"}, {0xFFDDAA22, VisibleWhite}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = Export(c.options);
        // Must stop the test here: after a failed run, tile.png from the case before would still
        // be there for Head to read.
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        EXPECT_EQ(Head(), c.head);
    }
}

// A palette the library does not offer is the option's fault, whatever the composition picks:
// refused before anything is written, naming the option.
TEST_F(PaletteExport, PalettesTheLibraryDoesNotOfferAreTheOptionsFault)
{
    // The first case has two faults and expects the palette to be the one named first.
    const struct {
        QStringList options;
        const char* fault;
    } cases[] = {
        {{"--palette", "Head=Silver", "--ramp", "Eyes=Blue"}, "--palette Head=Silver: the library "},
        {{"--ramp", "Eyes=Blue"}, "--ramp Eyes=Blue: the library "},
        {{"--ramp", "Skin=Pale"}, "--ramp Skin=Pale: the library "},
    };
    for (const auto& c : cases) {
        const auto result = Export(c.options);
        EXPECT_EQ(result.ExitCode, 2) << result.Describe();
        // Only the start is compared, since the library's temporary path follows.
        EXPECT_TRUE(result.Err.startsWith(QLatin1String("varnhold export: ") + QLatin1String(c.fault)))
            << result.Describe();
        // Those words belong to the message that blames the composition, as the last test shows.
        EXPECT_FALSE(result.Err.contains("picks what")) << result.Describe();
        EXPECT_FALSE(QFile::exists(Work() + "tile.png"));
    }
}

TEST_F(PaletteExport, ChoicesThatAreNotPartOrRampAssignmentsAreRefused)
{
    // Three different faults: a well-formed choice for an unknown part, a choice with no equals
    // sign, and one with nothing before it.
    const struct {
        QStringList options;
        const char* fault;
    } cases[] = {
        {{"--palette", "Tail=Gold"}, "--palette names no part: \"Tail\""},
        {{"--palette", "Head"}, "--palette takes PART=NAME, not \"Head\""},
        {{"--ramp", "=Dark"}, "--ramp takes RAMP=NAME, not \"=Dark\""},
    };
    for (const auto& c : cases) {
        const auto result = Export(c.options);
        EXPECT_EQ(result.ExitCode, 2) << result.Describe();
        EXPECT_TRUE(result.Err.contains(QLatin1String(c.fault))) << result.Describe();
        EXPECT_FALSE(QFile::exists(Work() + "tile.png"));
    }
}

// A palette the library holds a file of, but one that cannot be used, is told with why: the file,
// the line and the fault, its own or its folder's base's; export and sheet alike.
TEST_F(PaletteExport, APaletteThatCannotBeUsedIsToldWithTheFileTheLineAndTheFault)
{
    WriteText(Library() + "Head/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\njunk\n");
    WriteText(Library() + "Palettes/Skin/Base.gpl", "not a palette\n");
    const QString hero = "varnhold export: hero.varnhold picks what the library " + Library() + " does not hold: ";
    const QString gold = "\"Head: palette Gold\" (" + Library() + "Head/Palettes/Gold.gpl: Gold.gpl is not a palette "
                         "Varnhold can use: line 3 is not three numbers from 0 to 255: \"junk\")";
    // With no options the pick of Gold is the composition's own, so the status is 1 and not the 2
    // of a bad option.
    const auto file = Export({});
    EXPECT_EQ(file.ExitCode, 1) << file.Describe();
    EXPECT_EQ(file.Err, hero + gold + "\n");

    // Chosen by the composition: an option the library cannot honour is the option's fault instead.
    QByteArray dark = testing::CompositionJson(R"("Head": {"variant": "a.bmp", "palette": "Silver"})");
    // Takes off the closing brace so that the ramps can be added to the same object, which the
    // next line closes again.
    dark.chop(1);
    WriteText(Work() + "dark.varnhold", dark + R"(, "ramps": {"skin": "Dark"}})");
    const auto ramp = RunVarnhold({"export", "--library", "lib", "dark.varnhold", "-o", "tile.png"}, Work(),
                                  Work() + "home");
    EXPECT_EQ(ramp.ExitCode, 1) << ramp.Describe();
    // Silver has no file, so no reason follows it, while Dark is explained by its folder's base.
    // The ramp is quoted as the composition spells it, though the folder is Skin. The copy is
    // needed because replace changes the string it is called on.
    EXPECT_EQ(ramp.Err, QString(hero).replace("hero.varnhold", "dark.varnhold")
                            + "\"Head: palette Silver\", \"ramp skin: palette Dark\" (" + Library()
                            + "Palettes/Skin/Base.gpl: Base.gpl is not a palette Varnhold can use: it does not begin "
                              "with \"GIMP Palette\"; none of this folder's palettes can be used)\n");

    // The only composition fails, so a second line says that no sheet was written.
    const auto sheet = RunVarnhold({"sheet", "--library", "lib", "hero.varnhold", "-o", "sheet.png"}, Work(), Work() + "home");
    EXPECT_EQ(sheet.ExitCode, 1) << sheet.Describe();
    EXPECT_EQ(sheet.Err, "varnhold sheet: hero.varnhold picks what the library " + Library() + " does not hold: " + gold
                             + "\nvarnhold sheet: no sheet written: not one composition could be composed\n");
}

} // namespace
} // namespace varnhold
