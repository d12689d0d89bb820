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
}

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
    if (!lock_) {
        QDir().mkpath(folder_);
        auto lock = std::make_unique<QLockFile>(LockPathOf(path_));
        // Held while the process lives, however long: only a process that is gone leaves it stale.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            throw Error(QStringLiteral("Cannot lock the recovery file %1").arg(path_), path_);
        lock_ = std::move(lock);
    }
    FileBatch(folder_).Write(QFileInfo(path_).fileName(), EncodeRecovery(*character));
}

void RecoveryKeeper::write()
{
    try {
        keepNow();
        failing_ = false;
    } catch (const Error& error) {
        if (!failing_)
            emit writeFailed(error.Message());
        failing_ = true;
    }
}

void RecoveryKeeper::forget()
{
    timer_->stop();
    QFile::remove(path_);
    // Unlocking removes the lock: a window with nothing to keep leaves nothing behind.
    lock_.reset();
}

} // namespace varnhold
