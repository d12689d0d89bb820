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
        ASSERT_TRUE(root_.isValid());
        WriteText(Library() + "Head/a.bmp",
                  EncodeBmp(testing::MakeImage(2, 1, 0, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; })));
        WriteText(Library() + "Head/Palettes/Base.gpl", "GIMP Palette\n255 0 0\n0 0 255\n");
        WriteText(Library() + "Head/Palettes/Gold.gpl", "GIMP Palette\n221 170 34\n255 255 255\n");
        WriteText(Library() + "Palettes/Skin/Base.gpl", "GIMP Palette\n255 0 0\n");
        WriteText(Library() + "Palettes/Skin/Dark.gpl", "GIMP Palette\n85 34 0\n");
        WriteText(Work() + "hero.varnhold", testing::CompositionJson(R"("Head": {"variant": "a.bmp", "palette": "Gold"})"));
    }

    QString Work() const { return root_.path() + QStringLiteral("/"); }
    QString Library() const { return Work() + QStringLiteral("lib/"); }

    testing::RunResult Export(QStringList extra) const
    {
        return RunVarnhold(QStringList{"export", "--library", "lib", "hero.varnhold", "-o", "tile.png"} + extra, Work(),
                           Work() + "home");
    }

    // The head's two pixels in the tile written, as 0xAARRGGBB.
    std::pair<std::uint32_t, std::uint32_t> Head() const
    {
        QFile file(Work() + "tile.png");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const Image tile = DecodePng(file.readAll(), "tile.png");
        return {tile.ScanLine(0)[15], tile.ScanLine(0)[16]};
    }

private:
    QTemporaryDir root_;
};

TEST_F(PaletteExport, TheFilesPalettesUnlessTheCommandLineChoosesOthers)
{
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
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        EXPECT_EQ(Head(), c.head);
    }
}

// A palette the library does not offer is the option's fault, whatever the composition picks:
// refused before anything is written, naming the option.
TEST_F(PaletteExport, PalettesTheLibraryDoesNotOfferAreTheOptionsFault)
{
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
        EXPECT_TRUE(result.Err.startsWith(QLatin1String("varnhold export: ") + QLatin1String(c.fault)))
            << result.Describe();
        EXPECT_FALSE(result.Err.contains("picks what")) << result.Describe();
        EXPECT_FALSE(QFile::exists(Work() + "tile.png"));
    }
}

TEST_F(PaletteExport, ChoicesThatAreNotPartOrRampAssignmentsAreRefused)
{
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

} // namespace
} // namespace varnhold
