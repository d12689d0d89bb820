#include "CommandLineRun.h"

#include <QDir>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::CompositionJson;
using testing::ExportRun;

// What the artist typed or wrote wrong, each said for what it is: the exit status, exactly what
// standard error says, and which tiles are written.
TEST_F(ExportRun, EachMistakeIsNamedForWhatItIs)
{
    MakeFile("hed.varnhold", CompositionJson(R"("Hed": {"variant": "02 blue.bmp", "offset": [0, 0]},
                                                "Torso": {"variant": "01 green.bmp", "offset": [0, 0]})"));
    MakeFile("lower.varnhold", CompositionJson(R"("head": {"variant": "02 blue.bmp", "offset": [0, 0]})"));
    MakeFile("far.varnhold", CompositionJson(R"("Head": {"variant": "02 blue.bmp", "offset": [40, 0]},
                                                "Torso": {"variant": "01 green.bmp", "offset": [0, 0]})"));
    MakeFile("edge.varnhold", CompositionJson(R"("Head": {"variant": "02 blue.bmp", "offset": [16, 0]})"));
    MakeFile("broken.varnhold", "{\n    \"format\": \"varnhold-composition\",\n    \"version\": 1\n    \"parts\": {}\n}\n");
    QDir(Work()).mkpath(QStringLiteral("tiles"));
    const QString library = Work() + QStringLiteral("lib/");
    const QString prefix = QStringLiteral("varnhold export: ");

    const struct {
        QStringList Arguments;
        int ExitCode;
        QString Errors;
        QStringList Tiles;
    } rows[] = {
        // A part the catalogue does not have is never a tile silently without it.
        {{"export", "-l", "lib", "hed.varnhold", "knight.varnhold", "--out-dir", "tiles"}, 1,
         prefix + "hed.varnhold names a part the catalogue does not have: \"Hed\"\n", {"knight.bmp"}},
        {{"export", "-l", "lib", "lower.varnhold", "--out-dir", "tiles"}, 1,
         prefix + "lower.varnhold names a part the catalogue does not have: \"head\" (the part is \"Head\")\n", {}},
        // A part nudged wholly off the tile is written all the same, and warned of.
        {{"export", "-l", "lib", "far.varnhold", "--out-dir", "tiles"}, 0,
         prefix + "far.varnhold: Head is moved wholly off the tile (offset 40, 0), so it is not drawn\n", {"far.bmp"}},
        {{"export", "-l", "lib", "edge.varnhold", "--out-dir", "tiles"}, 0, "", {"edge.bmp"}},
        {{"sheet", "-l", "lib", "far.varnhold", "edge.varnhold", "-o", "tiles/cast.png"}, 0,
         "varnhold sheet: far.varnhold: Head is moved wholly off the tile (offset 40, 0), so it is not drawn\n",
         {"cast.credits.csv", "cast.json", "cast.png"}},
        // A palette the library lacks is the option's fault, not the composition's: nothing is written.
        {{"export", "-l", "lib", "knight.varnhold", "--out-dir", "tiles", "--palette", "Head=Silver"}, 2,
         prefix + "--palette Head=Silver: the library " + library + " has no palette Silver for Head\n", {}},
        {{"export", "-l", "lib", "knight.varnhold", "--out-dir", "tiles", "--ramp", "Skin=Dark"}, 2,
         prefix + "--ramp Skin=Dark: the library " + library + " has no ramp Skin\n", {}},
        {{"sheet", "-l", "lib", "knight.varnhold", "-o", "tiles/cast.png", "--palette", "Head=Silver"}, 2,
         "varnhold sheet: --palette Head=Silver: the library " + library + " has no palette Silver for Head\n", {}},
        // As drawn is always there.
        {{"export", "-l", "lib", "knight.varnhold", "--out-dir", "tiles", "--palette", "Head="}, 0, "", {"knight.bmp"}},
        // Not JSON: where, as an editor counts.
        {{"export", "-l", "lib", "broken.varnhold", "--out-dir", "tiles"}, 1,
         prefix + "broken.varnhold is not a composition Varnhold can open: not valid JSON (unterminated object at "
                  "line 4, column 5)\n",
         {}},
        // A mistyped command is named as one, whatever follows it.
        {{"exprt", "knight.varnhold", "-o", "tiles/knight.bmp"}, 2,
         "varnhold: unknown command \"exprt\", and no library folder of that name is here; the commands are export, "
         "sheet and cast\nTry 'varnhold --help'.\n",
         {}},
    };
    for (const auto& row : rows) {
        QDir(Work() + QStringLiteral("tiles")).removeRecursively();
        QDir(Work()).mkpath(QStringLiteral("tiles"));
        const auto result = Run(row.Arguments);
        const std::string label = row.Arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, row.ExitCode) << label << "\n" << result.Describe();
        EXPECT_EQ(result.Err, row.Errors) << label;
        EXPECT_EQ(QDir(Work() + QStringLiteral("tiles")).entryList(QDir::Files), row.Tiles) << label;
    }
}

} // namespace
} // namespace varnhold
