#include "platform/core/SaveFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/FileSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file the artist marked read-only is kept, even for root, whom the bits do not stop.
void RefuseReadOnly(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
        && (status.st_mode & 0222) == 0)
        throw Error(FileMessages::CannotCreate(path, SystemReason(EACCES)), path);
}

// Writes all of bytes to the descriptor; false with errno set when the system refuses.
bool WriteAll(int descriptor, const char* bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t wrote = ::write(descriptor, bytes, std::size_t(size));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write the disk cuts short with no error of its own: the disk is full.
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        bytes += wrote;
        size -= wrote;
    }
    return true;
}

} // namespace

namespace {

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

bool IsLink(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

ReplacingFile::ReplacingFile(const QString& path, LinkAtPath linkAtPath)
    // Renaming the finished file over a link replaces the link alone, at once; whatever it leads
    // to is never opened.
    : path_(path), written_(linkAtPath == LinkAtPath::Replaced && IsLink(path) ? UnusedNameBeside(path) : path),
      file_(std::make_unique<QSaveFile>(written_))
{
    RefuseReadOnly(written_);
    // Never write into the target itself when no file can be made beside it: a failure half-way
    // would leave neither the old file nor the new one.
    file_->setDirectWriteFallback(false);
    // Unbuffered: QSaveFile (Qt 6.4) loses an error that happens while commit() flushes its buffer
    // and renames the short file over the old one anyway.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // For a folder in the way Qt has words of its own; the artist reads the system's words
        // for every other reason, so this one is put the same way.
        const QString reason = QFileInfo(written_).isDir() ? SystemReason(EISDIR) : file_->errorString();
        Fail(FileMessages::CannotCreate(written_, reason));
    }
}

ReplacingFile::~ReplacingFile()
{
    if (file_->isOpen())
        file_->cancelWriting();
}

void ReplacingFile::Fail(const QString& message)
{
    if (written_ == path_)
        throw Error(message, path_);
    // The name beside a link is ours alone: the artist reads of the file they named.
    QFile::remove(written_);
    throw Error(QString(message).replace(written_, path_), path_);
}

void ReplacingFile::FailWriting()
{
    const QString reason = file_->error() != QFileDevice::NoError ? file_->errorString() : SystemReason(errno);
    file_->cancelWriting();
    Fail(FileMessages::StreamWriteIn(written_, reason));
}

void ReplacingFile::Write(const char* bytes, qint64 size)
{
    // A write the disk cuts short returns what it wrote without an error; only writing the rest
    // gets the system's reason (a full disk, a file-size limit) into errorString().
    qint64 written = 0;
    while (written < size) {
        const qint64 wrote = file_->write(bytes + written, size - written);
        if (wrote <= 0)
            FailWriting();
        written += wrote;
    }
}

void ReplacingFile::Commit()
{
    if (!file_->flush() || file_->error() != QFileDevice::NoError || !file_->commit())
        FailWriting();
    if (written_ != path_ && ::rename(QFile::encodeName(written_).constData(), QFile::encodeName(path_).constData()) != 0)
        Fail(FileMessages::StreamWriteIn(written_, SystemReason(errno)));
}

void WriteFileReplacing(const QString& path, const QByteArray& bytes, LinkAtPath linkAtPath)
{
    ReplacingFile file(path, linkAtPath);
    file.Write(bytes);
    file.Commit();
}

void WriteFilesReplacing(const std::vector<std::pair<QString, QByteArray>>& files, LinkAtPath linkAtPath)
{
    std::vector<std::unique_ptr<ReplacingFile>> written;
    for (const auto& [path, bytes] : files) {
        written.push_back(std::make_unique<ReplacingFile>(path, linkAtPath));
        written.back()->Write(bytes);
    }
    for (const std::unique_ptr<ReplacingFile>& file : written)
        file->Commit();
}

FileBatch::FileBatch(const QString& folder)
    : folder_(WithTrailingSeparator(folder)), process_(QByteArray::number(::getpid()))
{
}

void FileBatch::Write(const QString& name, const QByteArray& bytes)
{
    const QString path = folder_ + name;
    RefuseReadOnly(path);
    const QByteArray target = QFile::encodeName(path);
    // A name of our own beside the target, made anew (O_EXCL) so that nothing is ever written
    // through a link someone left there; the system's umask decides its permissions, as for any
    // new file.
    QByteArray beside;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        beside = target + ".varnhold-" + process_ + '-' + QByteArray::number(++made_);
        descriptor = ::open(beside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            break;
    }
    if (descriptor < 0)
        throw Error(FileMessages::CannotCreate(path, SystemReason(errno)), path);
    const bool written = WriteAll(descriptor, bytes.constData(), bytes.size());
    int error = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && !closed)
        error = errno;
    if (!written || !closed) {
        ::unlink(beside.constData());
        throw Error(FileMessages::StreamWriteIn(path, SystemReason(error)), path);
    }
    if (::rename(beside.constData(), target.constData()) != 0) {
        error = errno;
        ::unlink(beside.constData());
        throw Error(FileMessages::CannotCreate(path, SystemReason(error)), path);
    }
}

void FileBatch::Finish()
{
    if (made_ == 0)
        return;
    // One wait for the whole file system the files are on, instead of one for each file.
    const int folder = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw Error(FileMessages::StreamWriteIn(folder_, SystemReason(errno)), folder_);
    const bool synced = ::syncfs(folder) == 0;
    const int error = errno;
    ::close(folder);
    if (!synced)
        throw Error(FileMessages::StreamWriteIn(folder_, SystemReason(error)), folder_);
}

} // namespace varnhold
