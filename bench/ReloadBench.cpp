// A save seen live: one variant of a part of N variants is rewritten in place, in several
// steps as editors write, and the time from the last write to the new strip in place and the
// tile composed again is measured, quiet period included. Meanwhile a 1 ms timer ticks on the
// UI thread; the longest gap between two ticks is how long the UI thread was kept from its
// events. Prints one JSON object with every sample.

#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "reading/LibraryReloader.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

using namespace varnhold;

// A file written the way an editor saves in place: truncated, then the bytes in three writes.
void WriteInSteps(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const qsizetype third = bytes.size() / 3;
    file.write(bytes.left(third));
    file.flush();
    file.write(bytes.mid(third, third));
    file.flush();
    file.write(bytes.mid(2 * third));
}

void RunEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER SAMPLES\n", argv[0]);
        return 2;
    }
    const QString libraryFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const int samples = QString::fromLocal8Bit(argv[2]).toInt();

    PartStrips strips;
    LoadPartStrips(strips, libraryFolder);
    Composition composition;
    for (Part part : AllParts)
        composition.Parts[part].Variant = strips[part].FileOfCell(1);
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, composition);

    // The middle variant of the head, picked, rewritten in a colour of its own each time; the
    // file as it was is put back at the end, so the library is the same for whatever runs next.
    const QString headFolder = libraryFolder + PartName(Part::Head) + QLatin1Char('/');
    const QStringList names = QDir(headFolder).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    const QString path = headFolder + names.value(names.size() / 2);
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray originalBytes = original.readAll();
    original.close();

    LibraryReloader reloader(libraryFolder);
    QElapsedTimer clock;
    clock.start();
    qint64 lastWrite = 0;
    qint64 ready = -1;
    QObject::connect(&reloader, &LibraryReloader::partsRead, &reloader, [&](const PartsRead& read) {
        for (const PartRead& part : read.Parts)
            strips[part.Of] = part.NewStrip;
        ComposeTile(tile, strips, composition);
        ready = clock.nsecsElapsed();
    });

    qint64 lastTick = -1;
    qint64 longestGap = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, &ticks, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick >= 0)
            longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticks.start();

    QString latencies;
    QString gaps;
    for (int sample = 0; sample < samples; ++sample) {
        RunEventsFor(300); // the watcher settled, the tick timer running
        const Image variant(32, 32, Rgb(0x102030 + 0x0F0F0F * sample) & 0xFFFFFF);
        ready = -1;
        WriteInSteps(path, EncodeBmp(variant));
        lastWrite = clock.nsecsElapsed();
        lastTick = -1;
        longestGap = 0;
        while (ready < 0 && clock.nsecsElapsed() - lastWrite < 10'000'000'000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (ready < 0)
            qFatal("the rewritten file was never read again");
        latencies += (sample ? QStringLiteral(", ") : QString()) + QString::number((ready - lastWrite) * 1e-9, 'f', 6);
        gaps += (sample ? QStringLiteral(", ") : QString()) + QString::number(longestGap * 1e-9, 'f', 6);
    }
    std::printf("{\"latency_s\": [%s], \"longest_gap_s\": [%s]}\n", qPrintable(latencies), qPrintable(gaps));

    QFile restore(path);
    if (!restore.open(QIODevice::WriteOnly | QIODevice::Truncate) || restore.write(originalBytes) != originalBytes.size())
        qFatal("cannot put %s back", qPrintable(path));
    return 0;
}
