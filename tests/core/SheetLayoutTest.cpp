/*
 * Checks the arithmetic that places equal tiles on a sheet, the message for a sheet that is too
 * large, and the JSON that describes it. LayOutSheet turns a tile count, optional columns, padding
 * and tile size into a layout. That layout is then asked for single frames, handed to
 * SheetTooLarge, or passed with the frame keys to EncodeSheetMetadata, so a change in the
 * placement arithmetic shows in the metadata tests too. The tests share no state and write no
 * files.
 */
#include "sheets/SheetLayout.h"
#include "sheets/SheetMetadata.h"

#include "support/Fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

TEST(SheetLayout, TilesGoRowByRowInTheSmallestSquareGridOrTheColumnsGiven)
{
    // Without given columns, their number is the square root of the count rounded up, and the rows
    // are count / columns rounded up: 10001 tiles take 101 columns and 100 rows, since 101 × 99
    // holds only 9999. A side is its tiles times (32 + padding) plus one more padding, so 3
    // columns with padding 2 are 3 × 34 + 2 = 104 pixels wide.
    const struct {
        int Count;
        std::optional<int> Columns;
        int Padding;
        int ExpectedColumns, ExpectedRows;
        long long Width, Height;
    } rows[] = {
        {1, std::nullopt, 0, 1, 1, 32, 32},
        {2, std::nullopt, 0, 2, 1, 64, 32},
        {4, std::nullopt, 0, 2, 2, 64, 64},
        {5, std::nullopt, 0, 3, 2, 96, 64},
        {9, std::nullopt, 0, 3, 3, 96, 96},
        {10, std::nullopt, 0, 4, 3, 128, 96},
        {10000, std::nullopt, 0, 100, 100, 3200, 3200},
        {10001, std::nullopt, 0, 101, 100, 3232, 3200},
        {5, std::nullopt, 2, 3, 2, 3 * 34 + 2, 2 * 34 + 2},
        {7, 1, 0, 1, 7, 32, 224},
        {7, 3, 1, 3, 3, 3 * 33 + 1, 3 * 33 + 1},
        // A row never holds more tiles than there are.
        {3, 10, 0, 3, 1, 96, 32},
    };
    for (const auto& row : rows) {
        const SheetLayout layout = LayOutSheet(row.Count, row.Columns, row.Padding, 32);
        const std::string label = std::to_string(row.Count) + " tiles, padding " + std::to_string(row.Padding);
        EXPECT_EQ(layout.Columns, row.ExpectedColumns) << label;
        EXPECT_EQ(layout.Rows, row.ExpectedRows) << label;
        EXPECT_EQ(layout.Width, row.Width) << label;
        EXPECT_EQ(layout.Height, row.Height) << label;
    }
}

TEST(SheetLayout, FramesLeaveThePaddingBetweenAndAroundTheTiles)
{
    const SheetLayout layout = LayOutSheet(5, 2, 3, 32);
    // Each Rect is left, top, right, bottom, the last two just past the tile. One step is 32 + 3 =
    // 35 pixels, so index 4 falls in column 4 % 2 = 0 and row 4 / 2 = 2, with its top at 3 + 2 ×
    // 35 = 73.
    const Rect expected[] = {{3, 3, 35, 35}, {38, 3, 70, 35}, {3, 38, 35, 70}, {38, 38, 70, 70}, {3, 73, 35, 105}};
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(layout.Frame(index), expected[index]) << index;
    EXPECT_EQ(layout.Width, 73);
    EXPECT_EQ(layout.Height, 108);
}

TEST(SheetLayout, TilesTallerThanWideKeepTheirWidthAcrossAndTheirHeightDown)
{
    // The fifth argument is the tile height; with four, tiles are square. Unequal steps, 8 + 1 = 9
    // across and 16 + 1 = 17 down, make a swap of width and height show up here.
    const SheetLayout layout = LayOutSheet(3, 2, 1, 8, 16);
    const Rect expected[] = {{1, 1, 9, 17}, {10, 1, 18, 17}, {1, 18, 9, 34}};
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(layout.Frame(index), expected[index]) << index;
    EXPECT_EQ(layout.Width, 19);
    EXPECT_EQ(layout.Height, 35);

    // 16 × 256 tiles: 1024 fit across 16384 pixels, 64 down. 5000 tiles need 79 columns or more to
    // stay within the height.
    EXPECT_EQ(SheetTooLarge(LayOutSheet(5000, std::nullopt, 0, 16, 256)),
              QStringLiteral("the sheet would be 1136 × 18176 pixels, larger than 16384 on a side, the largest "
                             "texture most engines load; --columns from 79 to 1024 would fit"));
    // Above 1024 × 64 = 65536 tiles no column count can work, so the message gives that capacity
    // instead of a range.
    EXPECT_EQ(SheetTooLarge(LayOutSheet(70000, std::nullopt, 0, 16, 256)),
              QStringLiteral("the sheet would be 4240 × 67840 pixels, larger than 16384 on a side, the largest "
                             "texture most engines load; no --columns fits 70000 tiles with --padding 0: at most "
                             "65536 fit in one sheet"));
}

TEST(SheetLayout, ASheetBeyond16384PixelsSaysWhichColumnsWouldFit)
{
    // The advised range runs from the fewest columns that keep the height within 16384 to the most
    // that keep the width within it. For 1000 unpadded tiles that is 1000 / 512 rounded up, 2, to
    // 512. With padding 1 it is 1000 / 496 rounded up, 3, to 496. When both ends meet, as for
    // 262144 tiles, a single number is named. Padding of 20000 leaves no room for even one tile,
    // hence the capacity of 0.
    const struct {
        int Count;
        std::optional<int> Columns;
        int Padding;
        const char* Expected; // nullptr: it fits
    } rows[] = {
        {262144, std::nullopt, 0, nullptr}, // 512 × 512 tiles: exactly 16384 pixels a side
        {1000, 1000, 0,
         "the sheet would be 32000 × 32 pixels, larger than 16384 on a side, the largest texture most engines load; "
         "--columns from 2 to 512 would fit"},
        {1000, 1, 0,
         "the sheet would be 32 × 32000 pixels, larger than 16384 on a side, the largest texture most engines load; "
         "--columns from 2 to 512 would fit"},
        {262144, 513, 0,
         "the sheet would be 16416 × 16384 pixels, larger than 16384 on a side, the largest texture most engines "
         "load; --columns 512 would fit"},
        {262145, std::nullopt, 0,
         "the sheet would be 16416 × 16384 pixels, larger than 16384 on a side, the largest texture most engines "
         "load; no --columns fits 262145 tiles with --padding 0: at most 262144 fit in one sheet"},
        // 496 tiles of 33 pixels and one more of padding fit along a side.
        {1000, 600, 1,
         "the sheet would be 19801 × 67 pixels, larger than 16384 on a side, the largest texture most engines load; "
         "--columns from 3 to 496 would fit"},
        {1, std::nullopt, 20000,
         "the sheet would be 40032 × 40032 pixels, larger than 16384 on a side, the largest texture most engines "
         "load; no --columns fits 1 tile with --padding 20000: at most 0 fit in one sheet"},
    };
    for (const auto& row : rows) {
        const std::optional<QString> tooLarge = SheetTooLarge(LayOutSheet(row.Count, row.Columns, row.Padding, 32));
        const std::string label = std::to_string(row.Count) + " tiles";
        if (!row.Expected) {
            EXPECT_FALSE(tooLarge) << label;
            continue;
        }
        // The next line dereferences the optional, so the test has to stop here when it is empty.
        ASSERT_TRUE(tooLarge) << label;
        EXPECT_EQ(*tooLarge, QString::fromUtf8(row.Expected)) << label;
    }
}

TEST(SheetMetadata, FrameKeysAreFileNamesWithoutExtensionAndNeverTwiceTheSame)
{
    // Only the last extension is dropped, so old.hero.varnhold keeps its inner dot. Numbering has
    // to know the whole list beforehand: in the third row the second hero skips hero-2 because a
    // later path owns that name, and the last one goes on with hero-4. Keys stay in the order of
    // the paths.
    const struct {
        QStringList Paths;
        QStringList Keys;
    } rows[] = {
        {{"knights/hero.varnhold", "orcs/grunt.varnhold"}, {"hero", "grunt"}},
        {{"a/hero.varnhold", "b/hero.varnhold", "c/hero.varnhold"}, {"hero", "hero-2", "hero-3"}},
        // A composition's own name is never taken from it by a number.
        {{"a/hero.varnhold", "b/hero.varnhold", "hero-2.varnhold", "c/hero.varnhold"}, {"hero", "hero-3", "hero-2", "hero-4"}},
        {{"hero.varnhold", "hero.varnhold"}, {"hero", "hero-2"}},
        {{"old.hero.varnhold", "plain"}, {"old.hero", "plain"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FrameKeys(row.Paths), row.Keys) << row.Paths.join(' ').toStdString();
}

TEST(SheetMetadata, IsTheJsonHashLayoutInTheOrderOfTheSheet)
{
    // Two columns with padding 1 give 2 × 33 + 1 = 67 by 34 pixels, and the second frame starts at
    // x = 1 + 33 = 34.
    const SheetLayout layout = LayOutSheet(2, std::nullopt, 1, 32);
    const QByteArray expected = R"({
  "frames": {
    "knight": {
      "frame": {"x": 1, "y": 1, "w": 32, "h": 32},
      "rotated": false,
      "trimmed": false,
      "spriteSourceSize": {"x": 0, "y": 0, "w": 32, "h": 32},
      "sourceSize": {"w": 32, "h": 32}
    },
    "archer": {
      "frame": {"x": 34, "y": 1, "w": 32, "h": 32},
      "rotated": false,
      "trimmed": false,
      "spriteSourceSize": {"x": 0, "y": 0, "w": 32, "h": 32},
      "sourceSize": {"w": 32, "h": 32}
    }
  },
  "meta": {
    "app": "Varnhold",
    "version": "1.0",
    "image": "cast.png",
    "format": "RGBA8888",
    "size": {"w": 67, "h": 34},
    "scale": "1"
  }
}
)";
    // The comparison is byte for byte, so spacing and the final newline count as well. Order is
    // checked here because a parsed QJsonObject sorts its keys and would lose it: knight comes
    // before archer, as on the sheet.
    EXPECT_EQ(EncodeSheetMetadata({"knight", "archer"}, layout, {"Varnhold", "1.0", "cast.png"}), expected);
}

TEST(SheetMetadata, NamesWithQuotesControlCharactersAndOtherScriptsReadBackAsTheyWere)
{
    const QStringList keys{QStringLiteral("say \"hi\" \\ there"), QStringLiteral("tab\there"),
                           QStringLiteral("häxa ドラゴン 🐉")};
    const QString image = QStringLiteral("sheet \"1\".png");
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(EncodeSheetMetadata(keys, LayOutSheet(3, std::nullopt, 0, 32), {"Varnhold", "1.0", image}), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject frames = document.object().value("frames").toObject();
    EXPECT_EQ(frames.keys().size(), 3);
    // Three tiles make a grid of two columns, so the third starts the second row at (0, 32).
    const int expectedX[] = {0, 32, 0};
    const int expectedY[] = {0, 0, 32};
    for (int index = 0; index < 3; ++index) {
        // A missing key would read as an empty object whose x and y are 0, which is just what the
        // first tile expects, so presence is checked first.
        ASSERT_TRUE(frames.contains(keys[index])) << keys[index].toStdString();
        const QJsonObject frame = frames.value(keys[index]).toObject().value("frame").toObject();
        EXPECT_EQ(frame.value("x").toInt(), expectedX[index]);
        EXPECT_EQ(frame.value("y").toInt(), expectedY[index]);
    }
    EXPECT_EQ(document.object().value("meta").toObject().value("image").toString(), image);
}

} // namespace
} // namespace varnhold
