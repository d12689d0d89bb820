#include "EventLoop.h"

#include "catalogue/Catalogue.h"
#include "platform/core/PngFile.h"
#include "reading/LibraryReloader.h"
#include "reading/ReadParts.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace varnhold {
namespace {

using testing::MakeImage;
using testing::RunEventsUntil;
using testing::TempFolder;
using testing::WriteBmp;
using testing::WriteBytes;

void ExpectSameStrip(const Strip& actual, const Strip& expected)
{
    EXPECT_EQ(actual.CellWidth, expected.CellWidth);
    EXPECT_EQ(actual.CellFiles(), expected.CellFiles());
    EXPECT_TRUE(actual.Pixels == expected.Pixels);
}

void ExpectSameProblems(const std::vector<StartupProblem>& actual, const std::vector<StartupProblem>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].OfPart, expected[i].OfPart);
        EXPECT_EQ(actual[i].Path, expected[i].Path);
        EXPECT_EQ(actual[i].Message, expected[i].Message);
    }
}

// What a fresh start on the folder would give one part: its strip and its problems.
struct FreshStart {
    explicit FreshStart(const QString& libraryFolder) { problems = LoadPartStrips(strips, libraryFolder); }
    std::vector<StartupProblem> ProblemsOf(Part part) const
    {
        std::vector<StartupProblem> of;
        for (const StartupProblem& problem : problems)
            if (problem.OfPart == part)
                of.push_back(problem);
        return of;
    }
    PartStrips strips;
    std::vector<StartupProblem> problems;
};

// Head: three variants and a broken file; Legs: a variant and a folder named like one; Torso
// missing; a background.
void WriteLibrary(const TempFolder& program)
{
    const QString head = program.MakeFolder("Head");
    WriteBmp(head + "1.bmp", MakeImage(4, 6, 0x112233));
    WriteBmp(head + "2.bmp", MakeImage(8, 3, 0x445566));
    WriteBytes(head + "3 broken.bmp", "BM not a bitmap");
    WriteBmp(head + "10.bmp", MakeImage(2, 2, 0x778899));
    const QString legs = program.MakeFolder("Legs");
    WriteBmp(legs + "legs.bmp", MakeImage(5, 5, 0xAABBCC));
    program.MakeFolder("Legs/folder.bmp");
    WriteBmp(program.File("Background.bmp"), MakeImage(12, 10, 0x102030));
}

TEST(ReadParts, GivesEachPartAskedForWhatAFreshStartGivesIt)
{
    TempFolder program;
    WriteLibrary(program);
    const FreshStart fresh(program.Path());
    const QList<Part> asked{Part::Legs, Part::Head, Part::Torso};

    for (const PartsRead& read : {ReadParts(program.Path(), asked, 7), ReadPartsAsync(program.Path(), asked, 7).result()}) {
        EXPECT_EQ(read.Generation, 7u);
        ASSERT_EQ(read.Parts.size(), 3u);
        for (std::size_t i = 0; i < read.Parts.size(); ++i) {
            SCOPED_TRACE(PartNames[asked[qsizetype(i)]]);
            EXPECT_EQ(read.Parts[i].Of, asked[qsizetype(i)]);
            ExpectSameStrip(read.Parts[i].NewStrip, fresh.strips[asked[qsizetype(i)]]);
            ExpectSameProblems(read.Parts[i].Problems, fresh.ProblemsOf(asked[qsizetype(i)]));
        }
    }
    // The fresh start itself holds the cases that matter here.
    EXPECT_EQ(fresh.ProblemsOf(Part::Head).size(), 1u);
    EXPECT_EQ(fresh.ProblemsOf(Part::Torso).size(), 1u);
}

// A read that is told to stop ends at the next file and brings nothing, not even the problems of
// the files it did not read: a closing window waits for no reading.
TEST(ReadParts, AReadToldToStopBringsNothing)
{
    TempFolder program;
    WriteLibrary(program);
    std::stop_source stop;
    stop.request_stop();
    const QList<Part> asked{Part::Head, Part::Legs};
    for (const PartsRead& read :
         {ReadParts(program.Path(), asked, 3, stop.get_token()), ReadPartsAsync(program.Path(), asked, 3, stop.get_token()).result()})
        EXPECT_TRUE(read.Parts.empty());
    std::vector<StartupProblem> problems;
    const Strip strip = LoadPartStrip(program.Path(), Part::Head, problems, stop.get_token());
    EXPECT_EQ(strip.CellWidth, 0);
    EXPECT_TRUE(strip.Pixels.IsEmpty());
    EXPECT_TRUE(problems.empty());
}

// Gone while its reads run: they end on their own, and nothing arrives for the reloader.
TEST(LibraryReloader, GoneWhileItReadsLeavesNothingRunning)
{
    testing::EventLoopApplication();
    TempFolder program;
    WriteLibrary(program);
    for (int i = 0; i < 200; ++i)
        WriteBytes(program.File(QStringLiteral("Head/%1.png").arg(i + 100)), EncodePng(MakeImage(8, 8, 0x334455)));
    auto* reloader = new LibraryReloader(program.Path());
    QSignalSpy reads(reloader, &LibraryReloader::partsRead);
    reloader->ReloadAll();
    delete reloader;
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    // Whatever the reads handed back is queued by now: delivered, it must reach no one.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(reads.count(), 0);
}

TEST(ReadParts, ReadsTheBackgroundAsStartUpDoes)
{
    TempFolder program;
    EXPECT_TRUE(ReadBackground(program.Path()).Pixels.IsEmpty());
    EXPECT_TRUE(ReadBackground(program.Path()).Problems.empty());

    WriteBmp(program.File("Background.bmp"), MakeImage(12, 10, 0x102030));
    const BackgroundRead read = ReadBackgroundAsync(program.Path(), 3).result();
    EXPECT_EQ(read.Generation, 3u);
    EXPECT_TRUE(read.Pixels == MakeImage(12, 10, 0x102030));
    EXPECT_TRUE(read.Problems.empty());

    WriteBytes(program.File("Background.bmp"), "BM half");
    const BackgroundRead broken = ReadBackground(program.Path());
    EXPECT_TRUE(broken.Pixels.IsEmpty());
    ASSERT_EQ(broken.Problems.size(), 1u);
    EXPECT_EQ(broken.Problems[0].OfPart, std::nullopt);
    EXPECT_EQ(broken.Problems[0].Path, program.File("Background.bmp"));
}

TEST(ReadParts, AHalfWrittenFileIsAProblemUntilItIsFinished)
{
    TempFolder program;
    WriteLibrary(program);
    const Image arm = MakeImage(9, 7, 0x5A5A5A);
    const QByteArray bytes = EncodeBmp(arm);
    const QString path = program.File("Head/11 new.bmp");

    WriteBytes(path, bytes.left(bytes.size() / 2));
    const PartsRead half = ReadPartsAsync(program.Path(), {Part::Head}, 1).result();
    ASSERT_EQ(half.Parts.size(), 1u);
    EXPECT_EQ(half.Parts[0].NewStrip.CellOfFile("11 new.bmp"), 0);
    ASSERT_EQ(half.Parts[0].Problems.size(), 2u);
    EXPECT_EQ(half.Parts[0].Problems[1].Path, path);
    EXPECT_EQ(half.Parts[0].Problems[1].Message, "Bitmap image is not valid");

    WriteBytes(path, bytes);
    const PartsRead whole = ReadPartsAsync(program.Path(), {Part::Head}, 2).result();
    ASSERT_EQ(whole.Parts.size(), 1u);
    const Strip& strip = whole.Parts[0].NewStrip;
    const int cell = strip.CellOfFile("11 new.bmp");
    ASSERT_GT(cell, 0);
    EXPECT_EQ(whole.Parts[0].Problems.size(), 1u); // only the file that was always broken
    EXPECT_EQ(testing::Where(strip.Pixels, 0x5A5A5A).Width(), 9);
    EXPECT_EQ(testing::Where(strip.Pixels, 0x5A5A5A).Left / strip.CellWidth, cell);
    const FreshStart fresh(program.Path());
    ExpectSameStrip(strip, fresh.strips[Part::Head]);
}

// Variants that differ in size and colour, so that a cell shows which version of a file it holds.
Image Version(int k)
{
    return MakeImage(3 + k % 5, 2 + k % 7, 0x100000 * (1 + k % 9) + 0x37);
}

// Rewrites a folder's files over and over, as an artist saving quickly would: in place, piece by
// piece; to a temporary name renamed over; deleted and written again.
class BusyEditor {
public:
    explicit BusyEditor(QString folder) : folder_(std::move(folder)), thread_([this] { Run(); }) {}
    ~BusyEditor() { Stop(); }
    void Stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    void Run()
    {
        for (int k = 0; !stop_; ++k) {
            const QString path = folder_ + QStringLiteral("v%1.bmp").arg(k % 6);
            const QByteArray bytes = EncodeBmp(Version(k));
            switch (k % 3) {
            case 0: {
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                    file.write(bytes.left(bytes.size() / 3));
                    file.flush();
                    file.write(bytes.mid(bytes.size() / 3));
                }
                break;
            }
            case 1:
                WriteBytes(folder_ + "save.tmp", bytes);
                std::rename(QFile::encodeName(folder_ + "save.tmp").constData(), QFile::encodeName(path).constData());
                break;
            default:
                QFile::remove(path);
                WriteBytes(path, bytes);
            }
        }
    }

    QString folder_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Every cell that names a file holds one whole version of a variant and nothing else.
void ExpectEveryCellWhole(const Strip& strip)
{
    for (int cell = 1; cell < strip.CellCount(); ++cell) {
        if (strip.FileOfCell(cell).isEmpty())
            continue;
        Image pixels(strip.CellWidth, strip.Pixels.Height());
        pixels.CopyRect(0, 0, strip.Pixels, {cell * strip.CellWidth, 0, (cell + 1) * strip.CellWidth, strip.Pixels.Height()});
        const Rect ink = testing::InkBox(pixels);
        // A file caught just after its editor truncated it is empty, and an empty file is a
        // white cell of its own, as at start-up.
        if (ink.IsEmpty())
            continue;
        const Rgb colour = pixels.Pixel(ink.Left, ink.Top);
        bool known = false;
        for (int k = 0; k < 5 * 7 * 9 && !known; ++k)
            known = Version(k).Width() == ink.Width() && Version(k).Height() == ink.Height()
                 && Version(k).Pixel(0, 0) == colour;
        EXPECT_TRUE(known) << strip.FileOfCell(cell).toStdString();
        EXPECT_EQ(testing::Where(pixels, colour), ink);
    }
}

TEST(ReadParts, FilesChangingWhileTheyAreReadGiveWholeVariantsAndNoCrash)
{
    TempFolder program;
    const QString head = program.MakeFolder("Head");
    for (int k = 0; k < 6; ++k)
        WriteBmp(head + QStringLiteral("v%1.bmp").arg(k), Version(k));
    {
        BusyEditor editor(head);
        for (int round = 0; round < 40; ++round) {
            const PartsRead read = ReadPartsAsync(program.Path(), {Part::Head}, std::uint64_t(round)).result();
            ASSERT_EQ(read.Parts.size(), 1u);
            ExpectEveryCellWhole(read.Parts[0].NewStrip);
            for (const StartupProblem& problem : read.Parts[0].Problems)
                EXPECT_TRUE(problem.Path.startsWith(head)) << problem.Path.toStdString();
        }
    }
    // Once the folder is still, a read is exactly a fresh start.
    const PartsRead last = ReadParts(program.Path(), {Part::Head});
    const FreshStart fresh(program.Path());
    ExpectSameStrip(last.Parts[0].NewStrip, fresh.strips[Part::Head]);
    ExpectSameProblems(last.Parts[0].Problems, fresh.ProblemsOf(Part::Head));
}

TEST(ReadParts, MoreReadsOfPngPartsAtOnceThanThePoolHasThreadsAllFinish)
{
    TempFolder program;
    const std::vector<Part> parts{Part::Head, Part::Torso, Part::Legs};
    for (Part part : parts) {
        const QString folder = program.MakeFolder(PartNames[part]);
        for (int k = 0; k < 6; ++k)
            WriteBytes(folder + QStringLiteral("%1.png").arg(k), EncodePng(MakeImage(3 + k, 4, 0x102030 * Rgb(k + 1))));
    }
    const FreshStart fresh(program.Path());

    // Every thread of the pool busy with a read that waits for its PNGs to be decoded, and more
    // reads queued behind them.
    std::vector<QFuture<PartsRead>> reads;
    for (int i = 0; i < 2 * QThreadPool::globalInstance()->maxThreadCount(); ++i)
        reads.push_back(ReadPartsAsync(program.Path(), {parts.begin(), parts.end()}, std::uint64_t(i)));
    const auto allFinished = [&] {
        return std::all_of(reads.begin(), reads.end(), [](const QFuture<PartsRead>& read) { return read.isFinished(); });
    };
    const QDeadlineTimer deadline(30000);
    while (!allFinished() && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(allFinished()) << "reads waiting for each other";
    for (const QFuture<PartsRead>& read : reads)
        for (const PartRead& part : read.result().Parts)
            ExpectSameStrip(part.NewStrip, fresh.strips[part.Of]);
}

TEST(ReloadGenerations, OnlyTheNewestReadOfEachPartCounts)
{
    ReloadGenerations generations;
    const auto first = generations.Start({Part::Head, Part::Torso});
    const auto background = generations.StartBackground();
    const auto second = generations.Start({Part::Head});
    EXPECT_LT(first, background);
    EXPECT_LT(background, second);

    // The second read of Head makes the first one's Head stale, not its Torso.
    EXPECT_FALSE(generations.IsNewest(Part::Head, first));
    EXPECT_TRUE(generations.IsNewest(Part::Head, second));
    EXPECT_TRUE(generations.IsNewest(Part::Torso, first));
    EXPECT_FALSE(generations.IsNewest(Part::Torso, second));
    EXPECT_FALSE(generations.IsNewest(Part::Legs, first));
    EXPECT_TRUE(generations.IsNewestBackground(background));
    EXPECT_FALSE(generations.IsNewestBackground(first));
    EXPECT_FALSE(generations.IsNewestBackground(generations.StartBackground() - 1));
}

// The strips as the window holds them, read again by a reloader and swapped in as they come.
struct LiveStrips {
    explicit LiveStrips(const QString& libraryFolder, std::chrono::milliseconds quiet)
        : reloader(libraryFolder, nullptr, quiet)
    {
        LoadPartStrips(strips, libraryFolder);
        QObject::connect(&reloader, &LibraryReloader::partsRead, &reloader, [this](const PartsRead& read) {
            for (const PartRead& part : read.Parts)
                strips[part.Of] = part.NewStrip;
            ++reads;
        });
    }
    bool Equal(const PartStrips& fresh) const
    {
        for (Part part : AllParts)
            if (strips[part].Pixels != fresh[part].Pixels || strips[part].CellFiles() != fresh[part].CellFiles())
                return false;
        return true;
    }
    LibraryReloader reloader;
    PartStrips strips;
    int reads = 0;
};

TEST(LibraryReloader, AfterAnySequenceOfChangesTheStripsAreThoseOfAFreshStart)
{
    testing::EventLoopApplication();
    TempFolder program;
    WriteLibrary(program);
    const QString head = program.File("Head/");
    for (int k = 0; k < 300; ++k) // enough variants that reads take a while and overlap
        WriteBmp(head + QStringLiteral("many %1.bmp").arg(k), Version(k));
    // A quiet period shorter than a read, so that reads started by the watcher overtake each other.
    LiveStrips live(program.Path(), std::chrono::milliseconds(5));
    {
        BusyEditor editor(head);
        // Twenty reloads asked for a few milliseconds apart, each while the one before still reads.
        QTimer asker;
        int rounds = 0;
        QObject::connect(&asker, &QTimer::timeout, &asker, [&] {
            live.reloader.Reload({Part::Head, Part::Legs});
            if (++rounds == 20)
                asker.stop();
        });
        asker.start(15);
        ASSERT_TRUE(RunEventsUntil([&] { return rounds == 20; }));
    }
    PartStrips fresh;
    LoadPartStrips(fresh, program.Path());
    // Reads run off the event loop and may still be under way: wait for them, however slow the build.
    ASSERT_TRUE(RunEventsUntil([&] { return live.reads > 0 && live.Equal(fresh); }));
    // No read that was overtaken arrives late and puts an older strip back: once every read has
    // ended and what it handed back is delivered, the strips are still those of a fresh start.
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(live.Equal(fresh));
}

TEST(LibraryReloader, ReadingEverythingAgainGivesEveryPartAndTheBackground)
{
    testing::EventLoopApplication();
    TempFolder program;
    WriteLibrary(program);
    LibraryReloader reloader(program.Path());
    QSignalSpy parts(&reloader, &LibraryReloader::partsRead);
    QSignalSpy background(&reloader, &LibraryReloader::backgroundRead);
    reloader.ReloadAll();
    ASSERT_TRUE(RunEventsUntil([&] { return parts.count() == 1 && background.count() == 1; }));

    const auto read = parts.front().front().value<PartsRead>();
    const FreshStart fresh(program.Path());
    ASSERT_EQ(read.Parts.size(), std::size_t(PartCount));
    for (const PartRead& part : read.Parts) {
        SCOPED_TRACE(PartNames[part.Of]);
        ExpectSameStrip(part.NewStrip, fresh.strips[part.Of]);
        ExpectSameProblems(part.Problems, fresh.ProblemsOf(part.Of));
    }
    EXPECT_TRUE(background.front().front().value<BackgroundRead>().Pixels == MakeImage(12, 10, 0x102030));
}

TEST(LibraryReloader, ASaveIsReadAgainWithoutBeingAskedFor)
{
    testing::EventLoopApplication();
    TempFolder program;
    WriteLibrary(program);
    LiveStrips live(program.Path(), std::chrono::milliseconds(100));
    WriteBmp(program.File("Legs/legs.bmp"), MakeImage(6, 9, 0x0F0E0D));
    QFile::remove(program.File("Background.bmp"));
    QSignalSpy background(&live.reloader, &LibraryReloader::backgroundRead);

    PartStrips fresh;
    LoadPartStrips(fresh, program.Path());
    ASSERT_TRUE(RunEventsUntil([&] { return live.Equal(fresh) && background.count() == 1; }));
    EXPECT_TRUE(background.front().front().value<BackgroundRead>().Pixels.IsEmpty());
}

} // namespace
} // namespace varnhold
