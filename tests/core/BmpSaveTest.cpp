#include "compose/TileFile.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/PngFile.h"
#include "platform/core/SaveFile.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::Entries;
using testing::MakeImage;
using testing::ReadAll;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBytes;

QByteArray BlueGreenRed(Rgb colour)
{
    const char bytes[] = {char(colour & 0xFF), char((colour >> 8) & 0xFF), char((colour >> 16) & 0xFF)};
    return QByteArray(bytes, 3);
}

// Top row red, white, blue; bottom row black, 0x123456, 0xFEDCBA.
Image SmallTile()
{
    const Rgb colours[2][3] = {{0xFF0000, 0xFFFFFF, 0x0000FF}, {0x000000, 0x123456, 0xFEDCBA}};
    return MakeImage(3, 2, 0, [&](int x, int y) { return colours[y][x]; });
}

TEST(BmpSave, WritesTheFileByteForByte)
{
    const QByteArray expected = QByteArray::fromHex(
        "424d"     // "BM"
        "4e000000" // whole file: 78 bytes
        "00000000" // reserved
        "36000000" // pixels at 54
        "28000000" "03000000" "02000000" // header 40, width 3, height +2: bottom row first
        "0100" "1800"                    // 1 plane, 24 bits
        "00000000" "18000000"            // no compression, 24 bytes of pixels
        "00000000" "00000000"            // no resolution
        "00000000" "00000000"            // no palette
        "000000" "563412" "badcfe" "000000" // bottom row, blue green red, padded to 12 bytes
        "0000ff" "ffffff" "ff0000" "000000"); // top row
    EXPECT_EQ(EncodeBmp(SmallTile()).toHex(), expected.toHex());

    TempFolder folder;
    WriteTile(SmallTile(), folder.File("small.bmp"), TileFormat::Bmp);
    EXPECT_EQ(ReadAll(folder.File("small.bmp")).toHex(), expected.toHex());
}

TEST(BmpSave, TileRoundTripsThroughTheFile)
{
    // A 32×32 tile: 96-byte rows need no padding; every pixel a different colour.
    const Image tile = MakeImage(32, 32, 0, [](int x, int y) { return Rgb(x * 0x081F03 + y * 0x030807) & 0xFFFFFF; });
    TempFolder folder;
    const QString path = folder.File("Tile.bmp");
    WriteTile(tile, path, TileFormat::Bmp);
    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 54 + 32 * 96);
    EXPECT_EQ(bytes.mid(2, 4).toHex(), "360c0000"); // 3126
    EXPECT_EQ(bytes.mid(34, 4).toHex(), "000c0000"); // 3072 bytes of pixels
    // The first bytes after the headers are the bottom-left pixel, the last the top-right one.
    const Rgb bottomLeft = tile.Pixel(0, 31);
    const Rgb topRight = tile.Pixel(31, 0);
    EXPECT_EQ(bytes.mid(54, 3), BlueGreenRed(bottomLeft));
    EXPECT_EQ(bytes.right(3), BlueGreenRed(topRight));
    EXPECT_TRUE(LoadBmp(path) == tile);
    EXPECT_EQ(Entries(folder.Path()), QStringList{"Tile.bmp"});
}

TEST(BmpSave, OverwritesAnEarlierFile)
{
    TempFolder folder;
    const QString path = folder.File("Tile.bmp");
    WriteBytes(path, QByteArray(5000, 'x'));
    WriteTile(SmallTile(), path, TileFormat::Bmp);
    EXPECT_EQ(ReadAll(path), EncodeBmp(SmallTile()));
}

// Every way a save can fail here must leave the old file as it was and nothing else beside it.
TEST(BmpSave, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const QByteArray old = "the artist's earlier tile";
    struct Case {
        const char* Name;
        std::function<QString(const TempFolder&)> Prepare; // returns the path to save to
        std::function<QString(const QString&)> Message;
        bool InChildWithFileSizeLimit = false;
    };
    // What failed first, as it always read; then which file and the system's reason.
    const auto because = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const auto cannotCreate = [&](int error) {
        return [=](const QString& path) { return "Cannot create file " + path + ": " + because(error); };
    };
    const auto streamWrite = [&](int error) {
        return [=](const QString& path) { return "Stream write error\n" + path + ": " + because(error); };
    };
    const std::vector<Case> cases = {
        {"folder that does not exist", [](const TempFolder& f) { return f.File("missing/Tile.bmp"); },
         cannotCreate(ENOENT)},
        {"path that is a folder", [](const TempFolder& f) { return f.MakeFolder("Tile.bmp").chopped(1); },
         cannotCreate(EISDIR)},
        {"read-only file",
         [&](const TempFolder& f) {
             chmod(QFile::encodeName(f.File("old.bmp")).constData(), 0444);
             return f.File("old.bmp");
         },
         cannotCreate(EACCES)},
        // What a full disk does to a write, short of filling one: the write stops part-way.
        {"file size limit half-way", [](const TempFolder& f) { return f.File("old.bmp"); }, streamWrite(EFBIG), true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        WriteBytes(folder.File("old.bmp"), old);
        const QString path = c.Prepare(folder);
        const QStringList before = Entries(folder.Path());
        const QString expected = c.Message(path);
        auto save = [&]() -> QString {
            try {
                WriteTile(MakeImage(32, 32, 0x336699), path, TileFormat::Bmp);
                return QStringLiteral("saved");
            } catch (const Error& error) {
                return error.Message();
            }
        };
        if (c.InChildWithFileSizeLimit) {
            // Past 1 000 bytes writes fail with EFBIG instead of killing the process.
            const auto result = RunInChild([&] {
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{1000, 1000};
                if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    return 10;
                const QString message = save();
                if (message != expected)
                    std::fprintf(stderr, "%s\n", qPrintable(message));
                return message == expected ? 0 : 11;
            });
            EXPECT_TRUE(result.Exited && result.Status == 0) << c.Name << ": " << result.Describe();
        } else {
            EXPECT_EQ(save(), expected) << c.Name;
        }
        EXPECT_EQ(ReadAll(folder.File("old.bmp")), old) << c.Name;
        EXPECT_EQ(Entries(folder.Path()), before) << c.Name;
    }
}

// The temporary file cannot be made in a folder the user may not write to; the save must fail
// rather than fall back to writing over the old file in place. Root writes anywhere, so the save
// runs as an ordinary user.
TEST(BmpSave, NeverWritesInPlaceWhenNoTemporaryFileCanBeMade)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the save as another user";
    TempFolder folder;
    const QString path = folder.File("Tile.bmp");
    WriteBytes(path, "old");
    chmod(QFile::encodeName(path).constData(), 0666);
    chmod(QFile::encodeName(folder.Path()).constData(), 0555);
    const auto result = RunInChild([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 10;
        try {
            WriteTile(SmallTile(), path, TileFormat::Bmp);
            return 11;
        } catch (const Error& error) {
            return error.Message() == FileMessages::CannotCreate(path, QString::fromLocal8Bit(std::strerror(EACCES))) ? 0 : 12;
        }
    });
    chmod(QFile::encodeName(folder.Path()).constData(), 0700);
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
    EXPECT_EQ(ReadAll(path), "old");
}

// Saving through a link replaces the file it points to and keeps the link, as an editor would.
TEST(BmpSave, SavingThroughALinkReplacesItsTarget)
{
    TempFolder folder;
    const QString target = folder.MakeFolder("real") + "target.bmp";
    WriteBytes(target, "old");
    const QString link = folder.File("link.bmp");
    ASSERT_TRUE(QFile::link(target, link));
    WriteFileReplacing(link, EncodeBmp(SmallTile()));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(target), EncodeBmp(SmallTile()));
    EXPECT_EQ(Entries(folder.Path() + "real"), QStringList{"target.bmp"});
}

// A tile lands where it is named and nowhere else: a link of that name is replaced by the tile,
// and what the link led to (which could be anything, a composition or a variant among them) is
// left as it was.
TEST(BmpSave, WritingATileToALinkReplacesTheLinkNotItsTarget)
{
    for (const TileFormat format : {TileFormat::Bmp, TileFormat::Png}) {
        TempFolder folder;
        const QString target = folder.MakeFolder("real") + "target.bmp";
        WriteBytes(target, "old");
        const QString link = folder.File("link.bmp");
        ASSERT_TRUE(QFile::link(target, link));
        WriteTile(SmallTile(), link, format);
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(ReadAll(link), format == TileFormat::Bmp ? EncodeBmp(SmallTile()) : EncodePng(SmallTile()));
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(Entries(folder.Path() + "real"), QStringList{"target.bmp"});
        EXPECT_EQ(Entries(folder.Path()), (QStringList{"link.bmp", "real"}));
    }
}

} // namespace
} // namespace varnhold
