/*
 * Turns the folder watcher's signals, or direct calls, into reads on other threads and passes on
 * the results that are still the newest. Each reload takes its generation number first, sends it
 * along with the read, and checks it again once the future has finished, so an overtaken result
 * goes nowhere. Parts are checked one by one, the background and the ramps each as a whole.
 */
#include "reading/LibraryReloader.h"

#include "catalogue/Catalogue.h"
#include "platform/core/FreedMemory.h"
#include "reading/LibraryWatcher.h"

#include <QFutureWatcher>

#include <algorithm>

namespace varnhold {

LibraryReloader::LibraryReloader(const QString& libraryFolder, QObject* parent, std::chrono::milliseconds quietPeriod)
    : QObject(parent), libraryFolder_(libraryFolder), watcher_(new LibraryWatcher(libraryFolder, this, quietPeriod))
{
    connect(watcher_, &LibraryWatcher::partsChanged, this, &LibraryReloader::Reload);
    connect(watcher_, &LibraryWatcher::backgroundChanged, this, &LibraryReloader::ReloadBackground);
    connect(watcher_, &LibraryWatcher::rampsChanged, this, &LibraryReloader::ReloadRamps);
}

LibraryReloader::~LibraryReloader()
{
    // Only the part reads are given this token; a background or ramps read already running goes on
    // to its end.
    stop_.request_stop();
}

void LibraryReloader::Reload(const QList<Part>& parts)
{
    // Taken before the read starts: from here on, an earlier read of these parts that is still
    // running counts as overtaken.
    const std::uint64_t generation = generations_.Start(parts);
    // A read still running when this object goes runs to its end on the pool, holding only its
    // own copies, and its result is dropped with its future watcher.
    auto* reading = new QFutureWatcher<PartsRead>(this);
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading] {
        {
            PartsRead read = reading->result();
            // Not deleted at once, as this runs inside the watcher's own finished signal.
            reading->deleteLater();
            std::erase_if(read.Parts,
                          [&](const PartRead& part) { return !generations_.IsNewest(part.Of, read.Generation); });
            if (!read.Parts.empty())
                emit partsRead(read);
        }
        // The strips read are swapped in and the old ones gone by now, on threads of their own.
        ReturnFreedMemory();
    });
    // Set after the connection is made, so that even a read that finishes at once is told.
    reading->setFuture(ReadPartsAsync(libraryFolder_, parts, generation, stop_.get_token()));
}

template <typename Read>
void LibraryReloader::readThenTell(std::uint64_t generation, QFuture<Read> (*readAsync)(const QString&, std::uint64_t),
                                   bool (ReloadGenerations::*isNewest)(std::uint64_t) const,
                                   void (LibraryReloader::*tell)(const Read&))
{
    auto* reading = new QFutureWatcher<Read>(this);
    // Captured by value, since readThenTell has returned by the time this runs.
    connect(reading, &QFutureWatcherBase::finished, this, [=, this] {
        const Read read = reading->result();
        reading->deleteLater();
        if ((generations_.*isNewest)(read.Generation))
            emit(this->*tell)(read);
    });
    reading->setFuture(readAsync(libraryFolder_, generation));
}

void LibraryReloader::ReloadBackground()
{
    readThenTell(generations_.StartBackground(), ReadBackgroundAsync, &ReloadGenerations::IsNewestBackground,
                 &LibraryReloader::backgroundRead);
}

void LibraryReloader::ReloadRamps()
{
    readThenTell(generations_.StartRamps(), ReadRampsAsync, &ReloadGenerations::IsNewestRamps,
                 &LibraryReloader::rampsRead);
}

void LibraryReloader::ReloadAll()
{
    Reload(QList<Part>(AllParts.begin(), AllParts.end()));
    ReloadBackground();
    ReloadRamps();
}

} // namespace varnhold
