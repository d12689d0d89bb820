/*
 * Checks that a run-length BMP whose header declares far more pixels than its stream could account
 * for is refused with an Error before the pixels are allocated. RunLengthFile and EmptyLines build
 * files of a chosen declared size and stream length. The parameterised test takes both sides of
 * the limit through DecodeBmp. The last test passes a hundred tiny files to LoadBmp in a child
 * process with little address space left, where allocating the declared picture would fail.
 */
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "support/BmpBuilder.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/ProcessMemory.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/resource.h>

namespace varnhold {
namespace {

using testing::BmpLayout;
using testing::BuildBmp;
using testing::AddressSpaceInUse;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;

constexpr Rgb Ink = 0x102030;

// A run-length file of width × height whose stream is `stream`, with a one-colour palette.
QByteArray RunLengthFile(std::int32_t width, std::int32_t height, const QByteArray& stream, bool fourBits = false)
{
    BmpLayout layout;
    layout.Width = width;
    layout.Height = height;
    // Depth and compression must agree: in a BMP header, compression 1 is run lengths of 8-bit
    // pixels and 2 is run lengths of 4-bit ones.
    layout.BitCount = fourBits ? 4 : 8;
    layout.Compression = fourBits ? 2 : 1;
    layout.Palette = {Ink};
    layout.ColoursUsed = 1;
    layout.Pixels = stream;
    return BuildBmp(layout);
}

// `lines` ends of line followed by the end mark: a valid stream that paints nothing.
QByteArray EmptyLines(int lines)
{
    // Each end of line takes 2 bytes and the end mark 2 more, so the stream has 2 × (lines + 1)
    // bytes: 4095 lines give 8192.
    return QByteArray::fromHex("0000").repeated(lines) + QByteArray::fromHex("0001");
}

struct BoundCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    QByteArray Stream;
    bool FourBits;
    bool Loads;
};

void PrintTo(const BoundCase& c, std::ostream* out)
{
    *out << c.Name;
}

// A stream may hold 128 pixels for each of its bytes, and any picture may hold 256 × 256.
const BoundCase BoundCases[] = {
    {"256 by 256 from the end mark alone", 256, 256, EmptyLines(0), false, true},
    {"65536 by 1 from the end mark alone", 65536, 1, EmptyLines(0), false, true},
    {"one pixel more", 65537, 1, EmptyLines(0), false, false},
    {"257 by 256 from 2 bytes", 257, 256, EmptyLines(0), false, false},
    {"1024 by 1024 from 8192 bytes", 1024, 1024, EmptyLines(4095), false, true},
    {"1024 by 1024 from 8190 bytes", 1024, 1024, EmptyLines(4094), false, false},
    {"rle4 1024 by 1024 from 8192 bytes", 1024, 1024, EmptyLines(4095), true, true},
    {"rle4 1024 by 1024 from 8190 bytes", 1024, 1024, EmptyLines(4094), true, false},
    {"top-down 1024 by 1024 from 8190 bytes", 1024, -1024, EmptyLines(4094), false, false},
    {"8192 by 8192 from 60 bytes", 8192, 8192, EmptyLines(29), false, false},
};

class RunLengthBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(RunLengthBound, LoadsWhiteOrIsRefusedBeforeAllocating)
{
    const BoundCase& c = GetParam();
    const QByteArray file = RunLengthFile(c.Width, c.Height, c.Stream, c.FourBits);
    const int height = std::abs(c.Height);
    // At the limit, 8192 bytes × 128 is 1048576, exactly 1024 × 1024, and loads; 8190 bytes allow
    // 1048320 and are refused. 257 × 256 is 65792, just over the 65536 granted whatever the
    // stream's length.
    if (c.Loads) {
        const Image image = DecodeBmp(file, "bound.bmp");
        ASSERT_EQ(image.Width(), c.Width);
        ASSERT_EQ(image.Height(), height);
        // Steps of 97 and 89 keep big pictures quick: 1024 × 1024 takes 132 checks. The stream
        // paints nothing, so each sample must be KeyColour and not Ink, the palette's first entry.
        for (int y = 0; y < height; y += 97)
            for (int x = 0; x < c.Width; x += 89)
                ASSERT_EQ(image.Pixel(x, y), KeyColour) << x << ", " << y;
    } else {
        try {
            DecodeBmp(file, "bound.bmp");
            FAIL() << "loaded";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Bitmap image is too large for its data (%1 × %2 pixels from %3 bytes)")
                                           .arg(c.Width)
                                           .arg(height)
                                           .arg(c.Stream.size()));
            EXPECT_EQ(error.Path(), "bound.bmp");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeclaredSize, RunLengthBound, ::testing::ValuesIn(BoundCases),
                         [](const auto& info) {
                             // GoogleTest takes letters, digits and underscores in a parameter's
                             // name, so other characters become underscores. Names in BoundCases
                             // must still differ after that.
                             std::string name;
                             for (const char* c = info.param.Name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(DeclaredSize, AHundredSixtyByteFilesDeclaring8192By8192LoadIn64MiB)
{
#ifdef VARNHOLD_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space for its shadow memory, "
                    "so no address-space limit can be set under it";
#endif
    TempFolder folder;
    // Every way such a file can end: the end mark at once, an end of line first, no end mark,
    // rows stored top first, four bits a pixel.
    const std::vector<QByteArray> kinds = {
        RunLengthFile(8192, 8192, QByteArray::fromHex("0001")),
        RunLengthFile(8192, 8192, QByteArray::fromHex("0000")),
        RunLengthFile(8192, 8192, QByteArray::fromHex("0101")),
        RunLengthFile(8192, -8192, QByteArray::fromHex("0001")),
        RunLengthFile(8192, 8192, QByteArray::fromHex("0001"), true),
    };
    QStringList paths;
    for (int i = 0; i < 100; ++i) {
        const QByteArray& bytes = kinds[std::size_t(i) % kinds.size()];
        // 14 bytes of file header, 40 of info header, 4 for the one palette entry and 2 of stream.
        ASSERT_EQ(bytes.size(), 60);
        paths << folder.File(QStringLiteral("huge %1.bmp").arg(i));
        WriteBytes(paths.back(), bytes);
    }
    // RLIMIT_AS caps the whole address space, so the 64 MiB are added to what is already in use.
    const long long inUse = AddressSpaceInUse();
    ASSERT_GT(inUse, 0);
    // One 8192 × 8192 picture is 256 MiB: a single one believed would not fit.
    const rlimit limit{rlim_t(inUse + 64LL * 1024 * 1024), rlim_t(inUse + 64LL * 1024 * 1024)};
    // The limit is set inside the child so that it does not bind the tests that follow. The status
    // tells what happened: 10 when the limit cannot be set, 11 when a file loads, 12 when the
    // error has another message or path, 0 when all hundred are refused.
    const auto result = RunInChild([&] {
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return 10;
        for (const QString& path : paths) {
            try {
                LoadBmp(path);
                return 11;
            } catch (const Error& error) {
                if (!error.Message().startsWith("Bitmap image is too large for its data") || error.Path() != path)
                    return 12;
            }
        }
        return 0;
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
}

} // namespace
} // namespace varnhold
