/*
 * Writes small tiles with WriteTile and checks the files byte by byte or by reading them back
 * through QImage. White is the tile's transparent ground, KeyColour, while VisibleWhite marks
 * white that was really drawn. A PNG keeps the two apart by alpha; a bitmap cannot, so WriteTile
 * lowers drawn white to 0xFEFEFE and returns how many pixels it changed, the number
 * NearWhiteNotice puts into words. Choosing a format from text and a write that fails are covered
 * too.
 */
#include "compose/TileFile.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace varnhold {
namespace {

using testing::ReadAll;

// A 32×32 tile: white ground, a red square, and one white pixel inside it.
Image SampleTile()
{
    Image tile(32, 32);
    tile.FillRect({4, 6, 12, 20}, 0xC0302A);
    // White inside the square is ground like any other, so a PNG must have a hole here.
    tile.SetPixel(8, 10, 0xFFFFFF);
    // The last pixel of the last row, with three different channels, shows up lost ends and
    // swapped colours.
    tile.SetPixel(31, 31, 0x010203);
    return tile;
}

TEST(TileFile, BmpIsByteForByteWhatTheWindowWrites)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.bmp"));
    // SampleTile holds no VisibleWhite, so no pixel is changed and the file can be compared with
    // EncodeBmp directly.
    WriteTile(SampleTile(), path, TileFormat::Bmp);
    EXPECT_EQ(ReadAll(path), EncodeBmp(SampleTile()));
}

TEST(TileFile, PngKeepsEveryColourAndLeavesWhiteTransparent)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.png"));
    WriteTile(SampleTile(), path, TileFormat::Png);
    EXPECT_TRUE(ReadAll(path).startsWith("\x89PNG\r\n\x1a\n"));
    QImage read(path);
    ASSERT_EQ(read.size(), QSize(32, 32));
    // A PNG may be read into another pixel format; after this, alpha and colour sit where qAlpha
    // and the mask below expect them.
    read = read.convertToFormat(QImage::Format_ARGB32);
    const Image tile = SampleTile();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = read.pixel(x, y);
            if (tile.Pixel(x, y) == KeyColour) {
                ASSERT_EQ(qAlpha(pixel), 0) << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(pixel), 255) << x << "," << y;
                ASSERT_EQ(pixel & 0xFFFFFF, tile.Pixel(x, y)) << x << "," << y;
            }
        }
}

// The white a PNG variant draws, held as VisibleWhite, beside the tile's ground and a bitmap's
// own near-white. Top row: opaque white, ground, red; bottom row: opaque white, 0xFEFEFE, black.
Image TileWithOpaqueWhite()
{
    Image tile(3, 2);
    // Pixel (1, 0) is left untouched as ground, next to drawn white: the pair that the two formats
    // must treat differently.
    tile.ScanLine(0)[0] = VisibleWhite;
    tile.SetPixel(2, 0, 0xFF0000);
    tile.ScanLine(1)[0] = VisibleWhite;
    tile.SetPixel(1, 1, 0xFEFEFE);
    tile.SetPixel(2, 1, 0x000000);
    return tile;
}

TEST(TileFile, OpaqueWhiteIsWrittenToABitmapAsNearWhiteAndCounted)
{
    // Three pixels of 3 bytes make 9, padded to 12 a row, so the file has 54 + 2 × 12 = 78 bytes.
    // Colours are stored blue first, which makes red 0000ff.
    const QByteArray expected = QByteArray::fromHex(
        "424d" "4e000000" "00000000" "36000000"      // "BM", 78 bytes, pixels at 54
        "28000000" "03000000" "02000000" "0100" "1800" // 3×2, bottom row first, 24 bits
        "00000000" "18000000" "00000000" "00000000" "00000000" "00000000"
        "fefefe" "fefefe" "000000" "000000"  // bottom row: both near-white now, black, padding
        "fefefe" "ffffff" "0000ff" "000000"); // top row: near-white, the ground still white, red
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.bmp"));
    // Three pixels end as fefefe, but the one at (1, 1) had that colour already, so only two
    // count.
    EXPECT_EQ(WriteTile(TileWithOpaqueWhite(), path, TileFormat::Bmp), 2);
    EXPECT_EQ(ReadAll(path).toHex(), expected.toHex());
}

TEST(TileFile, OpaqueWhiteStaysWhiteAndOpaqueInAPng)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.png"));
    EXPECT_EQ(WriteTile(TileWithOpaqueWhite(), path, TileFormat::Png), 0);
    QImage read(path);
    ASSERT_EQ(read.size(), QSize(3, 2));
    read = read.convertToFormat(QImage::Format_ARGB32);
    const QRgb expected[2][3] = {{0xFFFFFFFF, 0x00000000, 0xFFFF0000}, {0xFFFFFFFF, 0xFFFEFEFE, 0xFF000000}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const QRgb pixel = read.pixel(x, y);
            // A transparent pixel's colour is no one's business.
            EXPECT_EQ(qAlpha(pixel) == 0 ? 0u : pixel, expected[y][x]) << x << "," << y;
        }
}

TEST(TileFile, NearWhiteNoticeCountsThePixels)
{
    // The count decides between "pixel was" with "it" and "pixels were" with "them"; the path is
    // repeated as given.
    EXPECT_EQ(NearWhiteNotice(QStringLiteral("hero.bmp"), 1),
              "hero.bmp: 1 opaque white pixel was written as (254, 254, 254), because white is transparent in a "
              "bitmap; export as PNG to keep it exact");
    EXPECT_EQ(NearWhiteNotice(QStringLiteral("tiles/hero.bmp"), 12),
              "tiles/hero.bmp: 12 opaque white pixels were written as (254, 254, 254), because white is transparent "
              "in a bitmap; export as PNG to keep them exact");
}

TEST(TileFile, FormatsByNameAndByExtension)
{
    // FormatOfName takes the bare word, FormatOfPath only what follows the last dot of the file's
    // own name, so a dot in a folder does not count and tile.png.gz is no PNG. Both ignore case.
    const struct {
        const char* name;
        std::optional<TileFormat> byName;
        std::optional<TileFormat> byPath;
    } rows[] = {
        {"bmp", TileFormat::Bmp, std::nullopt},
        {"PNG", TileFormat::Png, std::nullopt},
        {"tile.Bmp", std::nullopt, TileFormat::Bmp},
        {"out.d/tile.pNg", std::nullopt, TileFormat::Png},
        {"tile.gif", std::nullopt, std::nullopt},
        {"png/tile", std::nullopt, std::nullopt},
        {"tile.png.gz", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FormatOfName(QLatin1String(row.name)), row.byName) << row.name;
        EXPECT_EQ(FormatOfPath(QLatin1String(row.name)), row.byPath) << row.name;
    }
}

TEST(TileFile, FailedWriteNamesThePathAndLeavesNothing)
{
    QTemporaryDir folder;
    for (const TileFormat format : {TileFormat::Bmp, TileFormat::Png}) {
        // A folder where the file's folder should be: no user, root included, can create it.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Extension returns the letters without the dot.
        const QString path = folder.filePath(QStringLiteral("blocker/tile.") + Extension(format));
        try {
            WriteTile(SampleTile(), path, format);
            ADD_FAILURE() << "wrote below a file";
        } catch (const Error& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
        }
    }
    // Hidden names are listed too, so a temporary file left behind by the failed write would show
    // here.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("blocker")});
}

} // namespace
} // namespace varnhold
