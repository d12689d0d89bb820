/*
 * Checks that pictures and texts reach the disk whole, and that a failed write leaves neither a
 * damaged file nor a stray one behind. PNG rows go through a callback into memory and are decoded
 * again, while sheets and batches go into a temporary folder whose contents and list of entries
 * are then compared. Failures on disk must arrive as Error, with the text FileMessages builds from
 * the path and the system's words for an errno value. A full disk is imitated by a file-size limit
 * in a child process, which answers through its exit status: 0 for the expected error, 10 or more
 * for anything else.
 */
#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/PngFile.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"
#include "sheets/SheetFiles.h"

#include "support/Child.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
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

// The system's wording is looked up at run time, so expected messages match in whatever language
// strerror answers.
QString Because(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Five by four: transparent corners, colours, and white that is drawn.
Image Picture()
{
    Image image = MakeImage(5, 4, 0x336699, [](int x, int y) { return Rgb(0x010203 * (x + 4 * y)); });
    image.SetPixel(0, 0, KeyColour);
    image.SetPixel(4, 3, KeyColour);
    // Written straight into the row because this value differs from KeyColour, the white that
    // means transparent; the round trip must keep the two apart.
    image.ScanLine(1)[2] = VisibleWhite;
    return image;
}

TEST(PngWriter, RowsWrittenAFewAtATimeReadBackAsTheImage)
{
    const Image picture = Picture();
    QByteArray bytes;
    // The callback reports by its return value: an empty string means the bytes were taken, other
    // text becomes the error's message.
    PngWriter png(5, 4, [&](const char* data, std::size_t size) {
        bytes.append(data, qsizetype(size));
        return QString();
    }, "sheet.png");
    // Rows are given as first and one past the last: 0, 1 is row 0 alone and 1, 4 is rows 1 to 3,
    // which completes the four.
    png.WriteRows(picture, 0, 1);
    png.WriteRows(picture, 1, 4);
    png.Finish();
    const Image read = DecodePng(bytes, "sheet.png");
    EXPECT_EQ(read, picture);
    // Exactly what the tile's own PNG holds, pixel for pixel.
    EXPECT_EQ(read, DecodePng(EncodePng(picture), "tile.png"));
}

TEST(PngWriter, AFailedWriteOrAPictureLeftShortIsAnError)
{
    const Image picture = Picture();
    int calls = 0;
    const auto failing = [&](const char*, std::size_t) {
        // The first call succeeds and later ones fail, so the error strikes after output has
        // begun.
        return ++calls > 1 ? QStringLiteral("Stream write error\nsheet.png: No space left on device") : QString();
    };
    // Construction, rows and Finish all run inside the try below, since the test does not fix
    // which of them makes the second call and so throws.
    const auto write = [&] {
        PngWriter png(5, 4, failing, "sheet.png");
        png.WriteRows(picture, 0, 4);
        png.Finish();
    };
    try {
        write();
        ADD_FAILURE() << "a failed write went unnoticed";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Stream write error\nsheet.png: No space left on device");
    }

    PngWriter shortOne(5, 4, [](const char*, std::size_t) { return QString(); }, "short.png");
    // Rows 0 to 2 of four: Finish must count what it was given rather than close a picture with a
    // row missing.
    shortOne.WriteRows(picture, 0, 3);
    try {
        shortOne.Finish();
        ADD_FAILURE() << "a picture short of a row was finished";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), "Cannot encode PNG image short.png: 3 of its 4 rows were written");
    }
    EXPECT_THROW(shortOne.WriteRows(Image(6, 1), 0, 1), Error);
}

// Three tiles of four pixels, two a row, two pixels of padding: each tile a colour of its own
// with its top-left pixel transparent.
TEST(SheetFiles, TheSheetHoldsEachTileInItsFrameOnTransparentGround)
{
    TempFolder folder;
    const SheetFiles files = SheetFilesFor(folder.File("cast.png"));
    EXPECT_EQ(files.Metadata, folder.File("cast.json"));
    EXPECT_EQ(files.Credits, folder.File("cast.credits.csv"));
    // Three tiles at two a row need two rows and leave the fourth place empty. Each side is 2 + 4
    // + 2 + 4 + 2 = 14 pixels.
    const SheetLayout layout = LayOutSheet(3, 2, 2, 4);
    const Rgb colours[] = {0xAA0000, 0x00AA00, 0x0000AA};
    WriteSheet(files, layout,
               [&](int index, Image& tile) {
                   tile.FillRect(tile.Bounds(), colours[index]);
                   tile.SetPixel(0, 0, KeyColour);
               },
               "{}\n", "part,file,author,licence,url\r\n");
    EXPECT_EQ(Entries(folder.Path()), (QStringList{"cast.credits.csv", "cast.json", "cast.png"}));
    EXPECT_EQ(ReadAll(files.Metadata), "{}\n");
    EXPECT_EQ(ReadAll(files.Credits), "part,file,author,licence,url\r\n");
    const Image sheet = DecodePng(ReadAll(files.Picture), files.Picture);
    ASSERT_EQ(sheet.Width(), 14);
    ASSERT_EQ(sheet.Height(), 14);
    // Where each tile lies, by hand: padding 2, tiles 4, so 2..5 and 8..11.
    const struct {
        int Left, Top;
        Rgb Colour;
    } frames[] = {{2, 2, 0xAA0000}, {8, 2, 0x00AA00}, {2, 8, 0x0000AA}};
    int drawn = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) {
            // The raw value is read because IsKeyPixel judges the whole of it; the mask below
            // keeps just the colour for comparison.
            const std::uint32_t pixel = sheet.ScanLine(y)[x];
            std::optional<Rgb> expected;
            // A pixel outside the three frames, or at a frame's top-left corner, keeps no expected
            // colour and must be transparent. That covers the padding and the empty place at 8, 8.
            for (const auto& frame : frames)
                if (x >= frame.Left && x < frame.Left + 4 && y >= frame.Top && y < frame.Top + 4
                    && !(x == frame.Left && y == frame.Top))
                    expected = frame.Colour;
            if (expected) {
                ++drawn;
                EXPECT_EQ(pixel & 0xFFFFFF, *expected) << x << "," << y;
            } else {
                EXPECT_TRUE(IsKeyPixel(pixel)) << x << "," << y;
            }
        }
    // Each tile has 4 × 4 pixels less its transparent corner, so 45 in all; a frame listed partly
    // outside the sheet would lower the count.
    EXPECT_EQ(drawn, 3 * 15);
}

TEST(SheetFiles, ASheetThatCannotBeWrittenWhollyChangesNoneOfItsFiles)
{
    const auto draw = [](int, Image& tile) { tile.FillRect(tile.Bounds(), 0x123456); };
    // A folder in the way of the credits: nothing of the sheet is written.
    {
        TempFolder folder;
        const SheetFiles files = SheetFilesFor(folder.File("cast.png"));
        WriteBytes(files.Picture, "old picture");
        QDir(folder.Path()).mkdir("cast.credits.csv");
        try {
            WriteSheet(files, LayOutSheet(4, std::nullopt, 0, 32), draw, "{}", "csv");
            ADD_FAILURE() << "written over a folder";
        } catch (const Error& error) {
            // The credits are the last of the three names, yet their failure must leave the old
            // picture untouched and no cast.json behind.
            EXPECT_EQ(error.Message(), FileMessages::CannotCreate(files.Credits, Because(EISDIR)));
        }
        EXPECT_EQ(ReadAll(files.Picture), "old picture");
        EXPECT_EQ(Entries(folder.Path()), (QStringList{"cast.credits.csv", "cast.png"}));
    }
    // The disk fills while the picture is written, or after it, while the metadata is: the
    // earlier sheet stays whole either way.
    for (const bool whilePicture : {true, false}) {
        TempFolder folder;
        const SheetFiles files = SheetFilesFor(folder.File("cast.png"));
        for (const QString& path : {files.Picture, files.Metadata, files.Credits})
            WriteBytes(path, "earlier");
        // The limit holds for the whole process and lowers the hard limit too, so it is set in a
        // child to keep it off the other tests.
        const auto result = RunInChild([&] {
            // By default this signal ends the process when a file outgrows the limit; ignored, the
            // write fails with EFBIG instead, which is the error under test.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{20000, 20000};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 10;
            // Noise, which compresses to far more than the limit.
            std::uint32_t state = 1;
            // The state carries over from tile to tile, so no tile repeats another. 64 tiles of 32
            // × 32 hold 65536 pixels, about 196 KB at three bytes each, against a limit of 20000
            // bytes.
            const auto noise = [&](int, Image& tile) {
                for (int y = 0; y < tile.Height(); ++y)
                    for (int x = 0; x < tile.Width(); ++x)
                        tile.SetPixel(x, y, (state = state * 1664525u + 1013904223u) >> 8);
            };
            // One tile of a single colour compresses to well under the limit, so the picture
            // succeeds and the 50000 bytes of metadata are what fails.
            const auto blank = [](int, Image& tile) { tile.FillRect(tile.Bounds(), KeyColour); };
            try {
                if (whilePicture)
                    WriteSheet(files, LayOutSheet(64, std::nullopt, 0, 32), noise, "{}", "csv");
                else
                    WriteSheet(files, LayOutSheet(1, std::nullopt, 0, 32), blank, QByteArray(50000, ' '), "csv");
                return 11;
            } catch (const Error& error) {
                // The message must name the file that hit the limit, which tells the two passes
                // apart.
                const QString full = whilePicture ? files.Picture : files.Metadata;
                return error.Message() == FileMessages::StreamWriteIn(full, Because(EFBIG)) ? 0 : 12;
            }
        });
        EXPECT_TRUE(result.Exited && result.Status == 0) << whilePicture << ": " << result.Describe();
        for (const QString& path : {files.Picture, files.Metadata, files.Credits})
            EXPECT_EQ(ReadAll(path), "earlier") << whilePicture << ": " << path.toStdString();
        EXPECT_EQ(Entries(folder.Path()), (QStringList{"cast.credits.csv", "cast.json", "cast.png"}));
    }
}

TEST(FileBatch, WritesEveryFileWholeAndLeavesNothingElse)
{
    TempFolder folder;
    // The older text is longer so that overwriting without cutting the file short would leave its
    // tail after "second".
    WriteBytes(folder.File("b.txt"), "an older b, longer than the new one");
    FileBatch batch(folder.Path());
    batch.Write("a.txt", "first");
    batch.Write("b.txt", "second");
    batch.Finish();
    EXPECT_EQ(ReadAll(folder.File("a.txt")), "first");
    EXPECT_EQ(ReadAll(folder.File("b.txt")), "second");
    EXPECT_EQ(Entries(folder.Path()), (QStringList{"a.txt", "b.txt"}));
}

TEST(FileBatch, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothingUnderItsName)
{
    TempFolder folder;
    WriteBytes(folder.File("kept.txt"), "mine");
    // Read-only for its owner as well: the batch must refuse it with EACCES, not replace it by way
    // of the writable folder.
    chmod(QFile::encodeName(folder.File("kept.txt")).constData(), 0444);
    QDir(folder.Path()).mkdir("folder.txt");
    FileBatch batch(folder.Path());
    // Turns the outcome into text, so that one batch can be tried with several names and must
    // still give the right error after earlier failures.
    const auto write = [&](const QString& name, const QByteArray& bytes) -> QString {
        try {
            batch.Write(name, bytes);
            return QStringLiteral("written");
        } catch (const Error& error) {
            return error.Message();
        }
    };
    EXPECT_EQ(write("kept.txt", "theirs"), FileMessages::CannotCreate(folder.File("kept.txt"), Because(EACCES)));
    EXPECT_EQ(write("folder.txt", "x"), FileMessages::CannotCreate(folder.File("folder.txt"), Because(EISDIR)));
    // ENOENT is expected because the batch does not create folders named in a path.
    EXPECT_EQ(write("missing/a.txt", "x"), FileMessages::CannotCreate(folder.File("missing/a.txt"), Because(ENOENT)));
    const auto result = RunInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        // 5000 bytes against a limit of 1000 fail partway; the entries checked below show that the
        // part already written is gone.
        return write("big.txt", QByteArray(5000, 'x')) == FileMessages::StreamWriteIn(folder.File("big.txt"), Because(EFBIG))
                   ? 0
                   : 11;
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
    EXPECT_EQ(ReadAll(folder.File("kept.txt")), "mine");
    EXPECT_EQ(Entries(folder.Path()), (QStringList{"folder.txt", "kept.txt"}));
}

} // namespace
} // namespace varnhold
