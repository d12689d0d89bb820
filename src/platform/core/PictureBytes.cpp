#include "platform/core/PictureBytes.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/Image.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {

QByteArray ReadPictureFile(const QString& path)
{
    return ReadPictureFileIn(AT_FDCWD, path, path);
}

QByteArray ReadPictureFileIn(int folderHandle, const QString& name, const QString& path)
{
    if (folderHandle < 0 && folderHandle != AT_FDCWD)
        return ReadPictureFile(path);
    // Non-blocking, so that a FIFO named like a bitmap cannot hold start-up waiting for a writer;
    // whatever is opened must be a regular file, so that a link to a device is never read.
    const QByteArray nativeName = QFile::encodeName(name);
    const int fd = ::openat(folderHandle, nativeName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw Error(QStringLiteral("Cannot open file %1. %2").arg(path, QString::fromLocal8Bit(std::strerror(errno))),
                    path);
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw Error(QStringLiteral("Not a file that can be read"), path);
    // The largest picture we accept at 32 bits a pixel, plus headers and a palette.
    const qint64 limit = MaxImagePixels * 4 + 64 * 1024;
    if (status.st_size > limit)
        throw Error(QStringLiteral("Bitmap image is too large (%1 bytes)").arg(status.st_size), path);

    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Error(FileMessages::StreamRead, path);
        if (n == 0)
            break; // the file shrank while we read it: decode what is there
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return bytes;
}

} // namespace varnhold
