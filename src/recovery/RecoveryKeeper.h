#pragma once

#include "recovery/RecoveryFile.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QThreadPool;
class QTimer;

namespace varnhold {

// Keeps one window's changed character in a recovery file of its own, so that a crash or a
// kill costs at most the last moment's work. A change is written within WriteDelay, however
// many follow it; what current() returns then is written, or the file removed when it returns
// nothing (the character is saved, or was never changed). The UI thread only encodes it; a
// thread of the keeper's own writes it whole beside its place and moves it there, one write
// after the other, without waiting for the disk: a write must never be felt (a rename over the
// last one may wait for the disk on some file systems), and what a killed program wrote is in
// the system's hands already.
//
// The window's process holds a lock beside its file while it runs, so that another window
// (ClaimLeftBehind) takes only files whose window is gone.
class RecoveryKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds WriteDelay{1000};

    RecoveryKeeper(const QString& folder, std::function<std::optional<RecoveredCharacter>()> current,
                   QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // The character changed: it is written within WriteDelay.
    void changed();
    // Hands what current() returns now to the writing thread, or removes the file; throws Error
    // when the lock beside the file cannot be taken.
    void keepNow();
    // Returns once every write handed over is done.
    void waitForWrites();
    // Removes the file at once, after any write still going on: the character is saved,
    // discarded or closed.
    void forget();
    // This window's recovery file, whether or not it is there now.
    const QString& path() const { return path_; }

signals:
    // A write failed; the message names the file and the reason. Told once until one succeeds.
    void writeFailed(const QString& message);

private:
    void write();
    void takeLock();

    QString folder_;
    QString path_;
    std::function<std::optional<RecoveredCharacter>()> current_;
    QTimer* timer_;
    std::unique_ptr<QLockFile> lock_;
    // One thread, so that the writes land in the order they were made.
    std::unique_ptr<QThreadPool> writer_;
    bool failing_ = false;
};

} // namespace varnhold
