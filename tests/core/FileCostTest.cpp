// What a file costs is what its picture holds: a file that declares more than its data could
// fill fails alone, before anything is allocated for it, and what a file holds besides its
// picture (data after the pixels, a chunk of its own, a tail after its end) is never read,
// however large.

#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"
#include "reading/ReadParts.h"
#include "strips/PartStrips.h"
#include "support/BmpBuilder.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/HostileCorpus.h"
#include "support/ProcessMemory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <map>
#include <malloc.h>
#include <sys/resource.h>

namespace varnhold {
namespace {

using testing::AddressSpaceInUse;
using testing::MakeImage;
using testing::PeakResident;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;
using namespace testing::corpus;

// A bitmap of the layout's kind at width × height, holding the pixel bytes given in hex.
QByteArray Bitmap(testing::BmpLayout layout, std::int32_t width, std::int32_t height, const char* pixelsHex)
{
    layout.Width = width;
    layout.Height = height;
    layout.Pixels = QByteArray::fromHex(pixelsHex);
    return testing::BuildBmp(layout);
}

QByteArray PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

QByteArray SquarePng(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return PngOf(image);
}

// A PNG whose image data ends after its first row: its chunks are whole and its data could fill
// it, so only decoding finds it broken.
QByteArray BrokenPng(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(0xFF336699);
    return WithImageData(PngOf(image), qCompress(QByteArray(1 + width * 4, '\0')).mid(4));
}

QByteArray BrokenSquarePng()
{
    return BrokenPng(40, 40);
}

// Twenty good 1 × 1 PNGs after one listed first that declares 13 × 14 and does not decode.
std::vector<std::pair<QString, QByteArray>> BrokenBeforeTwentyDots()
{
    std::vector<std::pair<QString, QByteArray>> files{{"00 broken.png", BrokenPng(13, 14)}};
    for (int i = 1; i <= 20; ++i)
        files.push_back({QStringLiteral("%1 dot.png").arg(i, 2, 10, QLatin1Char('0')), SquarePng(1, 0xFF000000u | QRgb(i))});
    return files;
}

QStringList TwentyDots()
{
    QStringList cells;
    for (int i = 1; i <= 20; ++i)
        cells << QStringLiteral("%1 dot.png").arg(i, 2, 10, QLatin1Char('0'));
    return cells;
}

struct CostCase {
    const char* Name;
    long long MaxPixels;
    std::vector<std::pair<QString, QByteArray>> Files;
    QStringList Cells;                          // the files given cells, in order
    std::map<QString, QString> Problems;        // file (or the folder, "") → start of its message
};

void PrintTo(const CostCase& c, std::ostream* out)
{
    *out << c.Name;
}

const QString TooLargeForItsData = QStringLiteral("PNG image is too large for its data");
const QString NotValid = QStringLiteral("PNG image is not valid: ");

std::vector<std::pair<QString, QByteArray>> GoodPngs()
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (int i = 1; i <= 5; ++i)
        files.push_back({QStringLiteral("0%1 good.png").arg(i), SquarePng(10, 0xFF000000u | QRgb(0x101010 * i))});
    return files;
}

std::vector<std::pair<QString, QByteArray>> With(std::vector<std::pair<QString, QByteArray>> files,
                                                 const std::vector<std::pair<QString, QByteArray>>& more)
{
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

const QStringList GoodCells{"01 good.png", "02 good.png", "03 good.png", "04 good.png", "05 good.png"};

// The limit of 1500 pixels leaves room for the five good 10 × 10 variants (500 pixels, a strip of
// 12 × 12 cells) and not for a 40 × 40 one beside them.
const CostCase CostCases[] = {
    {"ATinyFileDeclaring8192By8192FailsAloneAmongGoodVariants", MaxImagePixels,
     With(GoodPngs(), {{"06 huge.png", PngHeaderAlone(8192, 8192)}}), GoodCells, {{"06 huge.png", TooLargeForItsData}}},
    {"ItsBitmapKindFailsAloneToo", MaxImagePixels,
     With({{"01 good.bmp", EncodeBmp(MakeImage(10, 10, 0x102030))}},
          {{"02 huge.bmp", Bitmap(RunLength(), 8192, 8192, "0001")}}),
     {"01 good.bmp"}, {{"02 huge.bmp", "Bitmap image is too large for its data"}}},
    {"AFileThatDoesNotDecodeNeverCountsAgainstThePart", 1500, With(GoodPngs(), {{"06 broken.png", BrokenSquarePng()}}),
     GoodCells, {{"06 broken.png", NotValid}}},
    {"NorWhenItIsListedFirst", 1500,
     With({{"00 broken.png", BrokenSquarePng()}}, With(GoodPngs(), {{"06 huge.png", PngHeaderAlone(8192, 8192)}})),
     GoodCells, {{"00 broken.png", NotValid}, {"06 huge.png", TooLargeForItsData}}},
    // 200 pixels hold the strip (22 cells of 3 × 3) and the broken file's 182 beside at most 18
    // dots: whenever it takes its share before the last dot does, the dots fit only if a failed
    // decode gives that share back.
    {"AFileThatFailsToDecodeGivesBackWhatItTook", 200, BrokenBeforeTwentyDots(), TwentyDots(),
     {{"00 broken.png", NotValid}}},
    {"APictureThatDecodesDoesCount", 1500, With(GoodPngs(), {{"06 large.png", SquarePng(40, 0xFF336699)}}), {},
     {{"", "The strip of this part would be too large (more than 1500 pixels)"}}},
    {"BesideBitmapsToo", 1500,
     {{"01 good.bmp", EncodeBmp(MakeImage(10, 10, 0x102030))},
      {"02 good.bmp", EncodeBmp(MakeImage(10, 10, 0x203040))},
      {"03 large.png", SquarePng(40, 0xFF336699)}},
     {},
     {{"", "The strip of this part would be too large (more than 1500 pixels)"}}},
};

class FileCostStrip : public ::testing::TestWithParam<CostCase> {};

TEST_P(FileCostStrip, OnlyPicturesThatDecodeCountAgainstThePartsLimit)
{
    const CostCase& c = GetParam();
    TempFolder folder;
    for (const auto& [name, bytes] : c.Files)
        WriteBytes(folder.File(name), bytes);
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(folder.Path(), Part::Head, problems, c.MaxPixels);

    QStringList cells;
    for (const QString& file : strip.CellFiles())
        if (!file.isEmpty())
            cells << file;
    EXPECT_EQ(cells, c.Cells);
    ASSERT_EQ(problems.size(), c.Problems.size());
    for (const StartupProblem& problem : problems) {
        const QString file = problem.Path.mid(folder.Path().size());
        const auto expected = c.Problems.find(file);
        ASSERT_NE(expected, c.Problems.end()) << problem.Path.toStdString() << ": " << problem.Message.toStdString();
        EXPECT_TRUE(problem.Message.startsWith(expected->second)) << problem.Message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(FileCost, FileCostStrip, ::testing::ValuesIn(CostCases),
                         [](const auto& info) { return std::string(info.param.Name); });

constexpr qint64 Huge = 250'000'000;

// Writes bytes, then makes the file Huge bytes long; the rest reads as zeros and takes no disk.
void WriteWithTail(const QString& path, const QByteArray& bytes)
{
    WriteBytes(path, bytes);
    QFile file(path);
    ASSERT_TRUE(file.resize(Huge));
}

// A 1 × 1 PNG with a chunk of its own of Huge bytes before its image data: the chunk's header and
// the rest written, its data left a hole.
void WriteWithHugeChunk(const QString& path, const QByteArray& png)
{
    const qsizetype data = png.indexOf("IDAT") - 4;
    QByteArray header(8, '\0');
    qToBigEndian(std::uint32_t(Huge), header.data());
    header.replace(4, 4, "vaRn");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png.left(data) + header);
    ASSERT_TRUE(file.seek(data + 8 + Huge));
    file.write(QByteArray(4, '\0')); // a checksum nobody reads
    file.write(png.mid(data));
}

// The bitmap with its pixels moved Huge bytes past its headers, which end at headersEnd; the
// space between is a hole.
void WriteWithPixelsFarOff(const QString& path, QByteArray bitmap, int headersEnd)
{
    const QByteArray pixels = bitmap.mid(headersEnd);
    testing::SetU32(bitmap, testing::BmpField::PixelOffset, std::uint32_t(Huge));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bitmap.left(headersEnd));
    ASSERT_TRUE(file.seek(Huge));
    file.write(pixels);
}

void LinkSevenTimes(const QString& folder, const QString& name)
{
    for (int i = 1; i <= 7; ++i)
        ASSERT_TRUE(QFile::link(folder + name, folder + QStringLiteral("link %1 ").arg(i) + name));
}

TEST(FileCost, FilesOfAnySizeCostWhatTheirPicturesHold)
{
    TempFolder program;
    const QByteArray dotPng = SquarePng(1, 0xFF102030);
    // Head: a 1 × 1 bitmap with 250 MB after its pixels, and seven links to it.
    const QString head = program.MakeFolder("Head");
    WriteWithTail(head + "tail.bmp", EncodeBmp(MakeImage(1, 1, 0x102030)));
    LinkSevenTimes(head, "tail.bmp");
    // Torso: a 1 × 1 PNG with a chunk of its own of 250 MB, and seven links to it.
    const QString torso = program.MakeFolder("Torso");
    WriteWithHugeChunk(torso + "chunk.png", dotPng);
    LinkSevenTimes(torso, "chunk.png");
    // Legs: a 1 × 1 PNG with 250 MB after its end.
    const QString legs = program.MakeFolder("Legs");
    WriteWithTail(legs + "tail.png", dotPng);
    LinkSevenTimes(legs, "tail.png");
    // Robe: a paletted and a run-length 1 × 1 bitmap, each with 250 MB after its picture.
    const QString robe = program.MakeFolder("Robe");
    WriteWithTail(robe + "paletted.bmp", Bitmap(Paletted(), 1, 1, "01000000"));
    WriteWithTail(robe + "run-length.bmp", Bitmap(RunLength(), 1, 1, "0102 0001"));
    // Arm left: 1 × 1 bitmaps whose pixels lie 250 MB past their headers.
    const QString armLeft = program.MakeFolder("Arm left");
    WriteWithPixelsFarOff(armLeft + "far.bmp", EncodeBmp(MakeImage(1, 1, 0x102030)), 54);
    WriteWithPixelsFarOff(armLeft + "far paletted.bmp", Bitmap(Paletted(), 1, 1, "02000000"), 54 + 3 * 4);
    // Cloak: tiny files declaring 8192 × 8192 beside a good variant.
    const QString cloak = program.MakeFolder("Cloak");
    for (int i = 0; i < 11; ++i)
        WriteBytes(cloak + QStringLiteral("huge %1.png").arg(i), PngHeaderAlone(8192, 8192));
    WriteBytes(cloak + "good.png", dotPng);
    // And the background: 1 × 1 with 250 MB after its pixels.
    WriteWithTail(program.File("Background.bmp"), EncodeBmp(MakeImage(1, 1, 0x405060)));

    const long long inUse = AddressSpaceInUse();
    ASSERT_GT(inUse, 0);
    const auto result = RunInChild([&] {
#ifndef VARNHOLD_ADDRESS_SANITIZER
        // Only a safety net, so that reading every file whole fails at once instead of taking
        // gigabytes: what is measured is the peak below.
        mallopt(M_ARENA_MAX, 1);
        const rlimit limit{rlim_t(inUse + 1024LL * 1024 * 1024), rlim_t(inUse + 1024LL * 1024 * 1024)};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return 10;
#endif
        const long long before = PeakResident();
        PartStrips strips;
        const std::vector<StartupProblem> problems = LoadPartStrips(strips, program.Path());
        const BackgroundRead background = ReadBackground(program.Path());
        const long long grown = PeakResident() - before;

        // Eight cells of one pixel each, the last as coloured as the first.
        for (Part part : {Part::Head, Part::Torso, Part::Legs}) {
            const Strip& strip = strips[part];
            if (strip.CellWidth != 3 || strip.CellCount() != 9 || strip.FileOfCell(8).isEmpty()
                || strip.Pixels.Pixel(3 * 8 + 1, 1) != 0x102030)
                return 20 + int(part);
        }
        if (strips[Part::Robe].CellFiles() != std::vector<QString>{QString(), "paletted.bmp", "run-length.bmp"})
            return 31;
        if (strips[Part::ArmLeft].CellFiles() != std::vector<QString>{QString(), "far paletted.bmp", "far.bmp"}
            || strips[Part::ArmLeft].Pixels.Pixel(3 + 1, 1) != testing::corpus::Palette[2] || strips[Part::ArmLeft].Pixels.Pixel(6 + 1, 1) != 0x102030)
            return 35;
        if (strips[Part::Cloak].CellFiles().size() != 13 || strips[Part::Cloak].CellFiles()[1] != "good.png")
            return 32;
        int refused = 0;
        for (const StartupProblem& problem : problems)
            refused += problem.OfPart == Part::Cloak && problem.Message.startsWith(TooLargeForItsData);
        if (refused != 11 || problems.size() != 11 + (PartCount - 6)) // and the part folders not made
            return 33;
        if (background.Pixels.Width() != 1 || background.Pixels.Pixel(0, 0) != 0x405060 || !background.Problems.empty())
            return 34;
        // The strips and the files' first bytes; a single huge file read whole would be 238 MiB.
        if (grown > 32LL * 1024 * 1024)
            return 40;
        return 0;
    }, 120);
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

// 8192 × 8192 of colour with alpha whose image data, stored without compression, ends after 64
// rows: 2 MiB of data, enough to pass as able to fill the picture, but 64 rows are all it costs.
TEST(FileCost, APngWhoseDataEndsEarlyCostsNoMoreThanItsRows)
{
    TempFolder folder;
    QByteArray rows;
    for (int y = 0; y < 64; ++y)
        rows += QByteArray(1, '\0') + QByteArray(8192 * 4, char(y));
    const QString path = folder.File("early end.png");
    WriteBytes(path, WithImageData(PngHeaderAlone(8192, 8192), qCompress(rows, 0).mid(4)));

    const auto result = RunInChild([&] {
        const long long before = PeakResident();
        try {
            DecodePng(PictureFile(path));
            return 10;
        } catch (const Error& error) {
            if (error.Message() != "PNG image is not valid: Not enough image data" || error.Path() != path)
                return 11;
        }
        // The rows that came and the file's data read in pieces; the whole picture is 256 MiB.
        return PeakResident() - before > 32LL * 1024 * 1024 ? 12 : 0;
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

} // namespace
} // namespace varnhold
