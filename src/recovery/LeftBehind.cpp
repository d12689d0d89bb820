/*
 * Hands out the recovery files of windows that are gone, each under a lock so that two windows do
 * not hold the same one. Both claim functions take the lock beside a file before reading it, then
 * move path, decoded character and lock into one LeftRecovery. The lock is let go when that object
 * ends or Remove is called.
 */
#include "recovery/LeftBehind.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <vector>

namespace varnhold {

QString LockPathOf(const QString& recoveryFile)
{
    return recoveryFile + QStringLiteral(".lock");
}

LeftRecovery::LeftRecovery(QString path, RecoveredCharacter character, std::unique_ptr<QLockFile> claim)
    : path_(std::move(path)), character_(std::move(character)), claim_(std::move(claim))
{
}

// Defined here, where QLockFile is a complete type; the header only declares it, and unique_ptr
// needs the whole type to delete it.
LeftRecovery::~LeftRecovery() = default;
LeftRecovery::LeftRecovery(LeftRecovery&&) noexcept = default;
LeftRecovery& LeftRecovery::operator=(LeftRecovery&&) noexcept = default;

void LeftRecovery::Remove()
{
    // The file goes first, while the lock is still held, so no other window can find it unclaimed.
    QFile::remove(path_);
    // Unlocking removes the lock file.
    claim_.reset();
}

std::optional<LeftRecovery> ClaimRecoveryFile(const QString& path)
{
    auto claim = std::make_unique<QLockFile>(LockPathOf(path));
    claim->setStaleLockTime(0);
    // The file is looked for first, so a path with no file never gets a lock file beside it.
    if (!QFileInfo(path).isFile() || !claim->tryLock(0))
        return std::nullopt;
    RecoveredCharacter character = ReadRecoveryFile(path);
    return LeftRecovery(path, std::move(character), std::move(claim));
}

LeftBehind ClaimLeftBehind(const QString& folder)
{
    LeftBehind found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QLatin1Char('*') + RecoveryFileSuffix}, QDir::Files | QDir::Hidden, QDir::Time);
    // Newest first: the character the artist worked on last.
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        auto claim = std::make_unique<QLockFile>(LockPathOf(path));
        // Stale only when the process that holds it is gone, however long it has run.
        claim->setStaleLockTime(0);
        if (!claim->tryLock(0))
            continue; // its window still runs
        try {
            RecoveredCharacter character = ReadRecoveryFile(path);
            // Older files are read as well, to find the unreadable ones; their claim ends with
            // this pass of the loop.
            if (!found.Newest)
                found.Newest.emplace(path, std::move(character), std::move(claim));
        } catch (const Error& error) {
            const QString aside = path + QStringLiteral(".unreadable");
            // QFile::rename does not overwrite, so an aside from an earlier time has to go first.
            QFile::remove(aside);
            const QString kept = QFile::rename(path, aside) ? aside : path;
            found.Unreadable << QCoreApplication::translate(
                                    "varnhold::Recovery",
                                    "The recovery file %1 could not be read, and is kept as %2. %3")
                                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(kept),
                                         error.Message());
        }
    }
    return found;
}

} // namespace varnhold
