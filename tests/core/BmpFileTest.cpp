#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "support/BmpBuilder.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::BmpLayout;
using testing::BuildBmp;
using testing::PackRows;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;

// 5×3, an odd width so that every row is padded; white, black and colours whose three channels
// differ, so that a swapped channel or a lost low bit shows.
constexpr Rgb Colours[3][5] = {{0x123456, 0xFFFFFF, 0x000000, 0xFEFDFC, 0x010203},
                               {0xABCDEF, 0x808080, 0xFF0000, 0x00FF00, 0x0000FF},
                               {0x7F7F7F, 0xC0FFEE, 0xBADA55, 0x0D0E0F, 0xF0E1D2}};

Image ExpectedFrom(int width, int height, const std::function<Rgb(int, int)>& colour)
{
    return testing::MakeImage(width, height, 0, colour);
}

Image TruePicture()
{
    return ExpectedFrom(5, 3, [](int x, int y) { return Colours[y][x]; });
}

BmpLayout TrueColour(std::uint16_t bits, bool topDown = false)
{
    BmpLayout layout;
    layout.Width = 5;
    layout.Height = topDown ? -3 : 3;
    layout.BitCount = bits;
    // The fourth byte of a 32-bit pixel differs along each row, 0 in the first column: it is
    // alpha in use, and makes that column transparent.
    layout.Pixels = PackRows(5, 3, bits, topDown, [](int x, int y) { return Colours[y][x] | Rgb(x * 0x3F) << 24; });
    return layout;
}

const std::vector<Rgb> SmallPalette = {0xFFFFFF, 0x123456, 0xABCDEF, 0x000000, 0xC0FFEE};

BmpLayout Paletted(std::uint16_t bits, std::vector<Rgb> palette, std::uint32_t headerSize = 40)
{
    BmpLayout layout;
    layout.HeaderSize = headerSize;
    layout.Width = 5;
    layout.Height = 3;
    layout.BitCount = bits;
    layout.Palette = std::move(palette);
    layout.ColoursUsed = headerSize == 12 ? 0 : std::uint32_t(layout.Palette.size());
    const int colours = int(layout.Palette.size());
    layout.Pixels = PackRows(5, 3, bits, false, [=](int x, int y) { return std::uint32_t((x + 2 * y) % colours); });
    return layout;
}

Image PalettedPicture(const std::vector<Rgb>& palette)
{
    return ExpectedFrom(5, 3, [&](int x, int y) { return palette[std::size_t((x + 2 * y) % int(palette.size()))]; });
}

Image FirstColumnTransparent(Image picture)
{
    for (int y = 0; y < picture.Height(); ++y)
        picture.SetPixel(0, y, KeyColour);
    return picture;
}

struct Form {
    std::string Name;
    QByteArray Bytes;
    Image Expected;
};

std::vector<Form> Forms()
{
    std::vector<Form> forms;
    forms.push_back({"TrueColour24BottomUp", BuildBmp(TrueColour(24)), TruePicture()});
    forms.push_back({"TrueColour24TopDown", BuildBmp(TrueColour(24, true)), TruePicture()});
    forms.push_back({"TrueColour32FourthByteAsAlpha", BuildBmp(TrueColour(32)), FirstColumnTransparent(TruePicture())});
    forms.push_back({"TrueColour32TopDown", BuildBmp(TrueColour(32, true)), FirstColumnTransparent(TruePicture())});
    {
        BmpLayout core = TrueColour(24);
        core.HeaderSize = 12;
        forms.push_back({"CoreHeader24", BuildBmp(core), TruePicture()});
        BmpLayout os2 = TrueColour(24);
        os2.HeaderSize = 64;
        forms.push_back({"Os2Header64", BuildBmp(os2), TruePicture()});
    }
    {
        BmpLayout fields = TrueColour(32);
        fields.Compression = 3;
        fields.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
        forms.push_back({"BitFields32", BuildBmp(fields), TruePicture()});
        // The same bytes read through masks naming the channels the other way round.
        fields.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
        forms.push_back({"BitFields32RedInTheLowByte", BuildBmp(fields), ExpectedFrom(5, 3, [](int x, int y) {
                             const Rgb c = Colours[y][x];
                             return (c & 0xFF) << 16 | (c & 0xFF00) | c >> 16;
                         })});
        // An alpha mask, with alpha 0 in the first column: that column is transparent, the other
        // colours stay as stored whatever their alpha.
        for (std::uint32_t headerSize : {108u, 124u}) {
            BmpLayout withAlpha = TrueColour(32);
            withAlpha.HeaderSize = headerSize;
            withAlpha.Compression = 3;
            withAlpha.Masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
            forms.push_back({"AlphaMaskInHeader" + std::to_string(headerSize), BuildBmp(withAlpha),
                             FirstColumnTransparent(TruePicture())});
        }
    }
    forms.push_back({"Paletted8", BuildBmp(Paletted(8, SmallPalette)), PalettedPicture(SmallPalette)});
    forms.push_back({"Paletted8V5Header", BuildBmp(Paletted(8, SmallPalette, 124)), PalettedPicture(SmallPalette)});
    {
        std::vector<Rgb> full(256);
        for (int i = 0; i < 256; ++i)
            full[std::size_t(i)] = Rgb(i) * 0x010101 ^ 0x00A05A;
        BmpLayout table = Paletted(8, full);
        table.ColoursUsed = 0; // 0 means all 256
        table.Pixels = PackRows(5, 3, 8, false, [](int x, int y) { return std::uint32_t(x * 50 + y * 3); });
        forms.push_back({"Paletted8ImpliedFullTable", BuildBmp(table),
                         ExpectedFrom(5, 3, [&](int x, int y) { return full[std::size_t(x * 50 + y * 3)]; })});
        BmpLayout core = Paletted(8, full, 12);
        forms.push_back({"CoreHeader8", BuildBmp(core), PalettedPicture(full)});
    }
    {
        std::vector<Rgb> sixteen;
        for (int i = 0; i < 16; ++i)
            sixteen.push_back(Rgb(i) * 0x110F0D);
        forms.push_back({"Paletted4", BuildBmp(Paletted(4, sixteen)), PalettedPicture(sixteen)});
    }
    // Qt swaps the two entries of a 1-bit palette whose first colour is the lighter; either way
    // round each pixel must keep its own colour.
    forms.push_back({"Paletted1DarkFirst", BuildBmp(Paletted(1, {0x102030, 0xF0E0D0})),
                     PalettedPicture({0x102030, 0xF0E0D0})});
    forms.push_back({"Paletted1LightFirst", BuildBmp(Paletted(1, {0xF0E0D0, 0x102030})),
                     PalettedPicture({0xF0E0D0, 0x102030})});
    {
        // Five bits a channel spread over 0–255: 31 is 255, so a 16-bit white is the key colour.
        BmpLayout rgb555;
        rgb555.Width = 4;
        rgb555.Height = 2;
        rgb555.BitCount = 16;
        const std::uint32_t stored[2][4] = {{0x7FFF, 0x7C00, 0x03E0, 0x001F}, {0x0000, 0x0421, 0x4210, 0x2D6B}};
        rgb555.Pixels = PackRows(4, 2, 16, false, [&](int x, int y) { return stored[y][x]; });
        const Rgb expected[2][4] = {{0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF}, {0x000000, 0x080808, 0x848484, 0x5A5A5A}};
        forms.push_back({"Rgb555", BuildBmp(rgb555), ExpectedFrom(4, 2, [&](int x, int y) { return expected[y][x]; })});

        BmpLayout rgb565 = rgb555;
        rgb565.Compression = 3;
        rgb565.Masks = {0xF800, 0x07E0, 0x001F};
        const std::uint32_t stored565[2][4] = {{0xFFFF, 0xF800, 0x07E0, 0x001F}, {0x0000, 0x0821, 0x8410, 0x0020}};
        rgb565.Pixels = PackRows(4, 2, 16, false, [&](int x, int y) { return stored565[y][x]; });
        const Rgb expected565[2][4] = {{0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF}, {0x000000, 0x080408, 0x848284, 0x000400}};
        forms.push_back({"BitFields565", BuildBmp(rgb565), ExpectedFrom(4, 2, [&](int x, int y) { return expected565[y][x]; })});
    }
    {
        // Bottom row: a run of 3 of colour 1, runs of one 2 and one 4; end of line. Middle row: a delta of
        // 2 right and 1 up lands in the top row at x 2, leaving the rest white; a literal of three.
        BmpLayout rle8 = Paletted(8, SmallPalette);
        rle8.Compression = 1;
        rle8.Pixels = QByteArray::fromHex("0301 0102 0104 0000 0002 0201 0003 010203 00 0001");
        const Rgb w = 0xFFFFFF;
        const Rgb* p = SmallPalette.data();
        const Rgb expected[3][5] = {{w, w, p[1], p[2], p[3]}, {w, w, w, w, w}, {p[1], p[1], p[1], p[2], p[4]}};
        forms.push_back({"RunLength8", BuildBmp(rle8), ExpectedFrom(5, 3, [&](int x, int y) { return expected[y][x]; })});

        // Runs alternate two nibbles; a literal of an odd count is padded to whole 16-bit words.
        BmpLayout rle4 = Paletted(4, SmallPalette);
        rle4.Compression = 2;
        rle4.Pixels = QByteArray::fromHex("0512 0000 0005 34141000 0000 0001");
        const Rgb expected4[3][5] = {{w, w, w, w, w}, {p[3], p[4], p[1], p[4], p[1]}, {p[1], p[2], p[1], p[2], p[1]}};
        forms.push_back({"RunLength4", BuildBmp(rle4), ExpectedFrom(5, 3, [&](int x, int y) { return expected4[y][x]; })});
    }
    return forms;
}

class BmpForm : public ::testing::TestWithParam<Form> {};

TEST_P(BmpForm, DecodesEveryPixelExactly)
{
    const Form& form = GetParam();
    const Image image = DecodeBmp(form.Bytes, QStringLiteral("form.bmp"));
    ASSERT_EQ(image.Width(), form.Expected.Width());
    ASSERT_EQ(image.Height(), form.Expected.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            EXPECT_EQ(image.Pixel(x, y), form.Expected.Pixel(x, y)) << "at " << x << ", " << y;
            EXPECT_EQ(image.ScanLine(y)[x] >> 24, 0xFFu) << "alpha kept at " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BmpForm, ::testing::ValuesIn(Forms()),
                         [](const ::testing::TestParamInfo<Form>& info) { return info.param.Name; });

// Forms that exist but that Qt cannot read faithfully, refused rather than shown wrong.
TEST(Bmp, FormsQtMisreadsAreRefused)
{
    BmpLayout v2 = TrueColour(24);
    BmpLayout tenBits = TrueColour(32);
    tenBits.Compression = 3;
    tenBits.Masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
    for (std::uint32_t size : {52u, 56u}) {
        v2.HeaderSize = size;
        EXPECT_THROW(DecodeBmp(BuildBmp(v2), "v.bmp"), Error) << size;
    }
    EXPECT_THROW(DecodeBmp(BuildBmp(tenBits), "v.bmp"), Error);
}

TEST(Bmp, LoadFailuresCarryThePlatformsMessagesAndThePath)
{
    TempFolder folder;
    const QByteArray good = BuildBmp(TrueColour(24));
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Message;
    } cases[] = {
        {"one byte.bmp", "B", "Stream read error"},
        {"thirteen bytes.bmp", good.left(13), "Stream read error"},
        {"png.bmp", QByteArray("\x89PNG\r\n\x1a\n") + good, "Bitmap image is not valid"},
        {"bm and text.bmp", "BM, and then some words that are no header", "Bitmap image is not valid"},
        {"fourteen bytes.bmp", good.left(14), "Bitmap image is not valid"},
        {"no last row.bmp", good.left(good.size() - 1), "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        const QString path = folder.File(c.Name);
        WriteBytes(path, c.Bytes);
        try {
            LoadBmp(path);
            ADD_FAILURE() << c.Name << " loaded";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), c.Message) << c.Name;
            EXPECT_EQ(error.Path(), path) << c.Name;
        }
    }
}

TEST(Bmp, EmptyFileIsAnEmptyImage)
{
    TempFolder folder;
    WriteBytes(folder.File("empty.bmp"), {});
    EXPECT_TRUE(LoadBmp(folder.File("empty.bmp")).IsEmpty());
}

TEST(Bmp, HugeDeclaredSizeIsRefusedByItsHeader)
{
    BmpLayout huge = TrueColour(24);
    huge.Width = 60000;
    huge.Height = 60000;
    try {
        DecodeBmp(BuildBmp(huge), "huge.bmp");
        FAIL() << "a 60000 × 60000 bitmap loaded";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Bitmap image is too large (60000 × 60000 pixels)");
    }
}

TEST(Bmp, EntriesThatAreNotFilesAreRefusedWithoutBeingRead)
{
    TempFolder folder;
    const QString fifo = folder.File("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.File("zero.bmp")));
    folder.MakeFolder("folder.bmp");
    // In a child, so that a FIFO waiting for a writer, or /dev/zero read to its end, fails the
    // test at the time limit instead of hanging it.
    const auto result = RunInChild([&] {
        int failures = 0;
        for (const char* name : {"pipe.bmp", "zero.bmp", "folder.bmp"}) {
            try {
                LoadBmp(folder.File(name));
                ++failures;
            } catch (const Error& error) {
                if (error.Message().isEmpty())
                    ++failures;
            }
        }
        return failures;
    }, 20);
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

TEST(Bmp, UnreadableFileNamesWhy)
{
    TempFolder folder;
    const QString path = folder.File("locked.bmp");
    WriteBytes(path, BuildBmp(TrueColour(24)));
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder.Path()).constData(), 0755), 0);
    // Root reads through permission bits, so the load runs as an ordinary user in a child.
    const auto result = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        try {
            LoadBmp(path);
            return 11;
        } catch (const Error& error) {
            return error.Message() == QStringLiteral("Cannot open file %1. Permission denied").arg(path) ? 0 : 12;
        }
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

// FromQImage takes a picture from any of Qt's formats; the colour each pixel holds in that format
// must come through as it is, whatever its alpha.
TEST(Image, FromQImageKeepsTheColourOfEveryFormat)
{
    QImage source(4, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, 0xFF123456);
    source.setPixel(1, 0, 0xFFFFFFFF);
    source.setPixel(2, 0, 0x80ABCDEF);
    source.setPixel(3, 0, 0x00C0FFEE);
    for (int format = QImage::Format_Mono; format < QImage::NImageFormats; ++format) {
        const QImage converted = source.convertToFormat(QImage::Format(format));
        const Image image = Image::FromQImage(converted);
        ASSERT_EQ(image.Width(), 4) << format;
        for (int x = 0; x < 4; ++x) {
            // pixel() hands premultiplied formats' values over premultiplied; pixelColor() is the
            // colour itself.
            const QRgb held = converted.pixelColor(x, 0).rgb();
            EXPECT_EQ(image.Pixel(x, 0), held & 0xFFFFFF) << "format " << format << " pixel " << x;
        }
    }
}

} // namespace
} // namespace varnhold
