#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "library/ListFiles.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/ImageFile.h"
#include "platform/core/PngFile.h"
#include "reading/ReadParts.h"
#include "strips/PartStrips.h"
#include "support/BmpBuilder.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"
#include "support/PngShapes.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <png.h>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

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
        seen += IsTransparent(image, x, 0) ? '.' : image.Pixel(x, 0) == KeyColour ? 'W' : 'c';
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
        // Around both ends and the middle of alpha: 0, 1, 127, 128, 254 and 255.
        {"PNG colour at every alpha", PngOf({0x00123456, 0x01123456, 0x7F123456, 0x80123456, 0xFE123456, 0xFF123456}),
         "a.png", ".ccccc"},
        {"PNG white at every alpha", PngOf({0x00FFFFFF, 0x01FFFFFF, 0x7FFFFFFF, 0x80FFFFFF, 0xFEFFFFFF, 0xFFFFFFFF}),
         "a.png", ".WWWWW"},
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
    EXPECT_EQ(strips[Part::Head].CellFiles(), (std::vector<QString>{QString(), "a.png", "b.bmp"}));

    Composition composition;
    composition.Parts[Part::Head].Variant = "a.png";
    Image tile(TileSize, TileSize, 0x000000);
    ComposeTile(tile, strips, composition);
    // Centred: (32 - 2) / 2 = 15. The white is drawn over the tile's ground as white, and stays
    // white, not transparent, in the tile.
    EXPECT_FALSE(IsTransparent(tile, 15, 0));
    EXPECT_EQ(tile.Pixel(15, 0), KeyColour);
    EXPECT_EQ(tile.Pixel(16, 0), 0xFF0000u);
    EXPECT_TRUE(IsTransparent(tile, 14, 0));
    EXPECT_TRUE(IsTransparent(tile, 17, 0));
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
    EXPECT_EQ(ListedNames(folder.Path() + PictureFilePatterns), (QStringList{"1 c.png", "2 a.bmp", "10 b.PNG"}));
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

// A 5×3 picture with every kind of pixel a PNG holds: opaque colours, opaque white, alpha 0
// (with and without white behind it) and partial alpha.
QImage Sampler()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    const QRgb pixels[] = {0xFF123456, 0xFFFFFFFF, 0x00FFFFFF, 0x00445566, 0x80FF0000,
                           0xFF000000, 0xFF808080, 0xFFFEFEFE, 0x40102030, 0xFFA0B0C0,
                           0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFF00, 0x01FFFFFF};
    for (int i = 0; i < 15; ++i)
        image.setPixel(i % 5, i / 5, pixels[i]);
    return image;
}

QByteArray PngBytes(QImage image, std::optional<QRgb> fill = std::nullopt)
{
    if (fill)
        image.fill(*fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

void AppendToPng(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// The picture as an interlaced (Adam7) 8-bit RGBA PNG, as some editors save it; Qt writes none.
QByteArray InterlacedPng(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, AppendToPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgba.height(); ++y)
        rows.push_back(const_cast<png_bytep>(rgba.constScanLine(y)));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Each pixel of decoded as the 8-bit ARGB pixels given: alpha 0 transparent, every other pixel
// its colour, and opaque white held as white that is drawn.
void ExpectPixels(const Image& decoded, int width, int height, const std::vector<QRgb>& pixels)
{
    ASSERT_EQ(decoded.Width(), width);
    ASSERT_EQ(decoded.Height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb seen = pixels[std::size_t(y * width + x)];
            const std::uint32_t held = decoded.ScanLine(y)[x];
            if (qAlpha(seen) == 0)
                EXPECT_TRUE(IsKeyPixel(held)) << x << "," << y;
            else
                EXPECT_EQ(held & 0xFFFFFF, seen & 0xFFFFFF) << x << "," << y;
            EXPECT_EQ(qAlpha(seen) != 0 && (seen & 0xFFFFFF) == KeyColour, held == VisibleWhite) << x << "," << y;
        }
}

// Each pixel of decoded as Qt's own reader sees the PNG's bytes.
void ExpectAsQtReadsIt(const QByteArray& png, const Image& decoded)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    const QImage qt = QImageReader(&buffer, "png").read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(qt.isNull());
    std::vector<QRgb> pixels;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            pixels.push_back(qt.pixel(x, y));
    ExpectPixels(decoded, qt.width(), qt.height(), pixels);
}

TEST(PngAndAlpha, EveryColourTypeAndDepthDecodesToThePixelsQtReads)
{
    const QImage picture = Sampler();
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"8-bit RGBA", PngBytes(picture)},
        {"16-bit RGBA", PngBytes(picture.convertToFormat(QImage::Format_RGBA64))},
        {"8-bit RGB", PngBytes(picture.convertToFormat(QImage::Format_RGB32))},
        {"palette with transparent entries", PngBytes(indexed)},
        {"1-bit palette", PngBytes(picture.convertToFormat(QImage::Format_Mono))},
        {"8-bit grey", PngBytes(picture.convertToFormat(QImage::Format_Grayscale8))},
        {"16-bit grey", PngBytes(picture.convertToFormat(QImage::Format_Grayscale16))},
        {"interlaced", InterlacedPng(picture)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAsQtReadsIt(c.bytes, DecodePng(c.bytes, "a.png"));
    }
}

// The shapes of the PNG conformance suite: every colour type and depth, plain and interlaced,
// with a transparent colour, at odd sizes; decoded from memory and from a file.
TEST(PngAndAlpha, EveryShapeOfTheConformanceSuiteDecodesToThePixelsWritten)
{
    TempFolder folder;
    const auto shapes = testing::PngShapes();
    ASSERT_GT(shapes.size(), 100u);
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.Name.toStdString());
        ExpectPixels(DecodePng(shape.Bytes, shape.Name), shape.Width, shape.Height, shape.Pixels);
        WriteBytes(folder.File(shape.Name), shape.Bytes);
        ExpectPixels(LoadPictureFile(folder.File(shape.Name)), shape.Width, shape.Height, shape.Pixels);
    }
}

// The PNG with one byte of its picture data changed, its chunks otherwise whole.
QByteArray Damaged(QByteArray png)
{
    const qsizetype data = png.indexOf("IDAT") + 4;
    png[data + 2] = char(png[data + 2] ^ 0x5A);
    return png;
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
        // Whole chunks, but the picture's data damaged: libpng's finding, said as a PNG fault.
        {"damaged data", Damaged(good), "PNG image is not valid: IDAT: invalid stored block lengths"},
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

// A picture of its own colour for each variant, so a cell shows which file it holds.
QByteArray NumberedPng(int k)
{
    return PngBytes(QImage(3 + k % 4, 2 + k % 3, QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32),
                    QRgb(0xFF000000u | (0x010203u * std::uint32_t(k + 1))));
}

TEST(PngAndAlpha, AFolderOfPngsDecodedTogetherKeepsItsOrderAndNamesItsBrokenFiles)
{
    TempFolder program;
    const QString head = program.MakeFolder("Head");
    QStringList expectedCells{QString()};
    QStringList broken;
    for (int k = 1; k <= 40; ++k) {
        const QString name = QStringLiteral("%1.png").arg(k);
        if (k % 9 == 0) {
            // A whole file whose picture data is damaged: its header passes, its decoding fails.
            WriteBytes(head + name, Damaged(NumberedPng(k)));
            broken << head + name;
        } else {
            WriteBytes(head + name, NumberedPng(k));
            expectedCells << name;
        }
    }
    WriteBmp(head + "20b.bmp", MakeImage(2, 2, 0x0000FF));
    expectedCells.insert(expectedCells.indexOf("20.png") + 1, "20b.bmp");

    // The same strip whether read on the caller's thread or on a thread of the pool, where the
    // PNGs are decoded by the pool that runs the read.
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(head, Part::Head, problems);
    const PartsRead read = ReadPartsAsync(program.Path(), {Part::Head}, 1).result();
    ASSERT_EQ(read.Parts.size(), 1u);
    for (const auto& [what, cells, told] : {std::tuple{"caller", strip, problems},
                                             std::tuple{"pool", read.Parts[0].NewStrip, read.Parts[0].Problems}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(QStringList(cells.CellFiles().begin(), cells.CellFiles().end()).mid(0, expectedCells.size()), expectedCells);
        ASSERT_EQ(told.size(), std::size_t(broken.size()));
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].Path, broken[qsizetype(i)]);
            EXPECT_TRUE(told[i].Message.startsWith("PNG image is not valid: ")) << told[i].Message.toStdString();
        }
        // Each cell holds its own file's colour at its centre.
        for (int cell = 1; cell < expectedCells.size(); ++cell) {
            const QString& file = expectedCells[cell];
            const Rgb colour = file.endsWith(".bmp") ? 0x0000FF : 0x010203u * Rgb(file.chopped(4).toInt() + 1);
            EXPECT_EQ(cells.Pixels.Pixel(cell * cells.CellWidth + cells.CellWidth / 2, cells.Pixels.Height() / 2), colour)
                << file.toStdString();
        }
    }
    EXPECT_EQ(strip.Pixels, read.Parts[0].NewStrip.Pixels);
}

} // namespace
} // namespace varnhold
