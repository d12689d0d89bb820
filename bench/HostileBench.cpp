// What files that declare far more than they hold cost, what files far larger than their pictures
// cost, and what a long start-up report costs: start-up with a part folder of tiny run-length
// files declaring 8192 × 8192, with a 45-byte PNG declaring as much in every part folder, and with
// eight links each to a bitmap and a PNG of 250 MB holding one pixel; rebuilding the test views'
// pictures over a huge background; and building the report of 50,000 problems. Prints one JSON
// object of rows for varnhold_bench_report:
//   varnhold_bench_hostile FOLDER
// FOLDER receives the generated libraries.

#include "Median.h"
#include "PartLibrary.h"
#include "Rows.h"

#include "catalogue/Catalogue.h"
#include "compose/SceneBackground.h"
#include "library/StartupProblem.h"
#include "platform/core/BmpFile.h"
#include "platform/core/PngFile.h"
#include "window/core/StartupReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace varnhold::bench {
namespace {

// The scene as it was first built: the whole background with the tile keyed onto it, against
// which the scenes built from the prepared background are checked.
Image WholeBackgroundScene(const Image& background, const Image& tile)
{
    Image scene = background;
    scene.DrawKeyed(SceneTileLeft, SceneTileTop, tile);
    return scene;
}

using Clock = std::chrono::steady_clock;

constexpr int TinyFiles = 100;
constexpr int Repeats = 5;

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void PutU16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}
void PutU32(QByteArray& out, quint32 v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// An 8-bit run-length file of width × height with the given palette and stream.
QByteArray RunLengthFile(int width, int height, const std::vector<quint32>& palette, const QByteArray& stream)
{
    QByteArray info;
    PutU32(info, 40);
    PutU32(info, quint32(width));
    PutU32(info, quint32(height));
    PutU16(info, 1);
    PutU16(info, 8);
    PutU32(info, 1); // RLE8
    PutU32(info, quint32(stream.size()));
    PutU32(info, 0);
    PutU32(info, 0);
    PutU32(info, quint32(palette.size()));
    PutU32(info, 0);
    for (quint32 colour : palette)
        PutU32(info, colour);
    QByteArray file("BM");
    PutU32(file, quint32(14 + info.size() + stream.size()));
    PutU32(file, 0);
    PutU32(file, quint32(14 + info.size()));
    return file + info + stream;
}

// 60 bytes: a header, one colour and the end-of-bitmap mark.
QByteArray TinyHugeFile()
{
    return RunLengthFile(8192, 8192, {0x102030}, QByteArray::fromHex("0001"));
}

// 8192 × 8192 written out in full, bands of two colours: a background that does hold its size.
QByteArray HugeBackgroundFile()
{
    const QByteArray rows[2] = {QByteArray::fromHex("80018001 80028002").repeated(8192 / 512) + QByteArray(2, '\0'),
                                QByteArray::fromHex("80028002 80018001").repeated(8192 / 512) + QByteArray(2, '\0')};
    QByteArray stream;
    for (int row = 0; row < 8192; ++row)
        stream += rows[row % 2];
    stream += QByteArray::fromHex("0001");
    return RunLengthFile(8192, 8192, {0x000000, 0x336699, 0x996633}, stream);
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian(Crc32(type + data), crc.data());
    return chunk + crc;
}

// 45 bytes: the signature, a header declaring 8192 × 8192 of colour with alpha, and the end.
QByteArray TinyHugePng()
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(8192), header.data());
    qToBigEndian(quint32(8192), header.data() + 4);
    header[8] = 8;
    header[9] = 6;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IEND", {});
}

constexpr qint64 LargeFileBytes = 250'000'000;

// A bitmap of one pixel followed by 250 MB the picture does not need.
void WriteLargeBitmap(const QString& path)
{
    Write(path, EncodeBmp(Image(1, 1, 0x102030)));
    QFile file(path);
    if (!file.resize(LargeFileBytes))
        throw std::runtime_error("cannot grow " + path.toStdString());
}

// A PNG of one pixel with a chunk of its own of 250 MB before its image data.
void WriteLargePng(const QString& path)
{
    const QByteArray png = EncodePng(Image(1, 1, 0x102030));
    const qsizetype data = png.indexOf("IDAT") - 4;
    QByteArray header(8, '\0');
    qToBigEndian(quint32(LargeFileBytes), header.data());
    header.replace(4, 4, "vaRn");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png.left(data) + header) < 0 || !file.seek(data + 8 + LargeFileBytes)
        || file.write(QByteArray(4, '\0') + png.mid(data)) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

struct StartUp {
    double Seconds = 0;
    double PeakBytes = 0;
};

// One start-up's load in a fresh process (varnhold_bench_peak), timed from outside: the process's
// own start costs the same with and without the tiny files, so the difference is theirs.
StartUp LoadOnce(const QString& libraryFolder)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/varnhold_bench_peak"), {libraryFolder});
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("varnhold_bench_peak failed");
    const double seconds = timer.nsecsElapsed() * 1e-9;
    // It exits with 1 when start-up reported problems, as it must for the tiny files.
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    if (!result.contains(QStringLiteral("peak_kib")))
        throw std::runtime_error("varnhold_bench_peak printed no result");
    return {seconds, result.value(QStringLiteral("peak_kib")).toDouble() * 1024};
}

template <typename Work>
double MedianSeconds(int repeats, int batch, Work work)
{
    std::vector<double> samples;
    for (int r = 0; r < repeats; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i)
            work();
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        samples.push_back(elapsed.count() / batch);
    }
    return Median(samples);
}

int Run(const QString& root)
{
    QJsonArray rows;

    // Start-up: the ordinary library of 11 × 10 variants, and the same with files added; the two
    // are loaded in turns, so drift hits both alike.
    const QString plain = root + QStringLiteral("/plain/");
    GeneratePartLibrary(plain, 10);
    const auto addedByFiles = [&](const QString& what, const QString& folder) {
        std::vector<double> plainSeconds, hostileSeconds, plainPeak, hostilePeak;
        for (int r = 0; r < Repeats; ++r) {
            const StartUp a = LoadOnce(plain);
            const StartUp b = LoadOnce(folder);
            plainSeconds.push_back(a.Seconds);
            plainPeak.push_back(a.PeakBytes);
            hostileSeconds.push_back(b.Seconds);
            hostilePeak.push_back(b.PeakBytes);
        }
        rows.append(Row(QStringLiteral("start-up + %1, added wall (median of %2)").arg(what).arg(Repeats),
                        Median(hostileSeconds) - Median(plainSeconds), QStringLiteral("s"), QStringLiteral("≤ 0.5 s"),
                        0.5));
        rows.append(Row(QStringLiteral("start-up + %1, added peak RSS").arg(what), Median(hostilePeak) - Median(plainPeak),
                        QStringLiteral("B"), QStringLiteral("≤ 64 MiB"), 64.0 * 1024 * 1024));
    };

    // What decoding a file that is refused costs, per call.
    const auto refusing = [&](const QString& label, const std::function<void()>& decode) {
        rows.append(Row(label, MedianSeconds(5, 1000, [&] {
                            try {
                                decode();
                            } catch (const std::exception&) {
                            }
                        }),
                        QStringLiteral("s")));
    };

    // Head/ holding a hundred tiny run-length files besides.
    const QString tinyBitmaps = root + QStringLiteral("/tiny-huge/");
    GeneratePartLibrary(tinyBitmaps, 10);
    const QByteArray tiny = TinyHugeFile();
    for (int i = 0; i < TinyFiles; ++i)
        Write(tinyBitmaps + QStringLiteral("Head/huge %1.bmp").arg(i), tiny);
    addedByFiles(QStringLiteral("100 tiny files declaring 8192×8192"), tinyBitmaps);
    refusing(QStringLiteral("decoding one such 60-byte file (median/call)"),
             [&] { DecodeBmp(tiny, QStringLiteral("tiny.bmp")); });

    // Every part folder holding a 45-byte PNG declaring 8192 × 8192 besides.
    const QString tinyPngs = root + QStringLiteral("/tiny-huge-png/");
    GeneratePartLibrary(tinyPngs, 10);
    const QByteArray tinyPng = TinyHugePng();
    for (Part part : AllParts)
        Write(tinyPngs + PartName(part) + QStringLiteral("/huge.png"), tinyPng);
    addedByFiles(QStringLiteral("a 45-byte PNG declaring 8192×8192 in each part folder"), tinyPngs);
    refusing(QStringLiteral("decoding one such 45-byte PNG (median/call)"),
             [&] { DecodePng(tinyPng, QStringLiteral("tiny.png")); });

    // Head/ holding eight links to a 250 MB bitmap of one pixel, Torso/ eight to such a PNG.
    const QString large = root + QStringLiteral("/large-files/");
    GeneratePartLibrary(large, 10);
    WriteLargeBitmap(root + QStringLiteral("/large.bmp"));
    WriteLargePng(root + QStringLiteral("/large.png"));
    for (int i = 0; i < 8; ++i) {
        QFile::link(root + QStringLiteral("/large.bmp"), large + QStringLiteral("Head/large %1.bmp").arg(i));
        QFile::link(root + QStringLiteral("/large.png"), large + QStringLiteral("Torso/large %1.png").arg(i));
    }
    addedByFiles(QStringLiteral("8 links each to a 250 MB bitmap and PNG of 1×1"), large);

    // A pick rebuilds the two test views' pictures from the tile and the background.
    const Image background = DecodeBmp(HugeBackgroundFile(), QStringLiteral("Background.bmp"));
    Image tile(32, 32, 0x445566);
    const SceneBackground scene = PrepareSceneBackground(background);
    rows.append(Row(QStringLiteral("pick over an 8192×8192 background: both test pictures rebuilt (median/pick)"),
                    MedianSeconds(9, 200, [&] {
                        tile.SetPixel(0, 0, tile.Pixel(0, 0) ^ 1);
                        const Image test = BuildScene(scene, tile);
                        const Image zoomed = BuildZoomedScene(scene, tile);
                        if (test.IsEmpty() || zoomed.IsEmpty())
                            throw std::runtime_error("no test picture");
                    }),
                    QStringLiteral("s"), QStringLiteral("≤ 2 ms"), 2e-3));
    rows.append(Row(QStringLiteral("  the same from the whole background, as before (median/pick)"),
                    MedianSeconds(3, 2, [&] {
                        const Image test = WholeBackgroundScene(background, tile);
                        if (test.IsEmpty())
                            throw std::runtime_error("no test picture");
                    }),
                    QStringLiteral("s")));

    // The start-up report of 50,000 unreadable files: the box's text and its details.
    std::vector<StartupProblem> problems(50000);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        problems[i].Path = QStringLiteral("/home/artist/Varnhold/Head/broken variant %1.bmp").arg(i);
        problems[i].Message = QStringLiteral("Bitmap image is not valid");
    }
    rows.append(Row(QStringLiteral("start-up report of 50,000 problems, summary and details (median)"),
                    MedianSeconds(5, 1, [&] {
                        if (StartupReportSummary(problems).isEmpty() || StartupReportText(problems).isEmpty())
                            throw std::runtime_error("no report");
                    }),
                    QStringLiteral("s"), QStringLiteral("≤ 0.1 s"), 0.1));

    PrintRows(rows);
    return 0;
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        return varnhold::bench::Run(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnhold_bench_hostile: %s\n", error.what());
        return 1;
    }
}
