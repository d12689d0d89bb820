#include "RunVarnhold.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace varnhold {
namespace {

using testing::RunVarnhold;

// One test's world: a working folder the binary runs in and a home folder it takes for the user's.
class CommandLineRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        // Readable to the unprivileged user some runs drop to.
        chmod(QFile::encodeName(root_.path()).constData(), 0755);
        QDir(root_.path()).mkpath(QStringLiteral("work"));
        QDir(root_.path()).mkpath(QStringLiteral("home"));
    }

    QString Work() const { return root_.path() + QStringLiteral("/work/"); }
    QString Home() const { return root_.path() + QStringLiteral("/home"); }

    testing::RunResult Run(const QStringList& arguments, bool asNobody = false) const
    {
        return RunVarnhold(arguments, Work(), Home(), asNobody);
    }

    void MakeFile(const QString& relative, const QByteArray& bytes = "x") const
    {
        QDir().mkpath(QFileInfo(Work() + relative).absolutePath());
        QFile file(Work() + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every entry under the working folder, relative to it, sorted.
    QStringList WorkListing() const
    {
        QStringList entries;
        QDirIterator it(Work(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << QDir(Work()).relativeFilePath(it.next());
        entries.sort();
        return entries;
    }

private:
    QTemporaryDir root_;
};

TEST_F(CommandLineRun, HelpAndVersionPrintAndExitWithoutADisplay)
{
    const struct {
        QStringList Arguments;
        QString StartOfOutput;
    } rows[] = {
        {{"--help"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"-h"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"export", "--help"}, "Usage: varnhold [--library DIR | DIR]\n"},
        {{"--version"}, "varnhold " VARNHOLD_TEST_VERSION "\n"},
        {{"-v"}, "varnhold " VARNHOLD_TEST_VERSION "\n"},
    };
    for (const auto& row : rows) {
        const auto result = Run(row.Arguments);
        const std::string label = row.Arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, 0) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Out.startsWith(row.StartOfOutput)) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << label << "\n" << result.Describe();
    }
    const auto help = Run({"--help"});
    for (const char* mentioned : {"export", "--out-dir", "--format bmp|png", "-o, --output FILE", "--library DIR",
                                  "varnhold/library", "Exit status"})
        EXPECT_TRUE(help.Out.contains(QLatin1String(mentioned))) << mentioned;
    EXPECT_TRUE(WorkListing().isEmpty());
}

TEST_F(CommandLineRun, CommandLinesThatCannotBeCarriedOutExitWithTwoAndWriteNothing)
{
    MakeFile("a.varnhold", "{}");
    MakeFile("a file");
    const struct {
        QStringList Arguments;
        QString Message;
    } rows[] = {
        {{"--bogus"}, "varnhold: Unknown option 'bogus'.\nTry 'varnhold --help'.\n"},
        {{"lib1", "lib2"}, "varnhold: one library folder at most, but 2 were given\nTry 'varnhold --help'.\n"},
        {{"export", "a.varnhold"},
         "varnhold: export: give -o FILE for one composition or --out-dir DIR for any number\nTry 'varnhold --help'.\n"},
        // The window is never opened on a library that is not there: no display is needed to say so.
        {{"--library", "no such folder"}, "varnhold: The library folder " + Work() + "no such folder does not exist\n"},
        {{"no such folder"}, "varnhold: The library folder " + Work() + "no such folder does not exist\n"},
        {{"a file"}, "varnhold: The library folder " + Work() + "a file is not a folder\n"},
        {{"export", "--library", "no such folder", "a.varnhold", "--out-dir", "tiles"},
         "varnhold export: The library folder " + Work() + "no such folder does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "--out-dir", "a file"},
         "varnhold export: The output folder " + Work() + "a file is not a folder\n"},
        {{"export", "--library", ".", "a.varnhold", "-o", "missing/tile.bmp"},
         "varnhold export: The output folder " + Work() + "missing does not exist\n"},
        {{"export", "--library", ".", "a.varnhold", "a.varnhold", "--out-dir", "tiles"},
         "varnhold export: export: a.varnhold and a.varnhold would both be written to tiles/a.bmp\n"},
    };
    for (const auto& row : rows) {
        const auto result = Run(row.Arguments);
        const std::string label = row.Arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, 2) << label << "\n" << result.Describe();
        EXPECT_EQ(result.Err, row.Message) << label;
        EXPECT_TRUE(result.Out.isEmpty()) << label;
        EXPECT_EQ(WorkListing(), (QStringList{"a file", "a.varnhold"})) << label;
    }
}

TEST_F(CommandLineRun, OutputFolderThatCannotBeWrittenIsRefusedBeforeAnyComposition)
{
    MakeFile("a.varnhold", "{}");
    MakeFile("b.varnhold", "{}");
    QDir(Work()).mkpath(QStringLiteral("locked"));
    ASSERT_EQ(chmod(QFile::encodeName(Work()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(Work() + QStringLiteral("locked")).constData(), 0555), 0);

    for (const QStringList& arguments : {QStringList{"export", "--library", ".", "a.varnhold", "b.varnhold", "--out-dir", "locked"},
                                         QStringList{"export", "--library", ".", "a.varnhold", "-o", "locked/a.bmp"}}) {
        const auto result = Run(arguments, true);
        const std::string label = arguments.join(' ').toStdString();
        ASSERT_TRUE(result.Finished) << label;
        EXPECT_EQ(result.ExitCode, 2) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.startsWith(QStringLiteral("varnhold export: Cannot write to the output folder ")))
            << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.contains(QLatin1String("Permission denied"))) << label << "\n" << result.Describe();
        EXPECT_TRUE(QDir(Work() + QStringLiteral("locked")).isEmpty()) << label;
    }
}

TEST_F(CommandLineRun, MissingOutputFolderIsMade)
{
    MakeFile("a.varnhold", "{}");
    const auto result = Run({"export", "--library", ".", "a.varnhold", "--out-dir", "tiles/today"});
    ASSERT_TRUE(result.Finished);
    EXPECT_TRUE(QFileInfo(Work() + QStringLiteral("tiles/today")).isDir()) << result.Describe();
}

TEST_F(CommandLineRun, OutputNameThatIsAFolderFailsThatCompositionAndKeepsTheFolder)
{
    MakeFile("a.varnhold", "{}");
    MakeFile("b.varnhold", "{}");
    MakeFile("tiles/a.bmp/keep.txt", "mine");
    const auto result = Run({"export", "--library", ".", "a.varnhold", "b.varnhold", "--out-dir", "tiles"});
    ASSERT_TRUE(result.Finished);
    EXPECT_EQ(result.ExitCode, 1) << result.Describe();
    EXPECT_TRUE(result.Err.startsWith(
        "varnhold export: a.varnhold: cannot write its tile to tiles/a.bmp, which is a folder\n"))
        << result.Describe();
    EXPECT_TRUE(QFileInfo(Work() + QStringLiteral("tiles/a.bmp")).isDir());
    EXPECT_EQ(QFile(Work() + QStringLiteral("tiles/a.bmp/keep.txt")).size(), 4);
}

} // namespace
} // namespace varnhold
