// Runs every measurement on one set of generated libraries and prints them as one table, each
// row beside the target it is held to. Progress goes to stderr, the table alone to stdout.

#include "ChildRun.h"
#include "Median.h"
#include "PartLibrary.h"
#include "Rows.h"

#include "catalogue/Catalogue.h"
#include "compose/Composition.h"
#include "compose/CompositionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>


namespace varnhold::bench {
namespace {

// A double, so dividing a byte count by it keeps the fraction that Mib prints. Limits are written
// with it too: 64 * Mebibyte is 67,108,864 bytes, the same unit as the values Verdict compares it
// with.
constexpr double Mebibyte = 1024.0 * 1024.0;

// Ends the whole report by an exception: a measurement that cannot be trusted stops the table
// rather than leaving a wrong number in it. What is merely absent, such as a program that was not
// built, goes another way, through an empty optional. Because it does not return, a caller can use
// its result on the next line without an else.
[[noreturn]] void Fail(const QString& text)
{
    // An exception, where std::exit would skip the destructors of the locals, such as the
    // QTemporaryDir in Report that deletes the generated libraries.
    throw std::runtime_error(text.toStdString());
}

// The benchmark programs stand in the same folder as this one, so the report finds them whatever
// the working directory is. The varnhold program itself is looked for one folder up, not through
// here.
QString Sibling(const QString& program)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + program;
}

// Runs a program to its end; its stdout is returned, its stderr passed through.
QByteArray Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    // Only stderr is forwarded; stdout stays captured, because the callers parse it as JSON and
    // this process keeps its own stdout for the table.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // False when the program could not be started at all, for instance because montage or strace
    // is not installed. Without this test the exit code read below would belong to no process.
    if (!process.waitForStarted(-1))
        Fail(QStringLiteral("cannot start %1").arg(program));
    // -1 waits without a limit. The default of waitForFinished is 30 seconds, which a montage of
    // thousands of files could pass, and the run would then be judged while still going.
    process.waitForFinished(-1);
    const QByteArray output = process.readAllStandardOutput();
    // Both are asked: after a crash the exit code means nothing, so a child that died of a signal
    // has to be caught by its exit status.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QStringLiteral("%1 failed (exit %2)").arg(program).arg(process.exitCode()));
    return output;
}

// Google Benchmark's JSON: the value of one field of the run whose name begins with prefix; of
// a repeated run, the median of the repetitions.
std::optional<double> Field(const QJsonDocument& results, const QString& prefix, const QString& field)
{
    // A document that failed to parse, or one without "benchmarks", gives an empty array here, so
    // the loop does not run and the caller gets an empty optional.
    for (const QJsonValue& run : results.object().value(QStringLiteral("benchmarks")).toArray()) {
        const QJsonObject object = run.toObject();
        // A bare startsWith, so most callers end the prefix with a slash: "PickerRepaint/10/" does
        // not match "PickerRepaint/100/", while "PickerRepaint/10" would.
        if (!object.value(QStringLiteral("name")).toString().startsWith(prefix))
            continue;
        // The first entry that gets past this test decides the result: one with no aggregate name,
        // or one named median. Mean, standard deviation and the like are passed over.
        const QString aggregate = object.value(QStringLiteral("aggregate_name")).toString();
        if (!aggregate.isEmpty() && aggregate != QLatin1String("median"))
            continue;
        // A benchmark that reported an error stops the report with the benchmark's own message, so
        // a broken run is not mistaken for a row that was not measured.
        if (object.contains(QStringLiteral("error_occurred")) && object.value(QStringLiteral("error_occurred")).toBool())
            Fail(QStringLiteral("%1: %2").arg(prefix, object.value(QStringLiteral("error_message")).toString()));
        // The search ends at the first matching run even when the field is not in it; the row then
        // shows a dash and "not measured".
        if (!object.contains(field))
            return std::nullopt;
        return object.value(field).toDouble();
    }
    return std::nullopt;
}

// The median of a repeated row ("Name/arguments/repeats:5/real_time_median"), in seconds.
// The medians, in seconds, of every run whose name begins with prefix, in the order they ran.
std::vector<double> MediansSeconds(const QJsonDocument& results, const QString& prefix)
{
    // Stays empty when no run matches, which both callers test before they take an element.
    std::vector<double> medians;
    for (const QJsonValue& run : results.object().value(QStringLiteral("benchmarks")).toArray()) {
        const QJsonObject object = run.toObject();
        if (!object.value(QStringLiteral("name")).toString().startsWith(prefix)
            || object.value(QStringLiteral("aggregate_name")).toString() != QLatin1String("median"))
            continue;
        // Google Benchmark writes real_time in the unit each benchmark chose, so the unit has to
        // be read along with the number: 12.5 with "ms" becomes 0.0125 s. Any other unit, or none,
        // is taken as seconds. It is wall time, not processor time, so waiting for the disk or for
        // other threads counts.
        const QString unit = object.value(QStringLiteral("time_unit")).toString();
        const double scale = unit == QLatin1String("ns") ? 1e-9 : unit == QLatin1String("us") ? 1e-6
                           : unit == QLatin1String("ms") ? 1e-3 : 1.0;
        medians.push_back(object.value(QStringLiteral("real_time")).toDouble() * scale);
    }
    return medians;
}

// The first of the matching medians in file order, for a row that is registered once. A name that
// runs more than once goes through LowestMedianSeconds instead. Nothing matching gives an empty
// optional, not zero, since zero would meet an "at most" target.
std::optional<double> MedianSeconds(const QJsonDocument& results, const QString& prefix)
{
    const std::vector<double> medians = MediansSeconds(results, prefix);
    return medians.empty() ? std::nullopt : std::optional<double>(medians.front());
}

// The lowest median of a row that runs more than once, taking turns with the row it is compared
// with: load elsewhere on the machine only ever adds time, so the lowest of each is what each
// costs, and the two are compared as alike.
std::optional<double> LowestMedianSeconds(const QJsonDocument& results, const QString& prefix)
{
    const std::vector<double> medians = MediansSeconds(results, prefix);
    // The emptiness test has to come first: min_element of an empty range returns its end, which
    // must not be dereferenced.
    return medians.empty() ? std::nullopt : std::optional<double>(*std::min_element(medians.begin(), medians.end()));
}

// Runs one Google Benchmark program over the folder that holds the library of every size, and
// reads its results from a file rather than from its stdout, so that whatever it prints for people
// cannot spoil the JSON. The name gives the file, core.json or window.json, which stays beside the
// libraries under --keep.
QJsonDocument RunBenchmark(const QString& program, const QString& root, const QString& name)
{
    const QString out = root + QLatin1Char('/') + name + QStringLiteral(".json");
    Run(program, {QStringLiteral("--library=") + root, QStringLiteral("--benchmark_out=") + out,
                  QStringLiteral("--benchmark_out_format=json"),
                  // Repetitions of different rows take turns, so a burst of load elsewhere on
                  // the machine is spread over the rows instead of landing on one of them.
                  QStringLiteral("--benchmark_enable_random_interleaving=true")});
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("%1 wrote no results").arg(program));
    // Text that is not JSON gives a null document, in which every later lookup finds nothing.
    return QJsonDocument::fromJson(file.readAll());
}

// The memory of one load, every field in bytes. What the table judges is PeakBytes less
// StripBytes, so that also includes what the process held before it began to load.
struct Peak {
    double BeforeBytes = 0;
    double PeakBytes = 0;
    double StripBytes = 0;
};

// One process for each library, so that the memory of an earlier, larger load cannot show in the
// peak of a smaller one. The child reports its two peaks in KiB, hence the 1024, and the strips in
// bytes already.
Peak MeasurePeak(const QString& libraryFolder)
{
    const QJsonObject result = QJsonDocument::fromJson(Run(Sibling(QStringLiteral("varnhold_bench_peak")), {libraryFolder})).object();
    return {result.value(QStringLiteral("before_kib")).toDouble() * 1024,
            result.value(QStringLiteral("peak_kib")).toDouble() * 1024,
            result.value(QStringLiteral("strip_bytes")).toDouble()};
}

// Loads timed in fresh processes, as an artist meets them: one process for every sample.
constexpr int FreshRuns = 7;

// The time is the one the child measured and printed, not the time around Run, so this process's
// own cost of starting and reading it stays out. The first argument is "floor" or "load". A
// missing key reads as 0, and a floor of 0 makes Divide give no ratio.
double FreshSeconds(const QString& what, const QString& libraryFolder)
{
    const QJsonObject result = QJsonDocument::fromJson(Run(Sibling(QStringLiteral("varnhold_bench_fresh")), {what, libraryFolder})).object();
    return result.value(QStringLiteral("seconds")).toDouble();
}

// A save seen live: the last write to the new strip and tile, and the longest the UI thread was
// kept from its events meanwhile (the worst sample: the target is "never").
constexpr int ReloadRuns = 7;

// Both fields stay empty when the child returned no sample, so the two rows read "not measured"
// instead of showing a zero that would count as met.
struct Reload {
    std::optional<double> Latency;
    std::optional<double> LongestGap;
};

// The child rewrites one head variant of the very library the later rows read, and puts its old
// bytes back before it ends. Should it fail before that, Run throws and no later row is measured
// on a changed library.
Reload MeasureReload(const QString& libraryFolder)
{
    const QJsonObject result = QJsonDocument::fromJson(
        Run(Sibling(QStringLiteral("varnhold_bench_reload")), {libraryFolder, QString::number(ReloadRuns)})).object();
    std::vector<double> latencies;
    for (const QJsonValue& value : result.value(QStringLiteral("latency_s")).toArray())
        latencies.push_back(value.toDouble());
    // The maximum over the samples, where the latency takes the median: with gaps of 3, 21 and 4
    // ms the median would pass a 16 ms limit, though the UI thread was once held up for 21 ms.
    double longestGap = 0;
    for (const QJsonValue& value : result.value(QStringLiteral("longest_gap_s")).toArray())
        longestGap = std::max(longestGap, value.toDouble());
    if (latencies.empty())
        return {};
    return {Median(latencies), longestGap};
}

// Ctrl+Q in a window of a process of its own, to the end of that process: with nothing to ask,
// and while the library is being read again.
constexpr int QuitRuns = 7;

// Seconds from the key press to the end of the process, by what the window was doing at the time.
// Report holds this in an optional, since the program that measures it may not have been built.
struct Quit {
    std::optional<double> Idle;
    std::optional<double> Reading;
};

// Two processes share one measurement: the child prints when it pressed the keys, and this one
// reads the clock once the child has ended. That works because on Linux the steady clock counts
// from the same origin in every process.
Quit MeasureQuit(const QString& libraryFolder, const QString& settingsFile)
{
    const auto once = [&](const QString& mode) {
        const QByteArray output = Run(Sibling(QStringLiteral("varnhold_bench_quit")), {libraryFolder, mode, settingsFile});
        // Taken straight after Run returns and before the JSON is parsed, so that the parsing is
        // not counted as part of the quitting.
        const auto ended = std::chrono::steady_clock::now().time_since_epoch();
        const double pressed = QJsonDocument::fromJson(output).object().value(QStringLiteral("pressed_ns")).toDouble();
        // Both times are nanoseconds held in doubles, exact up to 2^53, about 104 days of uptime,
        // and a nanosecond or so off beyond that. Pressed at 1,000,000,000 and ended at
        // 1,150,000,000 gives 0.15 s.
        return (double(std::chrono::duration_cast<std::chrono::nanoseconds>(ended).count()) - pressed) * 1e-9;
    };
    std::vector<double> idle;
    std::vector<double> reading;
    // The two modes alternate, so a machine that slows down or speeds up meanwhile affects both
    // medians alike. All the runs share one settings file.
    for (int run = 0; run < QuitRuns; ++run) {
        idle.push_back(once(QStringLiteral("idle")));
        reading.push_back(once(QStringLiteral("reading")));
    }
    return {Median(idle), Median(reading)};
}

// ImageMagick refuses images wider than 16 K pixels under Debian's policy; a strip of a thousand
// 34-pixel cells is 34 K wide, so montage gets a policy of its own that lets it build one.
QProcessEnvironment MontageEnvironment(const QString& root)
{
    // A folder of its own, because the variable set below names a folder to search and not a file.
    // The policy reaches the disk when the QFile is destroyed at the return, before any montage is
    // started with it.
    const QString folder = root + QStringLiteral("/magick");
    QDir().mkpath(folder);
    QFile policy(folder + QStringLiteral("/policy.xml"));
    if (!policy.open(QIODevice::WriteOnly))
        Fail(QStringLiteral("cannot write %1").arg(policy.fileName()));
    policy.write("<policymap>\n"
                 "  <policy domain=\"resource\" name=\"width\" value=\"10MP\"/>\n"
                 "  <policy domain=\"resource\" name=\"height\" value=\"10MP\"/>\n"
                 "</policymap>\n");
    // A copy of the environment: only processes started with it see the looser policy, while this
    // process and the other programs it runs keep the one of the system.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_CONFIGURE_PATH"), folder);
    return environment;
}

// What an artist would otherwise script: one montage per part folder, an empty first tile, then
// every variant centred in a tile one pixel larger on each side than the largest, on white.
double MontageSeconds(const QString& libraryFolder, int n, const QString& outFolder, const QProcessEnvironment& environment)
{
    // Made before the timer starts, so only the montages themselves, and the listing of their
    // files, are timed.
    QDir().mkpath(outFolder);
    QElapsedTimer timer;
    timer.start();
    for (Part part : AllParts) {
        // The slash at the end matters for the prefix test below: without it "Cloak" would also
        // take in the variants of "Cloak front left" and "Cloak front right", and the strip would
        // come out too long.
        const QString folder = libraryFolder + PartName(part) + QLatin1Char('/');
        QStringList arguments{QStringLiteral("null:")};
        for (const QString& path : VariantPaths(libraryFolder))
            if (path.startsWith(folder))
                arguments.append(path);
        // The parts are numbered from 0 and the strips from 1, so the files are 1.bmp up to
        // 11.bmp, the names the check after the timing reads back.
        const QString out = outFolder + QStringLiteral("/%1.bmp").arg(int(part) + 1);
        // One row of n + 1 tiles, the extra one for the empty first tile. In the geometry, +1+1 is
        // the border on each side, which makes a 32-pixel tile a 34-pixel cell, and > only shrinks
        // pictures that are too large, so smaller variants keep their size. The BMP3: prefix sets
        // the format regardless of the file's name.
        arguments << QStringLiteral("-tile") << QStringLiteral("%1x1").arg(n + 1) << QStringLiteral("-geometry")
                  << QStringLiteral("32x32+1+1>") << QStringLiteral("-background") << QStringLiteral("white")
                  << QStringLiteral("BMP3:") + out;
        Run(QStringLiteral("montage"), arguments, environment);
    }
    // Read before the strips are checked, so that the checking is not in the time.
    const double seconds = timer.nsecsElapsed() * 1e-9;
    // The generator gives every part a 32×32 variant, so every strip is (n + 1) cells of 34×34.
    for (int part = 1; part <= PartCount; ++part) {
        // Only the size is asked for, not the pixels. A strip that is missing or unreadable gives
        // an invalid size, which differs from the expected one, so it fails here too. For n = 10
        // the strip has to be 374×34, for n = 1000 34034×34.
        const QSize size = QImageReader(outFolder + QStringLiteral("/%1.bmp").arg(part)).size();
        if (size != QSize(34 * (n + 1), 34))
            Fail(QStringLiteral("montage built a %1×%2 strip for part %3, not %4×34")
                     .arg(size.width()).arg(size.height()).arg(part).arg(34 * (n + 1)));
    }
    return seconds;
}

// The command-line export, each sample in a fresh process, once with one composition file and
// once with many over the same library: the difference, over the extra files, is what a
// composition costs beyond the one load of the library both runs pay.
constexpr int ExportRuns = 3;

// The seconds of one whole export process, started with the given compositions; "more" is put at
// the end of the command line, as --scale 4 is. Throws when the number of tiles differs from the
// number of compositions, because an export that left some out would look fast.
double ExportSeconds(const QString& varnhold, const QString& libraryFolder, const QStringList& compositions,
                     const QString& outFolder, const QStringList& more = {})
{
    // The tiles of the run before go first, and outside the timing. Otherwise they would be
    // counted below as if this run had written them, and this run would be overwriting files where
    // the first one created them.
    QDir(outFolder).removeRecursively();
    QDir().mkpath(outFolder);
    QElapsedTimer timer;
    timer.start();
    Run(varnhold, QStringList{QStringLiteral("export"), QStringLiteral("--library"), libraryFolder} + compositions
                      + QStringList{QStringLiteral("--out-dir"), outFolder} + more);
    const double seconds = timer.nsecsElapsed() * 1e-9;
    const qsizetype tiles = QDir(outFolder).entryList(QDir::Files).size();
    if (tiles != compositions.size())
        Fail(QStringLiteral("the export wrote %1 tiles for %2 compositions").arg(tiles).arg(compositions.size()));
    return seconds;
}

// The export of 1,000 compositions, whole process, at --scale 1 and at --scale 4 (median of each).
struct ScaledExport {
    // The same runs that give the cost per composition also give this median, so the comparison of
    // the two scales costs only the extra runs at 4.
    std::optional<double> AtOne;
    std::optional<double> AtFour;
};

// Times an export of 1 composition and one of 1,000, and spreads the difference over the 999 extra
// ones, which cancels the start of the process and the load of the library: 0.50 s less 0.10 s is
// 0.40 s, or about 0.4 ms each. When "scaled" is given it also receives the medians of the whole
// processes; without a varnhold program it is left untouched.
std::optional<double> ExportPerComposition(const QString& libraryFolder, int n, const QString& folder,
                                           ScaledExport* scaled = nullptr)
{
    const QString varnhold = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnhold");
    // A missing program is no failure: the report goes on, and the row shows a dash and "not
    // measured".
    if (!QFileInfo(varnhold).isExecutable()) {
        Progress(QStringLiteral("no varnhold program beside the benchmarks: the export row stays empty"));
        return std::nullopt;
    }
    constexpr int Many = 1000;
    // Each composition picks another variant in every part, so no two tiles are the same work.
    QStringList compositions;
    QDir().mkpath(folder + QStringLiteral("/compositions"));
    for (int i = 0; i < Many; ++i) {
        Composition composition;
        // The names have to be those the generator gives its files: i = 0 picks "variant
        // 0001.bmp", and i = 999 of 1,000 variants picks "variant 1000.bmp". Past n the picks
        // start over from the first.
        for (Part part : AllParts)
            composition.Parts[part].Variant = QStringLiteral("variant %1.bmp").arg(i % n + 1, 4, 10, QLatin1Char('0'));
        compositions.append(folder + QStringLiteral("/compositions/tile %1.").arg(i + 1, 4, 10, QLatin1Char('0'))
                            + CompositionSuffix);
        SaveCompositionFile(composition, compositions.back());
    }
    std::vector<double> one;
    std::vector<double> many;
    std::vector<double> manyAtFour;
    // Each round runs every kind of export once, so the medians that are subtracted and divided
    // come from the same stretch of time.
    for (int run = 0; run < ExportRuns; ++run) {
        one.push_back(ExportSeconds(varnhold, libraryFolder, compositions.mid(0, 1), folder + QStringLiteral("/out-one")));
        many.push_back(ExportSeconds(varnhold, libraryFolder, compositions, folder + QStringLiteral("/out-many")));
        if (scaled)
            manyAtFour.push_back(ExportSeconds(varnhold, libraryFolder, compositions, folder + QStringLiteral("/out-four"),
                                               {QStringLiteral("--scale"), QStringLiteral("4")}));
    }
    if (scaled)
        *scaled = {Median(many), Median(manyAtFour)};
    // Medians are taken first and subtracted after, so one slow run on either side does not reach
    // the result. With noisy runs the difference can still come out small or even negative.
    return (Median(many) - Median(one)) / (Many - 1);
}

// A headless start in a fresh process: "varnhold export" of a composition that picks nothing, so
// that what it costs is the program's start and the library's load, against the read floor (a
// process that only opens, reads and closes every file once), the two taking turns. The tile
// exists before each timed run, as yesterday's tile does when an artist exports again, so the
// export guard does all it does for an output that is there.
constexpr int HeadlessRuns = 15;

// Export and Floor are seconds of whole processes. Each field is empty when its tool was missing,
// and they can be so separately: without strace the two times are there and only the calls are
// not.
struct HeadlessLoad {
    std::optional<double> Export;
    std::optional<double> Floor;
    // The system calls the export makes per file of the library, beyond those it makes for a
    // library of empty part folders: opening, reading, closing and asking the status of a file.
    std::optional<std::array<double, 4>> CallsPerFile;
};

// strace's summary (-c) as calls per system call.
std::map<QString, double> CallCounts(const QString& summaryFile)
{
    // Reads the table strace wrote to a file. A call the program did not make has no line in it
    // and so no entry in the map; whoever looks one up has to take that as zero.
    QFile file(summaryFile);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("strace wrote no summary to %1").arg(summaryFile));
    std::map<QString, double> calls;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // "% time seconds usecs/call calls [errors] syscall"
        bool number = false;
        // Drops the empty line at the end, the lines of dashes and the total. The heading has
        // words enough to pass, but its fourth word is "usecs/call", which is no number, so the
        // test below drops it.
        if (words.size() < 5 || words[0].startsWith('-') || words.last() == "total")
            continue;
        // The count is the fourth word and the name the last, which holds with and without a
        // number in the errors column: "12.50 0.000120 3 40 2 openat" gives 40 calls of openat,
        // the 2 being errors.
        const double count = words[3].toDouble(&number);
        if (number)
            calls[QString::fromLatin1(words.last())] = count;
    }
    return calls;
}

// With -f the calls of the program's threads are counted too; without it, files read on other
// threads would be missing from the count. The summary goes to a file of its own, apart from what
// the program prints. Since strace ends with the exit code of the program it traced, Run notices a
// failed export here as well.
std::map<QString, double> TracedCalls(const QString& program, const QStringList& arguments, const QString& summaryFile)
{
    Run(QStringLiteral("strace"), QStringList{QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), summaryFile, program}
                                      + arguments);
    return CallCounts(summaryFile);
}

// Times the export against the read floor first, then counts system calls in two more runs under
// strace. They are kept apart because strace slows a program down at each call, so a traced run
// says nothing about time.
HeadlessLoad MeasureHeadlessLoad(const QString& libraryFolder, int n, const QString& folder)
{
    const QString varnhold = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnhold");
    if (!QFileInfo(varnhold).isExecutable()) {
        Progress(QStringLiteral("no varnhold program beside the benchmarks: the headless rows stay empty"));
        return {};
    }
    QDir().mkpath(folder);
    const QString composition = folder + QStringLiteral("/nothing.") + CompositionSuffix;
    SaveCompositionFile(Composition(), composition);
    const QString tile = folder + QStringLiteral("/nothing.bmp");
    // The same command line for either library, with the same composition and the same tile, so
    // that the full and the empty trace differ only in the library.
    const auto exportOf = [&](const QString& library) {
        return QStringList{QStringLiteral("export"), QStringLiteral("--library"), library, composition, QStringLiteral("-o"), tile};
    };
    HeadlessLoad load;
    RunTimed(varnhold, exportOf(libraryFolder), folder); // writes the tile the timed runs write over
    std::vector<double> exports;
    std::vector<double> floors;
    // Floor and export alternate, so that their quotient compares runs made under the same load.
    for (int run = 0; run < HeadlessRuns; ++run) {
        floors.push_back(RunTimed(Sibling(QStringLiteral("varnhold_bench_read_floor")), {libraryFolder}, folder).Seconds);
        exports.push_back(RunTimed(varnhold, exportOf(libraryFolder), folder).Seconds);
    }
    load.Export = Median(exports);
    load.Floor = Median(floors);

    // The times are done by now, so they are returned as they are, and only the row of calls stays
    // empty.
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty()) {
        Progress(QStringLiteral("no strace: the row of system calls per file stays empty"));
        return load;
    }
    // The same library without a variant: the calls the export makes whatever the library holds.
    const QString empty = folder + QStringLiteral("/empty/");
    for (Part part : AllParts)
        QDir().mkpath(empty + PartName(part));
    // The empty library gets the same background, so the calls for reading that one file are in
    // both traces and cancel out.
    QFile::copy(libraryFolder + QStringLiteral("Background.bmp"), empty + QStringLiteral("Background.bmp"));
    const std::map<QString, double> full = TracedCalls(varnhold, exportOf(libraryFolder), folder + QStringLiteral("/calls-full.txt"));
    const std::map<QString, double> none = TracedCalls(varnhold, exportOf(empty), folder + QStringLiteral("/calls-empty.txt"));
    // Adds up the calls that do one job under several names, as it depends on the C library which
    // of them a program ends up making, then takes away those of the empty library and divides by
    // the number of files. With n = 1000, 11,020 calls of openat against 20 give 11,000 / 11,000 =
    // 1.
    const auto perFile = [&](std::initializer_list<const char*> names) {
        double extra = 0;
        for (const char* name : names) {
            const auto count = [&](const std::map<QString, double>& calls) {
                const auto found = calls.find(QString::fromLatin1(name));
                return found == calls.end() ? 0.0 : found->second;
            };
            extra += count(full) - count(none);
        }
        return extra / (double(PartCount) * n);
    };
    // The order is open, read, close, stat; the row's label and the way Report prints the four
    // rely on it.
    load.CallsPerFile = std::array<double, 4>{perFile({"open", "openat", "openat2"}),
                                              perFile({"read", "pread64", "readv", "preadv", "preadv2"}),
                                              perFile({"close"}),
                                              perFile({"stat", "lstat", "fstat", "newfstatat", "statx"})};
    return load;
}

// The window's start, process start to its first paint with every picker in view filled, on the
// library and on one of empty part folders, against the read floor, the three taking turns: the
// library may add at most 1.3 times the floor to an empty library's start.
constexpr int FirstPaintRuns = 15;

// Medians in seconds of whole processes. The table judges only (Full − Empty) ÷ Floor;
// AfterReading is printed for comparison, without a target.
struct FirstPaint {
    std::optional<double> Full;
    std::optional<double> Empty;
    std::optional<double> Floor;
    // The window built on a library read first, as it was before it was built while reading.
    std::optional<double> AfterReading;
};

// Four kinds of process run in each round, and the difference between the full and the empty
// library is what the library adds. Returns all fields empty when the program that paints the
// window was not built.
FirstPaint MeasureFirstPaint(const QString& libraryFolder, const QString& folder)
{
    const QString program = Sibling(QStringLiteral("varnhold_bench_first_paint"));
    if (!QFileInfo::exists(program)) {
        Progress(QStringLiteral("no varnhold_bench_first_paint: the window start rows stay empty"));
        return {};
    }
    const QString empty = folder + QStringLiteral("/empty/");
    for (Part part : AllParts)
        QDir().mkpath(empty + PartName(part));
    // With the background in both libraries, what is left between the two starts comes from the
    // variants alone.
    QFile::copy(libraryFolder + QStringLiteral("Background.bmp"), empty + QStringLiteral("Background.bmp"));
    const QString settings = folder + QStringLiteral("/window.conf");
    std::vector<double> full;
    std::vector<double> none;
    std::vector<double> floors;
    std::vector<double> afterReading;
    // Its time is dropped: the first start has no settings file to read yet, so it would not be
    // like the ones after it.
    RunTimed(program, {libraryFolder, settings}, folder); // the settings file as a second start finds it
    for (int run = 0; run < FirstPaintRuns; ++run) {
        floors.push_back(RunTimed(Sibling(QStringLiteral("varnhold_bench_read_floor")), {libraryFolder}, folder).Seconds);
        full.push_back(RunTimed(program, {libraryFolder, settings}, folder).Seconds);
        none.push_back(RunTimed(program, {empty, settings}, folder).Seconds);
        // The extra argument makes the same program build its window only after reading, so the
        // two ways of starting are compared on one library and in one round.
        afterReading.push_back(RunTimed(program, {libraryFolder, settings, QStringLiteral("after-reading")}, folder).Seconds);
    }
    return {Median(full), Median(none), Median(floors), Median(afterReading)};
}

// A crowd for a game as an artist would make it: "varnhold cast 10000" of the library, then
// "varnhold sheet" of the ten thousand files it wrote, each program in a fresh process. Only the
// shell's part, listing the files for the sheet's command line, is left out of the time.
constexpr int CastSize = 10000;
// The number of the run is also added to the seed, so the runs make different casts, and a change
// here changes which casts are made.
constexpr int CastRuns = 3;

// Medians of the runs, except SheetPeakBytes, the worst of them, and SheetPixelBytes, which
// follows from the picture's size. ProcessorTotal adds up the work of every core, so it can be
// greater than Total, which is wall time. An empty field shows as a dash.
struct CastAndSheet {
    std::optional<double> Cast;
    std::optional<double> Sheet;
    std::optional<double> Total;
    std::optional<double> ProcessorTotal;
    std::optional<double> SheetPeakBytes;
    std::optional<double> SheetPixelBytes;
};

// Used twice, with rules in the library and without, in the same folder and with the same seeds,
// so that the quotient of the two totals shows what the rules cost. The two programs are timed one
// by one; clearing the folder and listing the files happen between the timings.
CastAndSheet MeasureCastAndSheet(const QString& libraryFolder, const QString& folder)
{
    const QString varnhold = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnhold");
    if (!QFileInfo(varnhold).isExecutable()) {
        Progress(QStringLiteral("no varnhold program beside the benchmarks: the cast and sheet rows stay empty"));
        return {};
    }
    std::vector<double> cast;
    std::vector<double> sheet;
    std::vector<double> total;
    std::vector<double> processor;
    std::vector<double> peak;
    QSize size;
    for (int run = 0; run < CastRuns; ++run) {
        // Cleared for every run: characters left from the run before, or from the measurement
        // without rules, would be counted and packed along with the new ones.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/cast"));
        // The paths "cast" and "cast.png" are relative to the folder given last, which also keeps
        // a command line of ten thousand names short.
        const ChildRun made = RunTimed(varnhold,
                                       {QStringLiteral("cast"), QString::number(CastSize), QStringLiteral("--library"),
                                        libraryFolder, QStringLiteral("--seed"), QString::number(LibrarySeed + run),
                                        QStringLiteral("--out-dir"), QStringLiteral("cast")},
                                       folder);
        QStringList compositions;
        for (const QString& name : QDir(folder + QStringLiteral("/cast")).entryList({QStringLiteral("*.varnhold")}, QDir::Files, QDir::Name))
            compositions << QStringLiteral("cast/") + name;
        // Checked before the sheet is made, since a sheet of fewer characters would be quicker to
        // pack and would bring the total down unnoticed.
        if (compositions.size() != CastSize)
            Fail(QStringLiteral("the cast wrote %1 characters, not %2").arg(compositions.size()).arg(CastSize));
        const ChildRun packed = RunTimed(varnhold,
                                         QStringList{QStringLiteral("sheet"), QStringLiteral("--library"), libraryFolder}
                                             + compositions + QStringList{QStringLiteral("-o"), QStringLiteral("cast.png")},
                                         folder);
        size = QImageReader(folder + QStringLiteral("/cast.png")).size();
        // Ten thousand tiles of 32 pixels make 100 rows of 100, so 3200 on each side. An
        // unreadable picture has an invalid size and fails here too.
        if (size != QSize(3200, 3200))
            Fail(QStringLiteral("the sheet is %1×%2, not 3200×3200").arg(size.width()).arg(size.height()));
        cast.push_back(made.Seconds);
        sheet.push_back(packed.Seconds);
        // Added up run by run, so the median is that of a total that really occurred. The medians
        // of the two parts, printed in rows of their own, need not add up to it.
        total.push_back(made.Seconds + packed.Seconds);
        processor.push_back(made.ProcessorSeconds + packed.ProcessorSeconds);
        peak.push_back(packed.PeakBytes);
    }
    // Four bytes for each pixel: 3200 × 3200 × 4 is 40,960,000 bytes, which the table shows as
    // 39.1 MiB. The cast to double comes before the product, so it is not an int multiplication.
    return {Median(cast), Median(sheet), Median(total), Median(processor), *std::max_element(peak.begin(), peak.end()),
            double(size.width()) * size.height() * 4};
}

// Rules of every kind, as a library that wants its crowds to look like people writes them. Every
// part folder of the generated library names its variants alike, so every "together" group
// matches. Written for the measurement and removed after it: the other rows read the library
// without rules.
const QByteArray RulesForCasts = R"({"random": {
    "together": [["Arm left", "Arm right"], ["Cloak", "Cloak front left", "Cloak front right"]],
    "apart": [["Robe", "Legs"]],
    "empty": {"Item left": 0.5, "Item right": 0.7, "Cloak": 0.6},
    "weights": {"Head/*00[1-4]?.bmp": 0.2, "Torso/*1.bmp": 3}}})";

// Puts the rules into the library, measures, and takes them out again. Report calls it after the
// measurement without rules; the other way round would need the file gone first, since both use
// the same library.
CastAndSheet MeasureRuledCastAndSheet(const QString& libraryFolder, const QString& folder)
{
    const QString rulesFile = libraryFolder + QStringLiteral("library.json");
    QFile file(rulesFile);
    // The number of bytes written is compared as well, because half a rules file would measure
    // something else.
    if (!file.open(QIODevice::WriteOnly) || file.write(RulesForCasts) != RulesForCasts.size())
        Fail(QStringLiteral("cannot write %1").arg(rulesFile));
    // Closed before the first cast starts: until then the text may still sit in this process's
    // buffer, where the child cannot see it.
    file.close();
    CastAndSheet measured = MeasureCastAndSheet(libraryFolder, folder);
    // The montage timings that follow use this same folder.
    QFile::remove(rulesFile);
    return measured;
}

QString Duration(std::optional<double> seconds)
{
    if (!seconds)
        return QStringLiteral("—");
    const double s = *seconds;
    if (s >= 1)
        return QString::number(s, 'f', 2) + QStringLiteral(" s");
    if (s >= 1e-3)
        return QString::number(s * 1e3, 'f', s >= 0.1 ? 0 : 1) + QStringLiteral(" ms");
    if (s >= 1e-6)
        return QString::number(s * 1e6, 'f', s >= 1e-4 ? 0 : 1) + QStringLiteral(" µs");
    return QString::number(s * 1e9, 'f', 0) + QStringLiteral(" ns");
}

// From 10 up the decimals are dropped: 1.234 is "1.23×" and 12.6 is "13×".
QString Ratio(std::optional<double> value)
{
    return value ? QString::number(*value, 'f', *value >= 10 ? 0 : 2) + QStringLiteral("×") : QStringLiteral("—");
}

QString Mib(std::optional<double> bytes)
{
    return bytes ? QString::number(*bytes / Mebibyte, 'f', 1) + QStringLiteral(" MiB") : QStringLiteral("—");
}

// Empty when either side was not measured or the divisor is 0, so a missing measurement passes
// through to the table as a dash instead of an infinite or meaningless quotient.
std::optional<double> Divide(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b == 0)
        return std::nullopt;
    return *a / *b;
}

// The result may be below zero; it is only empty when a side is missing.
std::optional<double> Subtract(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

QString Verdict(std::optional<double> value, double limit, bool atMost)
{
    // Something unmeasured must not read as met, so it gets words of its own.
    if (!value)
        return QStringLiteral("not measured");
    const bool met = atMost ? *value <= limit : *value >= limit;
    if (met)
        return QStringLiteral("met");
    const double by = atMost ? *value / limit : limit / *value;
    return QStringLiteral("MISSED (%1× off)").arg(by, 0, 'f', 2);
}

// Takes the first "model name" line, as Linux repeats it for every core. Processors whose cpuinfo
// has no such line, and systems without the file, get the fallback text.
QString CpuModel()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown processor");
}

// Keeps the first three fields, the averages over 1, 5 and 15 minutes: of "0.42 0.50 0.61 1/512
// 12345" that is "0.42 0.50 0.61". Report prints it from before and after the runs, so a reader
// can see whether the machine was busy.
QString LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromUtf8(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Collects rows of text and lays them out only at the end, as the width of a column depends on
// every row. The header is row 0. A row may have fewer cells than the header; Text fills it up
// with blanks, and the rows without a target rely on that.
class Table {
public:
    explicit Table(QStringList header) { rows_.push_back(std::move(header)); }
    void Add(QStringList row) { rows_.push_back(std::move(row)); }

    // A Markdown table, padded so that it also reads well in a terminal.
    QString Text() const
    {
        std::vector<int> widths;
        for (const QStringList& row : rows_)
            for (int i = 0; i < row.size(); ++i) {
                // The columns are met in order, so one new entry is enough each time to make room
                // for column i.
                if (int(widths.size()) <= i)
                    widths.push_back(0);
                widths[i] = std::max(widths[i], int(row[i].size()));
            }
        QString text;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            text += QLatin1Char('|');
            for (std::size_t i = 0; i < widths.size(); ++i) {
                const QString cell = int(i) < rows_[r].size() ? rows_[r][int(i)] : QString();
                // The first column holds the labels and is set to the left, the numbers after it
                // to the right, so that their units line up.
                text += QLatin1Char(' ') + (i == 0 ? cell.leftJustified(widths[i]) : cell.rightJustified(widths[i])) + QStringLiteral(" |");
            }
            text += QLatin1Char('\n');
            if (r == 0) {
                text += QLatin1Char('|');
                // Each piece is as wide as a cell with its two blanks. For a width of 4 that is 6
                // characters: six dashes in the first column, five dashes and a colon in the
                // others, the colon being Markdown's sign for aligning to the right.
                for (std::size_t i = 0; i < widths.size(); ++i)
                    text += (i == 0 ? QStringLiteral("-") : QString()) + QString(widths[i] + 1, QLatin1Char('-'))
                          + (i == 0 ? QStringLiteral("|") : QStringLiteral(":|"));
                text += QLatin1Char('\n');
            }
        }
        return text;
    }

private:
    std::vector<QStringList> rows_;
};

// The sizes have to be given from small to large, and at least one of them: Report takes the last
// as the size the targets are judged at and the first as the base of the repaint ratio.
// "--sizes=10,50" replaces the three defaults, empty entries are skipped, and the 8 is the length
// of "--sizes=".
std::vector<int> SizesFromArguments(const QStringList& arguments)
{
    std::vector<int> sizes{10, 100, 1000};
    for (const QString& argument : arguments)
        if (argument.startsWith(QStringLiteral("--sizes="))) {
            sizes.clear();
            for (const QString& n : argument.mid(8).split(QLatin1Char(','), Qt::SkipEmptyParts))
                sizes.push_back(n.toInt());
        }
    return sizes;
}

// Writes the libraries, takes the measurements one after the other, and builds the table only when
// almost all are done. Nothing runs side by side, since two measurements at once would disturb
// each other. A missed target does not change the return value; only a failure, by an exception,
// ends it early.
int Report(const QStringList& arguments)
{
    const std::vector<int> sizes = SizesFromArguments(arguments);
    const int largest = sizes.back();
    // Asked before the libraries are written, as the report's own work raises the load.
    const QString loadBefore = LoadAverage();

    // Deletes its folder when this function is left, so every library and result has to be used
    // before that, unless --keep turns it off.
    QTemporaryDir temporary;
    if (!temporary.isValid())
        Fail(QStringLiteral("cannot make a temporary folder"));
    const QString root = temporary.path();
    if (arguments.contains(QStringLiteral("--keep"))) {
        temporary.setAutoRemove(false);
        Progress(QStringLiteral("libraries and results kept in %1").arg(root));
    }
    for (int n : sizes) {
        Progress(QStringLiteral("writing a library of 11 × %1 variants").arg(n));
        // Library folders are passed on with a slash at the end throughout, because the functions
        // above append part names and file names to them directly.
        GeneratePartLibrary(root + QStringLiteral("/%1/").arg(n), n);
    }
    Progress(QStringLiteral("writing the same library of 11 × %1 variants as PNG").arg(largest));
    GeneratePartLibrary(root + QStringLiteral("/png/%1/").arg(largest), largest, LibrarySeed, VariantFormat::Png);

    std::map<int, Peak> peaks;
    for (int n : sizes) {
        Progress(QStringLiteral("peak memory of one load, N = %1, in a fresh process").arg(n));
        peaks[n] = MeasurePeak(root + QStringLiteral("/%1/").arg(n));
    }

    // The floor and the loader take turns, so that any drift of the machine hits both alike.
    std::map<int, std::vector<double>> freshFloor;
    std::map<int, std::vector<double>> freshLoad;
    for (int n : sizes) {
        Progress(QStringLiteral("read-only floor and LoadPartStrips, N = %1, %2 fresh processes each").arg(n).arg(FreshRuns));
        for (int run = 0; run < FreshRuns; ++run) {
            freshFloor[n].push_back(FreshSeconds(QStringLiteral("floor"), root + QStringLiteral("/%1/").arg(n)));
            freshLoad[n].push_back(FreshSeconds(QStringLiteral("load"), root + QStringLiteral("/%1/").arg(n)));
        }
    }

    Progress(QStringLiteral("LoadPartStrips of BMP and PNG, the decode-once floor, ComposeTile and opening a composition"));
    const QJsonDocument core = RunBenchmark(Sibling(QStringLiteral("varnhold_bench_core")), root, QStringLiteral("core"));

    // Stays empty when the window benchmark was not built. That is different from a document
    // without matching runs, though both end up as dashes in the table.
    std::optional<QJsonDocument> window;
    if (QFileInfo::exists(Sibling(QStringLiteral("varnhold_bench_window")))) {
        Progress(QStringLiteral("a pick, its undo and a picker repaint in the window, offscreen"));
        window = RunBenchmark(Sibling(QStringLiteral("varnhold_bench_window")), root, QStringLiteral("window"));
    } else {
        Progress(QStringLiteral("no varnhold_bench_window: the window rows stay empty"));
    }

    Progress(QStringLiteral("a save seen live, N = %1, %2 saves").arg(largest).arg(ReloadRuns));
    const Reload reload = MeasureReload(root + QStringLiteral("/%1/").arg(largest));

    std::optional<Quit> quit;
    if (QFileInfo::exists(Sibling(QStringLiteral("varnhold_bench_quit")))) {
        Progress(QStringLiteral("Ctrl+Q to the end of the process, N = %1, %2 fresh processes each").arg(largest).arg(QuitRuns));
        quit = MeasureQuit(root + QStringLiteral("/%1/").arg(largest), root + QStringLiteral("/quit.conf"));
    }

    Progress(QStringLiteral("varnhold export of 1 and of 1,000 compositions, N = %1, %2 fresh processes each").arg(largest).arg(ExportRuns));
    // Filled in through the pointer by the call below; when the export cannot run it stays empty,
    // and so does the row that compares the scales.
    ScaledExport scaledExport;
    const std::optional<double> exportPerComposition = ExportPerComposition(
        root + QStringLiteral("/%1/").arg(largest), largest, root + QStringLiteral("/export"), &scaledExport);

    Progress(QStringLiteral("varnhold export of a composition that picks nothing against the read floor, N = %1, %2 fresh processes each; its system calls")
                 .arg(largest).arg(HeadlessRuns));
    const HeadlessLoad headless
        = MeasureHeadlessLoad(root + QStringLiteral("/%1/").arg(largest), largest, root + QStringLiteral("/headless"));

    Progress(QStringLiteral("the window's start to its first paint, N = %1 and empty part folders, against the read floor, %2 fresh processes each")
                 .arg(largest).arg(FirstPaintRuns));
    QDir().mkpath(root + QStringLiteral("/first-paint"));
    const FirstPaint firstPaint = MeasureFirstPaint(root + QStringLiteral("/%1/").arg(largest), root + QStringLiteral("/first-paint"));

    Progress(QStringLiteral("varnhold cast %1, then sheet of them, N = %2, %3 runs in fresh processes").arg(CastSize).arg(largest).arg(CastRuns));
    const CastAndSheet castAndSheet = MeasureCastAndSheet(root + QStringLiteral("/%1/").arg(largest), root + QStringLiteral("/cast"));
    Progress(QStringLiteral("the same with rules for random characters in the library's library.json"));
    // Uses the cast folder again, which MeasureCastAndSheet clears itself at each run.
    const CastAndSheet ruledCastAndSheet = MeasureRuledCastAndSheet(root + QStringLiteral("/%1/").arg(largest), root + QStringLiteral("/cast"));

    const QProcessEnvironment magick = MontageEnvironment(root);
    std::map<int, double> montage;
    for (int n : sizes) {
        // A montage of a thousand variants for each part takes long enough that one run has to do;
        // smaller sizes get the median of three.
        const int runs = n >= 1000 ? 1 : 3;
        Progress(QStringLiteral("montage, N = %1 (%2 run%3)").arg(n).arg(runs).arg(runs > 1 ? "s" : ""));
        std::vector<double> seconds;
        for (int run = 0; run < runs; ++run)
            seconds.push_back(MontageSeconds(root + QStringLiteral("/%1/").arg(n), n, root + QStringLiteral("/montage-%1").arg(n), magick));
        montage[n] = Median(seconds);
    }

    // Builds a row with a cell for each size. The value is a function from N to text, so the same
    // helper serves times, ratios and bytes. Rows without a target still get two empty cells at
    // the end.
    auto perSize = [&](const QString& label, auto value, const QString& target = {}, const QString& verdict = {}) {
        QStringList row{label};
        for (int n : sizes)
            row << value(n);
        row << target << verdict;
        return row;
    };
    // The slash after the number keeps N = 10 apart from N = 100 and N = 1000, whose names begin
    // with the same digits.
    auto load = [&](int n) { return MedianSeconds(core, QStringLiteral("LoadPartStrips/%1/").arg(n)); };
    auto floor = [&](int n) { return MedianSeconds(core, QStringLiteral("DecodeOnce/%1/").arg(n)); };
    // Everything the process held beyond the finished strips at its peak: the program itself,
    // libraries, buffers and decoded pictures not yet released.
    auto peakOverStrips = [&](int n) { return std::optional<double>(peaks[n].PeakBytes - peaks[n].StripBytes); };
    auto montageRatio = [&](int n) { return Divide(montage[n], load(n)); };

    QStringList header{QStringLiteral("measure")};
    for (int n : sizes)
        header << QStringLiteral("N = %1").arg(n);
    header << QStringLiteral("target") << QStringLiteral("result");
    Table table(header);
    const QString atLargest = QStringLiteral(" at N = %1").arg(largest);
    table.Add(perSize(QStringLiteral("LoadPartStrips, wall (median of 5)"), [&](int n) { return Duration(load(n)); }));
    // The number of files is the parts times N, so 11,000 at N = 1000; the background is not
    // counted.
    table.Add(perSize(QStringLiteral("LoadPartStrips, per file"), [&](int n) { return Duration(Divide(load(n), double(PartCount) * n)); }));
    table.Add(perSize(QStringLiteral("decode-once floor, wall (median of 5)"), [&](int n) { return Duration(floor(n)); }));
    table.Add(perSize(QStringLiteral("LoadPartStrips ÷ floor"), [&](int n) { return Ratio(Divide(load(n), floor(n))); },
                      QStringLiteral("≤ 1.2×") + atLargest, Verdict(Divide(load(largest), floor(largest)), 1.2, true)));
    auto freshLoadSeconds = [&](int n) { return std::optional<double>(Median(freshLoad[n])); };
    auto readOnlyFloor = [&](int n) { return std::optional<double>(Median(freshFloor[n])); };
    table.Add(perSize(QStringLiteral("read-only floor, fresh process (median of %1)").arg(FreshRuns),
                      [&](int n) { return Duration(readOnlyFloor(n)); }));
    table.Add(perSize(QStringLiteral("LoadPartStrips, fresh process (median of %1)").arg(FreshRuns),
                      [&](int n) { return Duration(freshLoadSeconds(n)); }));
    table.Add(perSize(QStringLiteral("LoadPartStrips ÷ read-only floor, fresh"),
                      [&](int n) { return Ratio(Divide(freshLoadSeconds(n), readOnlyFloor(n))); },
                      QStringLiteral("≤ 1.5×") + atLargest,
                      Verdict(Divide(freshLoadSeconds(largest), readOnlyFloor(largest)), 1.5, true)));
    {
        const std::optional<double> pngRatio
            = Divide(MedianSeconds(core, QStringLiteral("LoadPartStripsPng/%1/").arg(largest)), load(largest));
        QStringList row{QStringLiteral("LoadPartStrips, PNG library ÷ BMP library") + atLargest};
        // One blank for every size but the last puts the value under the largest N, where the
        // targets hold. Writing i + 1 < size instead of i < size − 1 avoids an unsigned wrap. The
        // rows further down do the same.
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Ratio(pngRatio) << QStringLiteral("≤ 2×") << Verdict(pngRatio, 2, true);
        table.Add(row);
    }
    table.Add(perSize(QStringLiteral("montage, eleven strips, wall"), [&](int n) { return Duration(montage[n]); }));
    table.Add(perSize(QStringLiteral("montage ÷ LoadPartStrips"), [&](int n) { return Ratio(montageRatio(n)); },
                      QStringLiteral("≥ 10×") + atLargest, Verdict(montageRatio(largest), 10, false)));
    table.Add(perSize(QStringLiteral("peak RSS of a process loading once"), [&](int n) { return Mib(peaks[n].PeakBytes); }));
    table.Add(perSize(QStringLiteral("  of which before loading"), [&](int n) { return Mib(peaks[n].BeforeBytes); }));
    table.Add(perSize(QStringLiteral("strips' own bytes"), [&](int n) { return Mib(peaks[n].StripBytes); }));
    table.Add(perSize(QStringLiteral("peak RSS − strips' bytes"), [&](int n) { return Mib(peakOverStrips(n)); },
                      QStringLiteral("≤ 64 MiB") + atLargest, Verdict(peakOverStrips(largest), 64 * Mebibyte, true)));

    // A row with one time, under the largest N, and its verdict. The limit is dereferenced without
    // a test, so every caller has to give one; a row without a target goes through "unjudged"
    // instead.
    auto single = [&](const QString& label, std::optional<double> seconds, const QString& target, std::optional<double> limit) {
        QStringList row{label};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Duration(seconds) << target << Verdict(seconds, *limit, true);
        table.Add(row);
    };
    {
        // Each name runs twice, taking turns; the lower median stands for it.
        const std::optional<double> ratio = Divide(LowestMedianSeconds(core, QStringLiteral("StartUpWithPalettes")),
                                                   LowestMedianSeconds(core, QStringLiteral("StartUpWithoutPalettes")));
        QStringList row{QStringLiteral("start-up with palettes for every part and two ramps ÷ without") + atLargest};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Ratio(ratio) << QStringLiteral("≤ 1.1×") << Verdict(ratio, 1.1, true);
        table.Add(row);
    }
    single(QStringLiteral("ComposeTile, eleven 32×32 parts (median/call)"),
           Field(core, QStringLiteral("ComposeTile/"), QStringLiteral("median_per_call_s")), QStringLiteral("≤ 20 µs"), 20e-6);
    single(QStringLiteral("a save seen: last write to new strip and tile, quiet period included (median of %1)").arg(ReloadRuns),
           reload.Latency, QStringLiteral("≤ 400 ms"), 0.4);
    single(QStringLiteral("  longest UI-thread gap between 1 ms ticks meanwhile (worst of %1)").arg(ReloadRuns),
           reload.LongestGap, QStringLiteral("≤ 16 ms"), 0.016);
    single(QStringLiteral("opening a composition file with eleven parts, after the library is loaded (median)"),
           Field(core, QStringLiteral("OpenComposition/"), QStringLiteral("median_per_call_s")), QStringLiteral("≤ 5 ms"), 5e-3);
    single(QStringLiteral("keeping the changed character for recovery: one write, its UI-thread share (median)"),
           Field(core, QStringLiteral("KeepForRecovery/"), QStringLiteral("median_per_call_s")), QStringLiteral("≤ 2 ms"), 2e-3);
    single(QStringLiteral("  its UI-thread share, the slowest of 200"),
           Field(core, QStringLiteral("KeepForRecovery/"), QStringLiteral("max_per_call_s")), QStringLiteral("≤ 2 ms"), 2e-3);
    single(QStringLiteral("varnhold export of 1,000 composition files") + atLargest
               + QStringLiteral(", per composition beyond one load (fresh processes, median of %1)").arg(ExportRuns),
           exportPerComposition, QStringLiteral("≤ 1 ms"), 1e-3);
    {
        const std::optional<double> ratio = Divide(scaledExport.AtFour, scaledExport.AtOne);
        QStringList row{QStringLiteral("varnhold export --scale 4 of those 1,000 ÷ --scale 1, whole processes (median of %1)")
                            .arg(ExportRuns)};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Ratio(ratio) << QStringLiteral("≤ 3×") << Verdict(ratio, 3, true);
        table.Add(row);
    }
    single(QStringLiteral("a layered export (.ora) of one character, 11 layers of 32×32, warm process (median)"),
           Field(core, QStringLiteral("LayeredExportOra/"), QStringLiteral("median_per_call_s")), QStringLiteral("≤ 5 ms"),
           5e-3);
    single(QStringLiteral("  the same as .aseprite (median)"),
           Field(core, QStringLiteral("LayeredExportAseprite/"), QStringLiteral("median_per_call_s")),
           QStringLiteral("≤ 5 ms"), 5e-3);

    // These two rows only give the times behind the quotient in the next row, so they end after
    // the value, and the table fills in the empty target and result.
    for (const auto& [label, seconds] :
         {std::pair{QStringLiteral("varnhold export of a composition picking nothing") + atLargest
                        + QStringLiteral(", whole process, tile there before (median of %1)").arg(HeadlessRuns),
                    headless.Export},
          std::pair{QStringLiteral("  read floor: open, read and close every file once, whole process (median of %1)")
                        .arg(HeadlessRuns),
                    headless.Floor}}) {
        QStringList row{label};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Duration(seconds);
        table.Add(row);
    }
    {
        const std::optional<double> ratio = Divide(headless.Export, headless.Floor);
        QStringList row{QStringLiteral("  that export ÷ read floor")};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Ratio(ratio) << QStringLiteral("≤ 1.5×") << Verdict(ratio, 1.5, true);
        table.Add(row);
    }
    {
        // Up to a hundredth of a call per file is left for calls that do not come with the files
        // (a longer listing, more memory).
        QStringList row{QStringLiteral("  its system calls per file beyond an empty library's (strace): open, read, close, stat")};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        if (headless.CallsPerFile) {
            const std::array<double, 4>& calls = *headless.CallsPerFile;
            // The highest of the four counts is judged, so one kind of call over the limit misses
            // the row, however low the others are: 1.00, 1.00, 1.00 and 2.00 give 2.00 / 1.01,
            // "1.98× off".
            row << QStringLiteral("%1, %2, %3, %4")
                       .arg(calls[0], 0, 'f', 2).arg(calls[1], 0, 'f', 2).arg(calls[2], 0, 'f', 2).arg(calls[3], 0, 'f', 2)
                << QStringLiteral("≤ 1, 1, 1, 1")
                << Verdict(*std::max_element(calls.begin(), calls.end()), 1.01, true);
        } else {
            row << QStringLiteral("—") << QStringLiteral("≤ 1, 1, 1, 1") << Verdict(std::nullopt, 1, true);
        }
        table.Add(row);
    }

    {
        const auto lastColumn = [&](const QString& label, const QString& value, const QString& target = {},
                                    const QString& verdict = {}) {
            QStringList row{label};
            for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
                row << QString();
            row << value;
            if (!target.isEmpty())
                row << target << verdict;
            table.Add(row);
        };
        lastColumn(QStringLiteral("the window's start to its first paint, pickers filled") + atLargest
                       + QStringLiteral(", whole process (median of %1)").arg(FirstPaintRuns),
                   Duration(firstPaint.Full));
        lastColumn(QStringLiteral("  the same on empty part folders"), Duration(firstPaint.Empty));
        lastColumn(QStringLiteral("  the same, the window built only once the library is read"), Duration(firstPaint.AfterReading));
        lastColumn(QStringLiteral("  read floor, taking turns with them"), Duration(firstPaint.Floor));
        // Taking away the start on empty folders leaves only what the library's files cost: 0.30 s
        // less 0.18 s is 0.12 s, and against a floor of 0.10 s that is 1.20×, within the limit.
        const std::optional<double> added = firstPaint.Full && firstPaint.Empty
                                                ? std::optional<double>(*firstPaint.Full - *firstPaint.Empty)
                                                : std::nullopt;
        const std::optional<double> ratio = Divide(added, firstPaint.Floor);
        lastColumn(QStringLiteral("  what the library adds to the start ÷ read floor"), Ratio(ratio), QStringLiteral("≤ 1.3×"),
                   Verdict(ratio, 1.3, true));
    }
    single(QStringLiteral("varnhold cast 10000, then sheet of those 10,000 files") + atLargest
               + QStringLiteral(", end to end, fresh processes (median of %1)").arg(CastRuns),
           castAndSheet.Total, QStringLiteral("≤ 2 s"), 2);
    auto unjudged = [&](const QString& label, const QString& value) {
        QStringList row{label};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << value;
        table.Add(row);
    };
    unjudged(QStringLiteral("  of which cast (median)"), Duration(castAndSheet.Cast));
    {
        // End to end on both sides, so the sheet, which the rules do not concern directly, is in
        // the quotient as well as the cast.
        const std::optional<double> ratio = Divide(ruledCastAndSheet.Total, castAndSheet.Total);
        QStringList row{QStringLiteral("the same with rules (together, apart, empty, weights) ÷ without")};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Ratio(ratio) << QStringLiteral("≤ 1.2×") << Verdict(ratio, 1.2, true);
        table.Add(row);
    }
    unjudged(QStringLiteral("  with rules, end to end (median)"), Duration(ruledCastAndSheet.Total));
    unjudged(QStringLiteral("  with rules, of which cast (median)"), Duration(ruledCastAndSheet.Cast));
    unjudged(QStringLiteral("  of which sheet (median)"), Duration(castAndSheet.Sheet));
    unjudged(QStringLiteral("  processor time of both, user and system, every core (median)"), Duration(castAndSheet.ProcessorTotal));
    unjudged(QStringLiteral("peak RSS of that sheet's process (worst of %1)").arg(CastRuns), Mib(castAndSheet.SheetPeakBytes));
    unjudged(QStringLiteral("  the sheet's own pixels, 3200 × 3200 RGBA"), Mib(castAndSheet.SheetPixelBytes));
    {
        const std::optional<double> over = Subtract(castAndSheet.SheetPeakBytes, castAndSheet.SheetPixelBytes);
        QStringList row{QStringLiteral("peak RSS of that sheet − its pixels")};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            row << QString();
        row << Mib(over) << QStringLiteral("≤ 64 MiB") << Verdict(over, 64 * Mebibyte, true);
        table.Add(row);
    }
    single(QStringLiteral("Ctrl+Q to the end of the process, nothing to ask") + atLargest
               + QStringLiteral(" (fresh processes, median of %1)").arg(QuitRuns),
           quit ? quit->Idle : std::nullopt, QStringLiteral("≤ 200 ms"), 0.2);
    single(QStringLiteral("  the same while the library is read again (F5 just before)"),
           quit ? quit->Reading : std::nullopt, QStringLiteral("≤ 200 ms"), 0.2);

    // Declared outside the branch, so that the rows below are printed whether or not the window
    // benchmark ran; untouched, they show as not measured.
    std::optional<double> zoomStep;
    std::optional<double> gridToggle;
    std::optional<double> pickerZoomStep;
    QString largestZoom = QStringLiteral("?");
    std::optional<double> pick;
    std::optional<double> undo;
    std::map<int, std::optional<double>> repaint;
    std::optional<double> choosePalette;
    std::optional<double> pickerInNewPalette;
    std::optional<double> frameStep;
    if (window) {
        frameStep = Field(*window, QStringLiteral("AnimationFrameStep/"), QStringLiteral("median_per_call_s"));
        choosePalette = Field(*window, QStringLiteral("ChoosePalette/"), QStringLiteral("median_per_call_s"));
        pickerInNewPalette = Field(*window, QStringLiteral("PickerInNewPalette/"), QStringLiteral("median_per_call_s"));
        pick = Field(*window, QStringLiteral("Pick/"), QStringLiteral("median_per_call_s"));
        undo = Field(*window, QStringLiteral("UndoPick/"), QStringLiteral("median_per_call_s"));
        for (int n : sizes)
            repaint[n] = Field(*window, QStringLiteral("PickerRepaint/%1/").arg(n), QStringLiteral("median_per_call_s"));
        zoomStep = Field(*window, QStringLiteral("PreviewZoomStep/"), QStringLiteral("median_per_call_s"));
        gridToggle = Field(*window, QStringLiteral("PreviewGridToggle/"), QStringLiteral("median_per_call_s"));
        pickerZoomStep = Field(*window, QStringLiteral("PickerZoomStep/"), QStringLiteral("median_per_call_s"));
        // The benchmark reports which zoom it reached as one more field; it goes into the labels
        // of two rows, which show "?" when it is not known.
        if (const std::optional<double> zoom = Field(*window, QStringLiteral("PreviewZoomStep/"), QStringLiteral("zoom")))
            largestZoom = QString::number(int(*zoom));
    }
    single(QStringLiteral("pick, mouse-down to three views repainted (median/click)"), pick, QStringLiteral("≤ 2 ms"), 2e-3);
    single(QStringLiteral("undo of a pick, end to end to the three views repainted") + atLargest + QStringLiteral(" (median)"),
           undo, QStringLiteral("≤ 2 ms"), 2e-3);
    single(QStringLiteral("palette chosen, mouse-down to the tile and three views repainted") + atLargest
               + QStringLiteral(" (median/click)"),
           choosePalette, QStringLiteral("≤ 2 ms"), 2e-3);
    single(QStringLiteral("a part's picker redrawn in a new palette, visible area") + atLargest + QStringLiteral(" (median)"),
           pickerInNewPalette, QStringLiteral("≤ 16 ms"), 0.016);
    table.Add(perSize(QStringLiteral("picker repaint, visible area (median)"), [&](int n) { return Duration(repaint[n]); }));
    // Against the smallest library and not against a fixed time: what is tested is that repainting
    // the visible area does not grow with the number of variants outside it. The first column is
    // 1.00× by its nature.
    table.Add(perSize(QStringLiteral("picker repaint ÷ N = %1").arg(sizes.front()),
                      [&](int n) { return Ratio(Divide(repaint[n], repaint[sizes.front()])); },
                      QStringLiteral("≤ 1.5×") + atLargest, Verdict(Divide(repaint[largest], repaint[sizes.front()]), 1.5, true)));

    single(QStringLiteral("preview zoom step into its largest zoom (%1×), 1920×1080 window, until laid out and repainted (median)").arg(largestZoom),
           zoomStep, QStringLiteral("≤ 16 ms"), 16e-3);
    single(QStringLiteral("preview pixel grid shown or hidden at %1×, to repainted (median)").arg(largestZoom), gridToggle,
           QStringLiteral("≤ 16 ms"), 16e-3);
    single(QStringLiteral("every picker from 3× to 4×") + atLargest
               + QStringLiteral(", 1920×1080 window, until laid out and repainted (median)"),
           pickerZoomStep, QStringLiteral("≤ 16 ms"), 16e-3);
    single(QStringLiteral("one frame step of an animated library of 1,000 variants at 48×48, timer to the three views "
                          "repainted (median)"),
           frameStep, QStringLiteral("≤ 4 ms"), 4e-3);

    // Files that declare more than they hold, and a very long start-up report.
    Progress(QStringLiteral("tiny files declaring huge pictures, a huge background, a report of 50,000 problems"));
    // The child judges nothing itself: it sends label, value, unit, target text and limit, and the
    // rows are made here. The limit has to be in the unit of the value, bytes for "B" and seconds
    // otherwise. A row without "target" is printed without a verdict.
    const QJsonObject hostile = QJsonDocument::fromJson(
        Run(Sibling(QStringLiteral("varnhold_bench_hostile")), {root + QStringLiteral("/hostile")})).object();
    for (const QJsonValue& value : hostile.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject row = value.toObject();
        const double amount = row.value(QStringLiteral("value")).toDouble();
        QStringList cells{row.value(QStringLiteral("label")).toString()};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            cells << QString();
        cells << (row.value(QStringLiteral("unit")).toString() == QLatin1String("B") ? Mib(amount) : Duration(amount));
        if (row.contains(QStringLiteral("target")))
            cells << row.value(QStringLiteral("target")).toString()
                  << Verdict(amount, row.value(QStringLiteral("limit")).toDouble(), true);
        table.Add(cells);
    }

    // Animated characters, then their animated previews, each row judged against its own target.
    Progress(QStringLiteral("animated characters: one exported warm and fresh, 1,000 cast and exported, start-up beside classic"));
    // Both programs give their rows in the same form, so those of the second are appended to those
    // of the first, and one loop prints them in that order.
    QJsonArray animatedRows = QJsonDocument::fromJson(
        Run(Sibling(QStringLiteral("varnhold_bench_animated")), {root + QStringLiteral("/animated")})).object()
                                  .value(QStringLiteral("rows")).toArray();
    Progress(QStringLiteral("animated previews: the walker's walk as GIF, APNG and WebP beside its PNG sheet"));
    for (const QJsonValue& row : QJsonDocument::fromJson(
             Run(Sibling(QStringLiteral("varnhold_bench_previews")), {root + QStringLiteral("/previews")})).object()
                                     .value(QStringLiteral("rows")).toArray())
        animatedRows.append(row);
    for (const QJsonValue& value : animatedRows) {
        const QJsonObject row = value.toObject();
        const double amount = row.value(QStringLiteral("value")).toDouble();
        QStringList cells{row.value(QStringLiteral("label")).toString()};
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            cells << QString();
        const QString unit = row.value(QStringLiteral("unit")).toString();
        // Here a row can also be a quotient, marked by "×", which needs no conversion; "B" is
        // bytes, and everything else is taken as seconds.
        cells << (unit == QStringLiteral("×") ? Ratio(amount) : unit == QLatin1String("B") ? Mib(amount) : Duration(amount));
        if (row.contains(QStringLiteral("target")))
            cells << row.value(QStringLiteral("target")).toString()
                  << Verdict(amount, row.value(QStringLiteral("limit")).toDouble(), true);
        table.Add(cells);
    }

    QTextStream out(stdout);
    // The four texts go in by one call of arg, which replaces them in a single pass, so a percent
    // sign in a processor's name is not taken for a placeholder. The second load average is read
    // here, after the last measurement.
    out << QStringLiteral("Varnhold benchmarks: %1 × %2, Qt %3; load average %4 before, %5 after\n")
               .arg(QThread::idealThreadCount()).arg(CpuModel(), QString::fromLatin1(qVersion()), loadBefore, LoadAverage());
    out << QStringLiteral("Library: 11 parts × N variants, 24-bit BMPs up to 32×32, seed %1; the same pictures as opaque PNGs at N = %2\n\n")
               .arg(LibrarySeed).arg(largest);
    out << table.Text();
    return 0;
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    // Made first because Report depends on it: the arguments come from it, and applicationDirPath,
    // by which the benchmark programs are found, needs an application object.
    QCoreApplication application(argc, argv);
    return varnhold::bench::RunReportingFailure([&] { return varnhold::bench::Report(application.arguments()); });
}
