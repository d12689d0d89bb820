#pragma once

#include "catalogue/Part.h"
#include "reading/ReadParts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <stop_token>

namespace varnhold {

class LibraryWatcher;

// Keeps the strips of a running Varnhold in step with its folders: what the watcher says changed
// is read again off the UI thread, and only the newest read of each part comes back, on the
// thread this object lives on, ready to be swapped in. A read overtaken by a newer one for the
// same part (started because a file changed again while it ran) is dropped, part by part.
class LibraryReloader : public QObject {
    Q_OBJECT
public:
    explicit LibraryReloader(const QString& libraryFolder, QObject* parent = nullptr,
                             std::chrono::milliseconds quietPeriod = std::chrono::milliseconds(250));
    // Reads still running are told to stop, so that nothing waits for them: what they would
    // bring is dropped anyway.
    ~LibraryReloader() override;

    // Reads the parts again now, watched or not: for folders no watch can see (a network share,
    // the system's watch limit reached).
    void Reload(const QList<Part>& parts);
    void ReloadBackground();
    void ReloadRamps();
    // Every part, the background and the ramps.
    void ReloadAll();

    const LibraryWatcher& Watcher() const { return *watcher_; }

signals:
    // The newest read of each part in read.Parts; parts overtaken by a newer read are left out,
    // and the signal is not sent when every part was.
    void partsRead(const varnhold::PartsRead& read);
    void backgroundRead(const varnhold::BackgroundRead& read);
    void rampsRead(const varnhold::RampsRead& read);

private:
    // Reads one thing off the UI thread and tells it, unless a newer read was started meanwhile.
    template <typename Read>
    void readThenTell(std::uint64_t generation, QFuture<Read> (*readAsync)(const QString&, std::uint64_t),
                      bool (ReloadGenerations::*isNewest)(std::uint64_t) const,
                      void (LibraryReloader::*tell)(const Read&));

    QString libraryFolder_;
    LibraryWatcher* watcher_;
    ReloadGenerations generations_;
    std::stop_source stop_;
};

} // namespace varnhold
