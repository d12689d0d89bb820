#include "recovery/RecoveryKeeper.h"

#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "recovery/LeftBehind.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThreadPool>
#include <QTimer>

namespace varnhold {

RecoveryKeeper::RecoveryKeeper(const QString& folder, std::function<std::optional<RecoveredCharacter>()> current,
                               QObject* parent)
    : QObject(parent), folder_(folder), current_(std::move(current)), timer_(new QTimer(this))
{
    // The process and the moment it started: a process number the system hands out again after
    // a crash never names the file the crashed window left.
    const QString name = QStringLiteral("window-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    path_ = QDir(folder_).filePath(name + RecoveryFileSuffix);
    timer_->setSingleShot(true);
    timer_->setInterval(WriteDelay);
    connect(timer_, &QTimer::timeout, this, &RecoveryKeeper::write);
    writer_ = std::make_unique<QThreadPool>();
    writer_->setMaxThreadCount(1);
    // Its one thread stays for the next write rather than being made anew every second.
    writer_->setExpiryTimeout(-1);
}

// The writer's thread ends with what it was handed written: a write in hand at a clean end is
// never cut short.
RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::changed()
{
    // Not restarted by each change: a drag that goes on for minutes is still kept every second.
    if (!timer_->isActive())
        timer_->start();
}

void RecoveryKeeper::keepNow()
{
    timer_->stop();
    const std::optional<RecoveredCharacter> character = current_();
    if (!character) {
        forget();
        return;
    }
    takeLock();
    writer_->start([this, bytes = EncodeRecovery(*character)] {
        try {
            FileBatch(folder_).Write(QFileInfo(path_).fileName(), bytes);
            QMetaObject::invokeMethod(this, [this] { failing_ = false; }, Qt::QueuedConnection);
        } catch (const Error& error) {
            QMetaObject::invokeMethod(this, [this, message = error.Message()] {
                if (!failing_)
                    emit writeFailed(message);
                failing_ = true;
            }, Qt::QueuedConnection);
        }
    });
}

void RecoveryKeeper::takeLock()
{
    if (lock_)
        return;
    QDir().mkpath(folder_);
    auto lock = std::make_unique<QLockFile>(LockPathOf(path_));
    // Held while the process lives, however long: only a process that is gone leaves it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        throw Error(QCoreApplication::translate("varnhold::Recovery", "Cannot lock the recovery file %1").arg(path_),
                    path_);
    lock_ = std::move(lock);
}

void RecoveryKeeper::waitForWrites()
{
    writer_->waitForDone();
}

void RecoveryKeeper::write()
{
    try {
        keepNow();
    } catch (const Error& error) {
        if (!failing_)
            emit writeFailed(error.Message());
        failing_ = true;
    }
}

void RecoveryKeeper::forget()
{
    timer_->stop();
    // A write handed over before must not bring the file back after it is gone.
    waitForWrites();
    QFile::remove(path_);
    // Unlocking removes the lock: a window with nothing to keep leaves nothing behind.
    lock_.reset();
}

} // namespace varnhold
