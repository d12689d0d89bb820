/*
 * Checks the scale option of export and sheet by running the program and reading back what it
 * wrote. Scale 1 is compared byte for byte with a run that has no scale, and larger scales are
 * compared pixel by pixel with the hand-written knight and squire tiles through
 * ScaledTileDifference. The sheet's metadata must agree with the enlarged picture, and scales or
 * sheet sizes out of range must be refused with an exact message.
 */
#include "CommandLineRun.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::ExportRun;

// Where the picture, read by Qt, is not the tile of expected with every pixel a scale × scale
// block at corner; empty when it is. Nothing drawn is transparent in a PNG and white in a bitmap.
QString ScaledTileDifference(const QImage& picture, QPoint corner, int scale, const testing::TilePixels& expected)
{
    // Keeps the reads below inside the picture. A larger picture passes, as a sheet holds more
    // than one tile, so callers check the exact size themselves.
    if (picture.width() < corner.x() + 32 * scale || picture.height() < corner.y() + 32 * scale)
        return QStringLiteral("the picture is %1×%2").arg(picture.width()).arg(picture.height());
    for (int y = 0; y < 32 * scale; ++y)
        for (int x = 0; x < 32 * scale; ++x) {
            const QRgb shown = picture.pixel(corner.x() + x, corner.y() + y);
            // Whole-number division maps a block back to one tile pixel: at scale 3, columns 42 to
            // 44 all ask for column 14, so a blended edge shows up as a difference.
            const std::optional<Rgb> wanted = expected(x / scale, y / scale);
            const bool nothing = picture.hasAlphaChannel() ? qAlpha(shown) == 0 : (shown & 0xFFFFFF) == 0xFFFFFF;
            // A drawn pixel must be there and have the exact colour, and an undrawn one must be
            // empty. In a bitmap white counts as empty, so an expected colour of white could not
            // match there.
            if (wanted ? nothing || Rgb(shown & 0xFFFFFF) != *wanted : !nothing)
                return QStringLiteral("pixel %1, %2 is %3").arg(x).arg(y).arg(shown, 8, 16, QLatin1Char('0'));
        }
    // A null string compares equal to "", which is what the callers expect.
    return {};
}

TEST_F(ExportRun, ScaleOneWritesTodaysFilesByteForByte)
{
    // The same file names go into two folders, so neither run overwrites the other and a name
    // cannot account for a difference in bytes.
    for (const char* folder : {"plain", "one"})
        QDir(Work()).mkpath(QLatin1String(folder));
    const QStringList exports[] = {{"-o", "knight.png"}, {"-o", "knight.bmp"}};
    for (const QStringList& output : exports) {
        const QString name = output.last();
        const auto plain = Run(QStringList{"export", "--library", "lib", "knight.varnhold", "-o", "plain/" + name});
        const auto one = Run(QStringList{"export", "--library", "lib", "knight.varnhold", "-o", "one/" + name,
                                         "--scale", "1"});
        ASSERT_EQ(plain.ExitCode, 0) << plain.Describe();
        ASSERT_EQ(one.ExitCode, 0) << one.Describe();
        EXPECT_EQ(Bytes(Work() + "one/" + name), Bytes(Work() + "plain/" + name)) << name.toStdString();
    }
    for (const char* folder : {"plain", "one"}) {
        QStringList arguments{"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o",
                              QLatin1String(folder) + QStringLiteral("/sheet.png")};
        // Only the run into the second folder names the scale; the other relies on the default.
        if (QLatin1String(folder) == QLatin1String("one"))
            arguments << "--scale" << "1";
        const auto result = Run(arguments);
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    }
    // One sheet run writes all three files, and the scale must leave the metadata and credits
    // unchanged too.
    for (const char* file : {"sheet.png", "sheet.json", "sheet.credits.csv"})
        EXPECT_EQ(Bytes(Work() + "one/" + file), Bytes(Work() + "plain/" + file)) << file;
}

TEST_F(ExportRun, EveryPixelIsWrittenAsABlockNeverSmoothed)
{
    // Covers both formats, an odd scale and the largest one accepted.
    const struct {
        QString Output;
        int Scale;
    } rows[] = {{"knight3.png", 3}, {"knight2.bmp", 2}, {"knight16.png", 16}};
    for (const auto& row : rows) {
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "-o", row.Output, "--scale",
                                 QString::number(row.Scale)});
        ASSERT_EQ(result.ExitCode, 0) << result.Describe();
        const QImage written(Work() + row.Output);
        // Needed beside the pixel check, which would let a picture that is too large pass.
        EXPECT_EQ(written.size(), QSize(32 * row.Scale, 32 * row.Scale)) << row.Output.toStdString();
        EXPECT_EQ(ScaledTileDifference(written, {}, row.Scale, testing::KnightPixel), "") << row.Output.toStdString();
    }
}

TEST_F(ExportRun, AScaledSheetAndItsMetadataGiveTheScaledTiles)
{
    const auto result = Run({"sheet", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o", "sheet.png",
                             "--columns", "2", "--padding", "1", "--scale", "2"});
    ASSERT_EQ(result.ExitCode, 0) << result.Describe();
    const QImage sheet(Work() + "sheet.png");
    // 1 + 64 + 1 + 64 + 1 wide: the padding stays the pixels asked for.
    ASSERT_EQ(sheet.size(), QSize(131, 66));
    // The first tile starts after one pixel of padding, the second at 1 + 64 + 1 = 66. Unscaled
    // corners would miss both the enlarged tile and the unchanged padding.
    EXPECT_EQ(ScaledTileDifference(sheet, {1, 1}, 2, testing::KnightPixel), "");
    EXPECT_EQ(ScaledTileDifference(sheet, {66, 1}, 2, testing::SquirePixel), "");
    const QJsonObject json = QJsonDocument::fromJson(Bytes(Work() + "sheet.json")).object();
    const QJsonObject frames = json["frames"].toObject();
    // Frames are given in pixels of the written sheet, so a 32-pixel tile is 64 wide here. The
    // extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(frames["knight"].toObject()["frame"].toObject(),
              (QJsonObject{{"x", 1}, {"y", 1}, {"w", 64}, {"h", 64}}));
    EXPECT_EQ(frames["squire"].toObject()["frame"].toObject(),
              (QJsonObject{{"x", 66}, {"y", 1}, {"w", 64}, {"h", 64}}));
    EXPECT_EQ(frames["squire"].toObject()["sourceSize"].toObject(), (QJsonObject{{"w", 64}, {"h", 64}}));
    EXPECT_EQ(json["meta"].toObject()["size"].toObject(), (QJsonObject{{"w", 131}, {"h", 66}}));
}

TEST_F(ExportRun, AScaleOutsideOneToSixteenIsRefused)
{
    // Zero and a negative number break the lower limit, 17 is the first value past the upper one,
    // and a fraction is refused as not whole.
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.png", "--scale", "0"},
         "varnhold export: --scale must be 1 or more, not 0\nTry 'varnhold --help'.\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.png", "--scale", "17"},
         "varnhold export: --scale must be at most 16, not 17\nTry 'varnhold --help'.\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "k.png", "--scale", "2.5"},
         "varnhold export: --scale must be a whole number, not \"2.5\"\nTry 'varnhold --help'.\n"},
        {{"sheet", "--library", "lib", "knight.varnhold", "-o", "s.png", "--scale", "-2"},
         "varnhold sheet: --scale must be 1 or more, not -2\nTry 'varnhold --help'.\n"},
    });
    // A sheet too large for an engine at the scale asked is refused before anything is read: 33
    // tiles of 512 pixels in a row.
    QStringList arguments{"sheet", "--library", "lib", "-o", "s.png", "--columns", "33", "--scale", "16"};
    // Naming one composition 33 times is enough, since the size follows from the number of tiles.
    for (int tile = 0; tile < 33; ++tile)
        arguments << "knight.varnhold";
    // 33 × 32 × 16 = 16896, while 32 columns give exactly 16384, which still fits. One column
    // would be as tall as this row is wide, so the advice starts at 2.
    ExpectRefused({{arguments, "varnhold sheet: the sheet would be 16896 × 512 pixels, larger than 16384 on a side, "
                               "the largest texture most engines load; --columns from 2 to 32 would fit\n"}});
}

} // namespace
} // namespace varnhold
