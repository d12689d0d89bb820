// The command line as other Unix tools behave: a picture to standard output with -o -, folders and
// lists for export, --quiet, and progress only for a person watching a terminal.

#include "CommandLineRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace varnhold {
namespace {

using testing::Bytes;
using testing::ExportRun;

// The format is detected from the bytes themselves. Bytes that cannot be decoded give a null image
// of size 0 × 0, so a caller's size check also catches output that is no picture.
QImage PictureOf(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

TEST_F(ExportRun, DashWritesThePictureToStandardOutputAndNothingBesideIt)
{
    // These two file exports are the references for the streamed bytes, so the test stops here if
    // either of them fails.
    ASSERT_EQ(Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.png"}).ExitCode, 0);
    ASSERT_EQ(Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.bmp"}).ExitCode, 0);
    // Taken after both references are written, so a difference found later can only be something a
    // streaming export left behind, such as a file named "-".
    const QStringList before = WorkListing();
    const struct {
        QStringList Output;
        QString SameAs;
    } rows[] = {
        {{"-o", "-"}, "knight.png"},
        {{"-o", "-", "--format", "bmp"}, "knight.bmp"},
        {{"-o", "-", "--format", "png"}, "knight.png"},
        // The stream's own name, and the same with a scale.
        {{"-o", "/dev/stdout", "--format", "png"}, "knight.png"},
    };
    for (const auto& row : rows) {
        const auto result = Run(QStringList{"export", "--library", "lib", "knight.varnhold"} + row.Output);
        const std::string label = row.Output.join(' ').toStdString();
        EXPECT_EQ(result.ExitCode, 0) << label << "\n" << result.Describe();
        EXPECT_TRUE(result.Err.isEmpty()) << label << "\n" << result.Describe();
        // The bytes are compared, not the decoded pixels, so one stray line of text in the stream
        // would fail the row.
        EXPECT_EQ(result.OutBytes, Bytes(Work() + row.SameAs)) << label;
        EXPECT_EQ(WorkListing(), before) << label;
    }
    // An animated character's sheet goes alone, its JSON left behind.
    const auto scaled = Run({"export", "--library", "lib", "knight.varnhold", "-o", "-", "--scale", "3"});
    // The tile is 32 pixels wide and high, so at scale 3 the picture is 32 × 3 = 96 each way.
    EXPECT_EQ(PictureOf(scaled.OutBytes).size(), QSize(96, 96)) << scaled.Describe();
}

TEST_F(ExportRun, DashIsRefusedWhereMoreThanOnePictureWouldBeWritten)
{
    // The folder makes one argument stand for two compositions, so the count of 2 has to come from
    // what the folder holds and not from the number of arguments.
    QDir().mkpath(Work() + "two");
    QFile::copy(Work() + "knight.varnhold", Work() + "two/a.varnhold");
    QFile::copy(Work() + "squire.varnhold", Work() + "two/b.varnhold");
    // Ends the messages about how the arguments were combined; the two rows that name the folder
    // "two" expect their message without it.
    const QString tryHelp = "\nTry 'varnhold --help'.\n";
    ExpectRefused({
        {{"export", "--library", "lib", "knight.varnhold", "squire.varnhold", "-o", "-"},
         "varnhold export: -o - writes one picture to standard output, but 2 compositions were given; use --out-dir"
             + tryHelp},
        {{"export", "--library", "lib", "two", "-o", "-"},
         "varnhold export: -o - writes one picture to standard output, but 2 compositions were given; use --out-dir\n"},
        {{"export", "--library", "lib", "two", "-o", "two.png"},
         "varnhold export: -o names one file, but 2 compositions were given; use --out-dir\n"},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "-", "--meta", "json"},
         "varnhold export: -o - writes the sheet alone to standard output: --meta names files beside it; give -o "
         "NAME.png"
             + tryHelp},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "-", "--preset", "gamemaker"},
         "varnhold export: -o - writes one picture to standard output, but --preset gamemaker writes an engine's own "
         "files; give -o FILE or --out-dir DIR"
             + tryHelp},
        {{"sheet", "--library", "lib", "knight.varnhold", "-o", "-"},
         "varnhold sheet: -o - cannot hold a sheet: it is written as three files, SHEET.png, SHEET.json and "
         "SHEET.credits.csv"
             + tryHelp},
    });
}

TEST_F(ExportRun, TakesFoldersAndListsAsSheetDoes)
{
    QDir().mkpath(Work() + "cast");
    QDir().mkpath(Work() + "tiles");
    QFile::copy(Work() + "knight.varnhold", Work() + "cast/b10.varnhold");
    QFile::copy(Work() + "squire.varnhold", Work() + "cast/b9.varnhold");
    // The list mixes a folder with a file, a CRLF line end with an LF one, and closes with a blank
    // line. None of these may turn into a composition of its own: three tiles are expected, two
    // from the folder and one from the file.
    testing::WriteText(Work() + "list.txt", "cast\r\nknight.varnhold\n\n");
    const auto result = Run({"export", "--library", "lib", "@list.txt", "--out-dir", "tiles", "--format", "png"});
    EXPECT_EQ(result.ExitCode, 0) << result.Describe();
    // entryList sorts by name character by character, so b10 comes before b9.
    EXPECT_EQ(QDir(Work() + "tiles").entryList(QDir::Files), (QStringList{"b10.png", "b9.png", "knight.png"}));
    ASSERT_EQ(Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.png"}).ExitCode, 0);
    EXPECT_EQ(Bytes(Work() + "tiles/knight.png"), Bytes(Work() + "knight.png"));
    // b10 is a copy of the knight, so its tile takes its name from the composition file and its
    // content from the composition.
    EXPECT_EQ(Bytes(Work() + "tiles/b10.png"), Bytes(Work() + "knight.png"));

    // The PNG tiles must go first, or the next listing would hold them beside the bitmaps. The
    // folder itself is removed too, hence the mkpath after it. Without --format the tiles are
    // expected as .bmp.
    QDir(Work() + "tiles").removeRecursively();
    QDir().mkpath(Work() + "tiles");
    const auto folder = Run({"export", "--library", "lib", "cast", "--out-dir", "tiles"});
    EXPECT_EQ(folder.ExitCode, 0) << folder.Describe();
    EXPECT_EQ(QDir(Work() + "tiles").entryList(QDir::Files), (QStringList{"b10.bmp", "b9.bmp"}));
    ExpectRefused({{{"export", "--library", "lib", "@missing.txt", "--out-dir", "tiles"},
                    "varnhold export: cannot read the list of compositions missing.txt: No such file or directory\n"}});
}

TEST_F(ExportRun, QuietLeavesOutNoticesAndTheSeedButNeverAFailure)
{
    QDir().mkpath(Work() + "cast");
    const struct {
        QStringList Arguments;
        bool SaysSomething;
    } rows[] = {
        // A tile written into a part folder is a new variant: said, unless asked not to.
        {{"export", "--library", "lib", "knight.varnhold", "-o", "lib/Head/03 knight.bmp"}, true},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "lib/Head/04 knight.bmp", "--quiet"}, false},
        {{"export", "--library", "lib", "knight.varnhold", "-o", "lib/Head/05 knight.bmp", "-q"}, false},
        // A composition that cannot be composed is told all the same.
        {{"export", "--library", "lib", "ghost.varnhold", "-o", "ghost.bmp", "--quiet"}, true},
    };
    // Rows run in order on the same library, and each successful one has a file name of its own,
    // so no row finds its tile already there. Only whether something was said is compared, not the
    // wording.
    for (const auto& row : rows) {
        const auto result = Run(row.Arguments);
        EXPECT_EQ(!result.Err.isEmpty(), row.SaysSomething) << row.Arguments.join(' ').toStdString() << "\n"
                                                             << result.Describe();
        EXPECT_TRUE(result.Out.isEmpty()) << result.Describe();
    }
    // No --seed is given, so the program picks one and has to tell it. Both casts write to the
    // same folder, which is why they pass --overwrite.
    const auto told = Run({"cast", "2", "--library", "lib", "--out-dir", "cast", "--overwrite"});
    EXPECT_TRUE(told.Out.startsWith("varnhold cast: seed ")) << told.Describe();
    const auto quiet = Run({"cast", "2", "--library", "lib", "--out-dir", "cast", "--overwrite", "--quiet"});
    EXPECT_EQ(quiet.ExitCode, 0) << quiet.Describe();
    EXPECT_TRUE(quiet.Out.isEmpty() && quiet.Err.isEmpty()) << quiet.Describe();
}

// What the program writes to standard error when that is a terminal (a pseudo-terminal the test
// holds), or a pipe; its exit status.
struct TerminalRun {
    // Stays -1 when no terminal or pipe could be opened, and is -1 again when a signal ended the
    // program. 98 means the working folder could not be entered, 99 that the program could not be
    // started.
    int ExitCode = -1;
    QByteArray Err;
};

// Forks, gives the child one end of the terminal or pipe as its standard error, and collects what
// arrives at the other end until it closes. Standard output is discarded. An empty progressAfterMs
// removes the variable, so the program's own delay applies.
TerminalRun RunOnTerminal(const QStringList& arguments, const QString& workingFolder, const QString& home,
                          const QByteArray& progressAfterMs, bool terminal)
{
    int master = -1;
    int slave = -1;
    int pipeEnds[2] = {-1, -1};
    // openpty and pipe both return 0 on success, so one comparison serves either choice. The
    // default result then fails the caller's check for exit code 0.
    if (terminal ? openpty(&master, &slave, nullptr, nullptr, nullptr) != 0 : pipe(pipeEnds) != 0)
        return {};
    // From here on the pipe's read end plays the master and its write end the slave, so the code
    // below need not tell them apart.
    if (!terminal) {
        master = pipeEnds[0];
        slave = pipeEnds[1];
    }
    std::vector<QByteArray> argv{QByteArray(VARNHOLD_EXECUTABLE)};
    for (const QString& argument : arguments)
        argv.push_back(argument.toLocal8Bit());
    // execv wants an array of char pointers that ends in a null. They point into argv, so they are
    // taken only once argv is complete, and argv must outlive them.
    std::vector<char*> pointers;
    for (QByteArray& argument : argv)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // Built before the fork and kept as locals because putenv stores the pointer it is given, not
    // a copy: the text has to live until execv.
    const QByteArray folder = QFile::encodeName(workingFolder);
    const QByteArray homeVariable = "HOME=" + QFile::encodeName(home);
    const QByteArray dataVariable = "XDG_DATA_HOME=" + QFile::encodeName(home) + "/.local/share";
    const QByteArray delayVariable = "VARNHOLD_PROGRESS_AFTER_MS=" + progressAfterMs;
    const pid_t child = fork();
    if (child == 0) {
        dup2(slave, STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(master);
        // _exit ends the child without running the exit handlers or flushing the buffers it
        // inherited from the test program.
        if (chdir(folder.constData()) != 0)
            _exit(98);
        // Without these the program runs as it would where there is no desktop, whatever the tests
        // were started from.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        putenv(const_cast<char*>(homeVariable.constData()));
        putenv(const_cast<char*>(dataVariable.constData()));
        if (!progressAfterMs.isEmpty())
            putenv(const_cast<char*>(delayVariable.constData()));
        else
            unsetenv("VARNHOLD_PROGRESS_AFTER_MS");
        execv(pointers[0], pointers.data());
        _exit(99);
    }
    // The parent has to give up its copy of this end. While it is open a pipe never reports its
    // end, and the loop below would wait out its time limit.
    close(slave);
    TerminalRun run;
    // Read until the program closes its end; a terminal's end says so with EIO.
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        // The 60 seconds limit each wait for output, not the whole run.
        if (poll(&ready, 1, 60 * 1000) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = read(master, buffer, sizeof buffer);
        // A pipe's end reads as 0 and a terminal's as -1, so this one test covers both.
        if (got <= 0)
            break;
        run.Err.append(buffer, got);
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST_F(ExportRun, ProgressIsShownOnATerminalOnlyAndOnlyForLongWork)
{
    QDir().mkpath(Work() + "cast");
    // All the characters the small library makes.
    const QStringList cast{"cast", "4", "--library", "lib", "--seed", "7", "--out-dir", "cast", "--overwrite"};
    // With no delay every command is long work; the line is cleared when it ends.
    const TerminalRun watched = RunOnTerminal(cast, Work(), Home(), "0", true);
    EXPECT_EQ(watched.ExitCode, 0) << watched.Err.toStdString();
    // Each update goes back to the line's start with \r, and \033[K erases what a longer earlier
    // text left to the right.
    EXPECT_TRUE(watched.Err.contains("\rvarnhold cast: 100% (4 of 4 characters)\033[K")) << watched.Err.toStdString();
    EXPECT_TRUE(watched.Err.endsWith("\r\033[K")) << watched.Err.toStdString();

    // Works on the four characters the cast above wrote, as does the export after it, so the order
    // of these runs matters.
    const TerminalRun sheet = RunOnTerminal({"sheet", "--library", "lib", "cast", "-o", "cast.png"}, Work(), Home(), "0", true);
    EXPECT_EQ(sheet.ExitCode, 0) << sheet.Err.toStdString();
    EXPECT_TRUE(sheet.Err.contains("\rvarnhold sheet: 100%\033[K")) << sheet.Err.toStdString();

    QDir().mkpath(Work() + "tiles");
    const TerminalRun tiles = RunOnTerminal({"export", "--library", "lib", "cast", "--out-dir", "tiles"}, Work(), Home(), "0", true);
    EXPECT_EQ(tiles.ExitCode, 0) << tiles.Err.toStdString();
    EXPECT_TRUE(tiles.Err.contains("\rvarnhold export: 100% (4 of 4 tiles)\033[K")) << tiles.Err.toStdString();

    const struct {
        const char* what;
        QStringList arguments;
        QByteArray delay;
        bool terminal;
    } silent[] = {
        {"a pipe", cast, "0", false},
        {"--quiet", cast + QStringList{"--quiet"}, "0", true},
        // Four characters take far less than the second a person waits before wondering.
        {"short work", cast, "", true},
    };
    // Each row takes away one condition for showing progress: the terminal, the permission to
    // speak, or work that lasts long enough.
    for (const auto& row : silent) {
        const TerminalRun run = RunOnTerminal(row.arguments, Work(), Home(), row.delay, row.terminal);
        EXPECT_EQ(run.ExitCode, 0) << row.what;
        EXPECT_TRUE(run.Err.isEmpty()) << row.what << ": " << run.Err.toStdString();
    }
}

TEST_F(ExportRun, ThumbnailIsTheTileAtTheLargestScaleThatFits)
{
    ASSERT_EQ(Run({"export", "--library", "lib", "knight.varnhold", "-o", "knight.png"}).ExitCode, 0);
    const QImage tile(Work() + "knight.png");
    const struct {
        const char* size;
        // The largest multiple of 32 within the size: 100 / 32 gives 3, so 96. Below 32 nothing
        // fits, and the tile is written at 1×, larger than asked.
        int side;
    } rows[] = {{"256", 256}, {"128", 128}, {"100", 96}, {"31", 32}, {"1", 32}};
    for (const auto& row : rows) {
        const auto result = Run({"export", "--library", "lib", "knight.varnhold", "--thumbnail", row.size, "-o", "thumb"});
        EXPECT_EQ(result.ExitCode, 0) << row.size << "\n" << result.Describe();
        // The file has no extension, so the format is named; a thumbnail in another format would
        // fail to load.
        const QImage thumbnail(Work() + "thumb", "PNG");
        ASSERT_EQ(thumbnail.size(), QSize(row.side, row.side)) << row.size;
        const int scale = row.side / 32;
        // Samples the top left pixel of an enlarged block: at scale 3 the tile's (15, 2) starts at
        // (45, 6). The next check takes the last column, 95, which must come from the tile's
        // column 31.
        EXPECT_EQ(thumbnail.pixel(15 * scale, 2 * scale), tile.pixel(15, 2)) << row.size;
        EXPECT_EQ(thumbnail.pixel(scale * 32 - 1, 0), tile.pixel(31, 0)) << row.size;
    }
    // Without --library, the composition's own folder when its parts lie there, as for the window.
    QFile::copy(Work() + "knight.varnhold", Work() + "lib/knight.varnhold");
    const auto found = Run({"export", "lib/knight.varnhold", "--thumbnail", "64", "-o", "-"});
    EXPECT_EQ(found.ExitCode, 0) << found.Describe();
    const QImage twice = PictureOf(found.OutBytes);
    // Has to hold before the loop, which reads every pixel up to (63, 63).
    ASSERT_EQ(twice.size(), QSize(64, 64));
    // Counted over the whole picture and checked once, so a wrong picture gives one failure
    // instead of up to 4096. Pixel (31, 5), for example, must equal the tile's (15, 2).
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            differing += twice.pixel(x, y) != tile.pixel(x / 2, y / 2);
    EXPECT_EQ(differing, 0);
    ExpectRefused({{{"export", "knight.varnhold", "--thumbnail", "64", "-o", "t.png", "--scale", "2"},
                    "varnhold export: --thumbnail SIZE writes one PNG, the character at the largest scale that fits "
                    "SIZE: --scale cannot be given with it\nTry 'varnhold --help'.\n"}});
}

} // namespace
} // namespace varnhold
