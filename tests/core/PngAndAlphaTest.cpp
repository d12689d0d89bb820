#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/ImageFile.h"
#include "platform/core/PngFile.h"
#include "strips/ListFiles.h"
#include "strips/PartStrips.h"
#include "strips/ReadParts.h"
#include "support/BmpBuilder.h"
#include "support/Fixtures.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::BmpLayout;
using testing::BuildBmp;
using testing::MakeImage;
using testing::PackRows;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// A PNG with an alpha channel, one pixel per ARGB value given, in a row.
QByteArray PngOf(const std::vector<QRgb>& pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_ARGB32);
    for (std::size_t x = 0; x < pixels.size(); ++x)
        image.setPixel(int(x), 0, pixels[x]);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// A 32-bit bitmap whose fourth byte per pixel is given with each colour (0xAARRGGBB).
QByteArray Bmp32Of(const std::vector<std::uint32_t>& pixels)
{
    BmpLayout layout;
    layout.Width = int(pixels.size());
    layout.Height = 1;
    layout.BitCount = 32;
    layout.Pixels = PackRows(layout.Width, 1, 32, false, [&](int x, int) { return pixels[std::size_t(x)]; });
    return BuildBmp(layout);
}

// Each pixel as a keyed drawing sees it: '.' transparent, otherwise drawn in its colour.
std::string Seen(const Image& image)
{
    std::string seen;
    for (int x = 0; x < image.Width(); ++x)
        seen += image.IsTransparent(x, 0) ? '.' : image.Pixel(x, 0) == KeyColour ? 'W' : 'c';
    return seen;
}

TEST(PngAndAlpha, WhatIsTransparentInEachKindOfFile)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* name;
        const char* seen;
    } cases[] = {
        // In a PNG only alpha 0 is transparent: opaque white stays white, half alpha is drawn.
        {"PNG", PngOf({0x00FFFFFF, 0xFFFFFFFF, 0x80FF0000, 0xFF123456, 0x00123456}), "a.png", ".Wcc."},
        // In a bitmap white is transparent, as it always was.
        {"24-bit bitmap", EncodeBmp(MakeImage(3, 1, 0x123456, [](int x, int) { return x == 1 ? KeyColour : 0x123456; })),
         "a.bmp", "c.c"},
        // A 32-bit bitmap whose alpha is used: alpha 0 is transparent too, besides white.
        {"32-bit bitmap with alpha", Bmp32Of({0x00123456, 0xFF123456, 0xFFFFFFFF, 0x80123456}), "a.bmp", ".c.c"},
        // All 0 or all 255: the fourth byte is not alpha, and only white is transparent.
        {"32-bit bitmap, fourth byte all 0", Bmp32Of({0x00123456, 0x00FFFFFF, 0x00654321}), "a.bmp", "c.c"},
        {"32-bit bitmap, fourth byte all 255", Bmp32Of({0xFF123456, 0xFFFFFFFF}), "a.bmp", "c."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Seen(DecodePictureFile(c.bytes, c.name)), c.seen);
    }
}

TEST(PngAndAlpha, OpaqueWhiteOfAPngIsTrimmedAndComposedAsAColour)
{
    TempFolder program;
    const QString head = program.MakeFolder("Head");
    // A 4×1 PNG: transparent, opaque white, red, transparent. Its piece is the white and the red.
    WriteBytes(head + "a.png", PngOf({0x00000000, 0xFFFFFFFF, 0xFFFF0000, 0x00000000}));
    WriteBmp(head + "b.bmp", MakeImage(2, 1, 0x00FF00));
    PartStrips strips;
    std::vector<StartupProblem> problems;
    strips[Part::Head] = BuildStrip(head, Part::Head, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(strips[Part::Head].CellFiles, (std::vector<QString>{QString(), "a.png", "b.bmp"}));

    Composition composition;
    composition.Parts[Part::Head].Cell = 1;
    Image tile(TileSize, TileSize, 0x000000);
    ComposeTile(tile, strips, composition);
    // Centred: (32 - 2) / 2 = 15. The white is drawn over the tile's ground as white, and stays
    // white, not transparent, in the tile.
    EXPECT_FALSE(tile.IsTransparent(15, 0));
    EXPECT_EQ(tile.Pixel(15, 0), KeyColour);
    EXPECT_EQ(tile.Pixel(16, 0), 0xFF0000u);
    EXPECT_TRUE(tile.IsTransparent(14, 0));
    EXPECT_TRUE(tile.IsTransparent(17, 0));
    // The bitmap export writes it white, byte for byte as any white; the PNG export keeps the
    // difference.
    EXPECT_EQ(Seen(DecodePng(EncodePng(tile), "t.png")).substr(14, 4), ".Wc.");
}

TEST(PngAndAlpha, PngsAndBitmapsAreListedTogetherInNaturalOrder)
{
    TempFolder folder;
    for (const char* name : {"10 b.PNG", "2 a.bmp", "1 c.png", "notes.txt", "3.gif"})
        WriteBytes(folder.File(name), {});
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(ListFileNames(folder.Path() + PictureFilePatterns), (QStringList{"1 c.png", "2 a.bmp", "10 b.PNG"}));
}

TEST(PngAndAlpha, BackgroundPngIsUsedOnlyWithoutBackgroundBmp)
{
    TempFolder program;
    EXPECT_EQ(FindBackground(program.Path()), QString());
    WriteBytes(program.File("Background.png"), PngOf({0xFF00FF00}));
    EXPECT_EQ(FindBackground(program.Path()), program.File("Background.png"));
    EXPECT_EQ(ReadBackground(program.Path()).Pixels.Pixel(0, 0), 0x00FF00u);
    WriteBmp(program.File("Background.bmp"), MakeImage(1, 1, 0x0000FF));
    EXPECT_EQ(FindBackground(program.Path()), program.File("Background.bmp"));
}

TEST(PngAndAlpha, BrokenPngsSayWhatIsWrongAndHugeOnesAreRefusedByTheirHeader)
{
    const QByteArray good = PngOf({0xFF123456, 0xFF654321});
    QByteArray huge = good;
    // IHDR's width and height: 100 000 × 100 000, with nothing behind them to fill it.
    for (int at : {16, 20}) {
        huge[at] = 0;
        huge[at + 1] = char(0x01);
        huge[at + 2] = char(0x86);
        huge[at + 3] = char(0xA0);
    }
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"not a PNG", "GIF89a and more", "PNG image is not valid: the file is not a PNG image"},
        {"a bitmap named .png", EncodeBmp(MakeImage(2, 2, 0)), "PNG image is not valid: the file is not a PNG image"},
        {"cut short in its data", good.left(good.size() - 20), "PNG image is not valid: the file is cut short"},
        {"only the signature", good.left(8), "PNG image is not valid: the file is cut short"},
        {"a huge declared size", huge, "PNG image is too large (100000 × 100000 pixels)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            DecodePng(c.bytes, "/art/a.png");
            ADD_FAILURE() << "not refused";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(c.message));
            EXPECT_EQ(error.Path(), "/art/a.png");
        }
    }
    EXPECT_TRUE(DecodePng({}, "/art/empty.png").IsEmpty());
}

} // namespace
} // namespace varnhold
