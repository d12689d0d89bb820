#include "platform/core/Error.h"
#include "strips/AddVariantFiles.h"
#include "support/Child.h"
#include "support/Fixtures.h"
#include "support/HostileCorpus.h"
#include "support/NotPictures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

using testing::Entries;
using testing::MakeImage;
using testing::ReadAll;
using testing::RunInChild;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

// What ReadVariantFiles refused, or "read" when it refused nothing.
QString Refusal(const QStringList& sources, const QString& folder)
{
    try {
        ReadVariantFiles(sources, folder);
        return QStringLiteral("read");
    } catch (const Error& error) {
        return error.Message();
    }
}

// A part folder with one variant in it, and a folder of files to drop beside it.
struct Drop {
    TempFolder root;
    QString part = root.MakeFolder(QStringLiteral("Head"));
    QString from = root.MakeFolder(QStringLiteral("desktop"));
    // Never read as a picture here, only compared.
    QByteArray existing = "the artist's own file";

    Drop()
    {
        WriteBytes(part + "01 old.png", existing);
        WriteBmp(from + "good.bmp", MakeImage(3, 2, 0x123456));
        WriteBytes(from + "good.png", testing::corpus::AlphaPng());
    }
};

TEST(AddVariantFiles, GoodPicturesAreCopiedByteForByte)
{
    Drop drop;
    const VariantFiles files = ReadVariantFiles({drop.from + "good.bmp", drop.from + "good.png"}, drop.part);
    EXPECT_EQ(files.Folder, drop.part);
    ASSERT_EQ(files.Files.size(), 2u);
    EXPECT_TRUE(files.Replacing.isEmpty());
    // Nothing is written until asked.
    EXPECT_EQ(Entries(drop.part), QStringList({"01 old.png"}));

    AddVariantFiles(files);
    EXPECT_EQ(Entries(drop.part), QStringList({"01 old.png", "good.bmp", "good.png"}));
    EXPECT_EQ(ReadAll(drop.part + "good.bmp"), ReadAll(drop.from + "good.bmp"));
    EXPECT_EQ(ReadAll(drop.part + "good.png"), ReadAll(drop.from + "good.png"));
    EXPECT_EQ(ReadAll(drop.part + "01 old.png"), drop.existing);
    // Made as any new file is: readable by others as the umask allows, not private to the copy.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(drop.part + "good.bmp").constData(), &status), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

// One file that is not a readable picture refuses the whole drop, naming it and why; the good
// files with it are not copied either.
TEST(AddVariantFiles, AnythingButAReadablePictureRefusesTheDrop)
{
    for (const testing::NotAPicture& row : testing::NotPictures()) {
        SCOPED_TRACE(row.Name);
        Drop drop;
        const QString bad = drop.from + row.Name;
        row.Make(bad);
        const QStringList before = Entries(drop.part);
        const QString message = Refusal({drop.from + "good.bmp", bad, drop.from + "good.png"}, drop.part);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Nothing was copied to %1.").arg(drop.part))) << message.toStdString();
        EXPECT_TRUE(message.contains(bad + ": ")) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(row.Reason))) << message.toStdString();
        // Only the bad file is named.
        EXPECT_FALSE(message.contains(drop.from + "good.")) << message.toStdString();
        EXPECT_EQ(Entries(drop.part), before);
    }
}

TEST(AddVariantFiles, EveryBadFileIsNamedAtOnce)
{
    Drop drop;
    WriteBytes(drop.from + "a.bmp", "this is no bitmap");
    WriteBytes(drop.from + "b.txt", "no");
    EXPECT_EQ(Refusal({drop.from + "a.bmp", drop.from + "good.png", drop.from + "b.txt"}, drop.part),
              QStringLiteral("Nothing was copied to %1. Varnhold cannot read these as pictures:\n"
                             "%2a.bmp: Bitmap image is not valid\n%2b.txt: not a BMP or PNG picture")
                  .arg(drop.part, drop.from));
}

TEST(AddVariantFiles, SameNamesAreFoundBeforeAnythingIsWritten)
{
    Drop drop;
    QFile::copy(drop.from + "good.png", drop.from + "01 old.png");
    WriteBmp(drop.from + "renamed.bmp", MakeImage(2, 2, 0x00FF00));

    const VariantFiles files = ReadVariantFiles({drop.from + "01 old.png", drop.from + "renamed.bmp"}, drop.part);
    EXPECT_EQ(files.Replacing, QStringList({"01 old.png"}));
    EXPECT_EQ(ReadAll(drop.part + "01 old.png"), drop.existing);
    AddVariantFiles(files);
    EXPECT_EQ(ReadAll(drop.part + "01 old.png"), ReadAll(drop.from + "01 old.png"));
    EXPECT_EQ(Entries(drop.part), QStringList({"01 old.png", "renamed.bmp"}));
}

TEST(AddVariantFiles, AFileAlreadyInItsFolderIsLeftAlone)
{
    Drop drop;
    const VariantFiles files = ReadVariantFiles({drop.part + "01 old.png", drop.from + "good.bmp"}, drop.part);
    ASSERT_EQ(files.Files.size(), 1u);
    EXPECT_EQ(files.Files.front().Name, "good.bmp");
    EXPECT_TRUE(files.Replacing.isEmpty());
}

TEST(AddVariantFiles, TwoFilesOfOneNameAreRefused)
{
    Drop drop;
    const QString other = drop.root.MakeFolder(QStringLiteral("other"));
    WriteBmp(other + "good.bmp", MakeImage(2, 2, 0x00FF00));
    const QString message = Refusal({drop.from + "good.bmp", other + "good.bmp"}, drop.part);
    EXPECT_TRUE(message.contains(other + "good.bmp: another of the files is named good.bmp too")) << message.toStdString();
    // The same file twice is one file.
    EXPECT_EQ(Refusal({drop.from + "good.bmp", drop.from + "good.bmp"}, drop.part), "read");
}

TEST(AddVariantFiles, MissingOrReadOnlyPartFolderCopiesNothing)
{
    Drop drop;
    const QString missing = drop.root.Path() + "Legs/";
    EXPECT_EQ(Refusal({drop.from + "good.bmp"}, missing),
              QStringLiteral("Nothing was copied: the part folder %1 does not exist").arg(missing));

    // Read-only by its bits: refused even for root, whom the bits do not stop.
    ASSERT_EQ(::chmod(QFile::encodeName(drop.part).constData(), 0555), 0);
    EXPECT_EQ(Refusal({drop.from + "good.bmp"}, drop.part),
              QStringLiteral("Cannot create file %1good.bmp: Permission denied").arg(drop.part));
    ::chmod(QFile::encodeName(drop.part).constData(), 0755);
    EXPECT_EQ(Entries(drop.part), QStringList({"01 old.png"}));
}

// Root reads and writes through permission bits, so these run as an ordinary user in a child.
TEST(AddVariantFiles, UnreadableFileOrUnwritableFolderAsAnOrdinaryUser)
{
    Drop drop;
    ::chmod(QFile::encodeName(drop.root.Path()).constData(), 0755);
    ::chmod(QFile::encodeName(drop.from).constData(), 0755);
    ::chmod(QFile::encodeName(drop.from + "good.bmp").constData(), 0644);
    WriteBmp(drop.from + "locked.bmp", MakeImage(2, 2, 0x00FF00));
    ::chmod(QFile::encodeName(drop.from + "locked.bmp").constData(), 0);
    // Writable by its bits, but owned by root: only the system's answer stops the ordinary user.
    ::chmod(QFile::encodeName(drop.part).constData(), 0755);
    const auto result = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 10;
        const QString unreadable = Refusal({drop.from + "locked.bmp"}, drop.part);
        if (!unreadable.contains(QStringLiteral("Cannot open file %1locked.bmp. Permission denied").arg(drop.from)))
            return 11;
        if (geteuid() != 0 && Refusal({drop.from + "good.bmp"}, drop.part)
                                  != QStringLiteral("Cannot create file %1good.bmp: Permission denied").arg(drop.part))
            return 12;
        return 0;
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
    EXPECT_EQ(Entries(drop.part), QStringList({"01 old.png"}));
}

// A write that fails half-way through a drop (a full disk) leaves the folder as it was: neither
// the files written before it nor a half file.
TEST(AddVariantFiles, AFailedWriteLeavesTheFolderAsItWas)
{
    Drop drop;
    QFile::copy(drop.from + "good.png", drop.from + "01 old.png");
    WriteBmp(drop.from + "large.bmp", MakeImage(40, 40, 0x445566)); // 4 854 bytes
    const VariantFiles files = ReadVariantFiles(
        {drop.from + "good.bmp", drop.from + "01 old.png", drop.from + "good.png", drop.from + "large.bmp"}, drop.part);
    ASSERT_EQ(files.Files.size(), 4u);
    const QStringList before = Entries(drop.part);
    const auto result = RunInChild([&] {
        // Past 1 000 bytes writes fail with EFBIG instead of killing the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        try {
            AddVariantFiles(files);
            return 11;
        } catch (const Error& error) {
            return error.Message() == QStringLiteral("Stream write error\n%1large.bmp: File too large").arg(drop.part)
                       ? 0
                       : 12;
        }
    });
    EXPECT_TRUE(result.Exited && result.Status == 0) << result.Describe();
    EXPECT_EQ(Entries(drop.part), before);
    EXPECT_EQ(ReadAll(drop.part + "01 old.png"), drop.existing);
}

} // namespace
} // namespace varnhold
