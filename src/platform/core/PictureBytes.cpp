#include "platform/core/PictureBytes.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

// Read on opening: the whole of nearly every variant, the headers of every other file.
constexpr qint64 HeadLength = 64 * 1024;

} // namespace

PictureFile::PictureFile(const QString& path) : path_(path)
{
    open(AT_FDCWD, path);
}

PictureFile::PictureFile(int folderHandle, const QString& name, const QString& path) : path_(path)
{
    if (folderHandle < 0)
        open(AT_FDCWD, path);
    else
        open(folderHandle, name);
}

PictureFile::PictureFile(const QByteArray& bytes, const QString& path)
    : path_(path), size_(bytes.size()), head_(bytes)
{
}

PictureFile::~PictureFile()
{
    if (handle_ >= 0)
        ::close(handle_);
}

void PictureFile::open(int folderHandle, const QString& name)
{
    // Non-blocking, so that a FIFO named like a bitmap cannot hold start-up waiting for a writer;
    // whatever is opened must be a regular file, so that a link to a device is never read.
    const QByteArray nativeName = QFile::encodeName(name);
    handle_ = ::openat(folderHandle, nativeName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle_ < 0)
        throw Error(QCoreApplication::translate("varnhold::Platform", "Cannot open file %1. %2")
                        .arg(path_, QString::fromLocal8Bit(std::strerror(errno))),
                    path_);
    struct stat status {};
    if (::fstat(handle_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle_);
        handle_ = -1;
        throw Error(QCoreApplication::translate("varnhold::Platform", "Not a file that can be read"), path_);
    }
    size_ = status.st_size;
    // One byte more than the size says is asked for, so that the same read that brings the bytes
    // also tells where the file ends: a file that fits is read by one call, never by a second one
    // that only finds its end.
    const qint64 wanted = std::min(size_, HeadLength);
    const qint64 asked = wanted < HeadLength ? wanted + 1 : wanted;
    head_.resize(qsizetype(asked));
    qint64 got = 0;
    try {
        got = readAt(0, head_.data(), asked, wanted);
    } catch (const Error&) {
        ::close(handle_);
        handle_ = -1;
        throw;
    }
    if (got > wanted) {
        // The file grew since it was measured: it is read as long as it was then, and what lies
        // past the head is read from the file as it is asked for, as for any larger file.
        head_.truncate(qsizetype(wanted));
        return;
    }
    head_.truncate(qsizetype(got));
    if (got < wanted)
        size_ = got; // the file shrank while we opened it: what is there is all there is
    // The file ended within the head: every byte there is is in memory.
    whole_ = got < asked;
}

qint64 PictureFile::readAt(qint64 offset, char* to, qint64 room, qint64 enough) const
{
    qint64 got = 0;
    while (got < enough) {
        const ssize_t n = ::pread(handle_, to + got, std::size_t(room - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Error(FileMessages::StreamRead(), path_);
        if (n == 0)
            break; // the file ends sooner than it did
        got += n;
    }
    return got;
}

QByteArray PictureFile::Read(qint64 offset, qint64 length) const
{
    if (offset < 0 || length <= 0)
        return {};
    if (handle_ < 0 || whole_ || offset + length <= head_.size())
        return head_.mid(qsizetype(offset), qsizetype(length));
    // What was read on opening is taken from there, never read again: a decoder that read a
    // header there finds the same header here, even when the file is being saved over.
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    const qint64 fromHead = std::clamp<qint64>(head_.size() - offset, 0, length);
    if (fromHead > 0)
        std::memcpy(bytes.data(), head_.constData() + offset, std::size_t(fromHead));
    const qint64 got = readAt(offset + fromHead, bytes.data() + fromHead, length - fromHead, length - fromHead);
    bytes.truncate(qsizetype(fromHead + got));
    return bytes;
}

QByteArrayView PictureFile::Peek(qint64 offset, qint64 length, QByteArray& scratch) const
{
    if (offset < 0 || length <= 0)
        return {};
    if (handle_ < 0 || whole_ || offset + length <= head_.size()) {
        const qint64 from = std::min<qint64>(offset, head_.size());
        return QByteArrayView(head_).sliced(qsizetype(from), qsizetype(std::min(length, head_.size() - from)));
    }
    scratch = Read(offset, length);
    return QByteArrayView(scratch);
}

} // namespace varnhold
