#include "platform/core/SaveFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace varnhold {

namespace {

// Writes bytes to target through a file beside it that is moved over it only when complete;
// errors name shownPath, the file the artist asked for.
void WriteBeside(const QString& target, const QString& shownPath, const QByteArray& bytes)
{
    QSaveFile file(target);
    // Never write into the target itself when no file can be made beside it: a failure half-way
    // would leave neither the old file nor the new one.
    file.setDirectWriteFallback(false);
    // Unbuffered: QSaveFile (Qt 6.4) loses an error that happens while commit() flushes its buffer
    // and renames the short file over the old one anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // For a folder in the way Qt has words of its own; the artist reads the system's words
        // for every other reason, so this one is put the same way.
        const QString reason = QFileInfo(target).isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                                         : file.errorString();
        throw Error(FileMessages::CannotCreate(shownPath, reason), shownPath);
    }
    // A write the disk cuts short returns what it wrote without an error; only writing the rest
    // gets the system's reason (a full disk, a file-size limit) into errorString().
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 wrote = file.write(bytes.constData() + written, bytes.size() - written);
        if (wrote <= 0)
            break;
        written += wrote;
    }
    if (written != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        throw Error(FileMessages::StreamWriteIn(shownPath, reason), shownPath);
    }
}

// A name in path's folder that nothing has yet.
QString UnusedNameBeside(const QString& path)
{
    const QFileInfo info(path);
    while (true) {
        const QString candidate = QStringLiteral("%1/.%2.%3")
                                      .arg(info.absolutePath(), info.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        struct stat status {};
        if (::lstat(QFile::encodeName(candidate).constData(), &status) != 0 && errno == ENOENT)
            return candidate;
    }
}

} // namespace

void WriteFileReplacing(const QString& path, const QByteArray& bytes, LinkAtPath linkAtPath)
{
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat status {};
    if (linkAtPath == LinkAtPath::Replaced && ::lstat(nativePath.constData(), &status) == 0 && S_ISLNK(status.st_mode)) {
        // Renaming the finished file over the link replaces the link alone, at once; whatever it
        // leads to is never opened.
        const QString finished = UnusedNameBeside(path);
        WriteBeside(finished, path, bytes);
        if (::rename(QFile::encodeName(finished).constData(), nativePath.constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            QFile::remove(finished);
            throw Error(FileMessages::StreamWriteIn(path, reason), path);
        }
        return;
    }
    // A file the artist marked read-only is kept, even for root, whom the bits do not stop.
    if (::stat(nativePath.constData(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0222) == 0)
        throw Error(FileMessages::CannotCreate(path, QString::fromLocal8Bit(std::strerror(EACCES))), path);
    WriteBeside(path, path, bytes);
}

} // namespace varnhold
