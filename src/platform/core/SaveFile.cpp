#include "platform/core/SaveFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace varnhold {

void WriteFileReplacing(const QString& path, const QByteArray& bytes)
{
    // A file the artist marked read-only is kept, even for root, whom the bits do not stop.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
        && (status.st_mode & 0222) == 0)
        throw Error(FileMessages::CannotCreate(path, QString::fromLocal8Bit(std::strerror(EACCES))), path);
    QSaveFile file(path);
    // Never write into the target itself when no file can be made beside it: a failure half-way
    // would leave neither the old file nor the new one.
    file.setDirectWriteFallback(false);
    // Unbuffered: QSaveFile (Qt 6.4) loses an error that happens while commit() flushes its buffer
    // and renames the short file over the old one anyway.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // For a folder in the way Qt has words of its own; the artist reads the system's words
        // for every other reason, so this one is put the same way.
        const QString reason = QFileInfo(path).isDir() ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                                       : file.errorString();
        throw Error(FileMessages::CannotCreate(path, reason), path);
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
        throw Error(FileMessages::StreamWriteIn(path, reason), path);
    }
}

} // namespace varnhold
