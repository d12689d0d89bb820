#include "cli/TileFile.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// A 32×32 tile: white ground, a red square, and one white pixel inside it.
Image SampleTile()
{
    Image tile(32, 32);
    tile.FillRect({4, 6, 12, 20}, 0xC0302A);
    tile.SetPixel(8, 10, 0xFFFFFF);
    tile.SetPixel(31, 31, 0x010203);
    return tile;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TileFile, BmpIsByteForByteWhatTheWindowWrites)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.bmp"));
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

TEST(TileFile, FailedWriteNamesThePathAndLeavesNothing)
{
    QTemporaryDir folder;
    for (const TileFormat format : {TileFormat::Bmp, TileFormat::Png}) {
        // A folder where the file's folder should be: no user, root included, can create it.
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = folder.filePath(QStringLiteral("blocker/tile.") + Extension(format));
        try {
            WriteTile(SampleTile(), path, format);
            ADD_FAILURE() << "wrote below a file";
        } catch (const Error& error) {
            EXPECT_EQ(error.Path(), path);
            EXPECT_TRUE(error.Message().contains(path)) << error.Message().toStdString();
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("blocker")});
}

} // namespace
} // namespace varnhold
