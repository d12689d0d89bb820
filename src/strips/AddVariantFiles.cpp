/*
 * Copies picture files into a part folder in two phases. ReadVariantFiles reads and decodes every
 * source and gathers all refusals into one error, touching nothing on disk; the VariantFiles it
 * returns carries the checked bytes. AddVariantFiles then writes those bytes to a StagedFile each
 * and renames them once every one is complete. Between the phases the caller can look at Replacing
 * to learn which names would be overwritten.
 */
#include "strips/AddVariantFiles.h"

#include "platform/core/Error.h"
#include "platform/core/FileMessages.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ImageFile.h"
#include "platform/core/Image.h"
#include "platform/core/PictureBytes.h"
#include "platform/core/ShownText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {
namespace {

// The largest picture Varnhold holds at 32 bits a pixel, with room for headers and a palette.
constexpr qint64 LargestCopied = MaxImagePixels * 4 + 64 * 1024;

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Compares paths with links and relative steps resolved. A canonical path is empty when the file
// does not exist, so the empty check keeps two missing files from counting as the same one.
bool IsSameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Joins folder and firstName directly, so folder must end in a separator. The name serves only to
// say which file could not be created.
void RefuseUnwritableFolder(const QString& folder, const QString& firstName)
{
    if (!DirectoryExists(folder))
        throw Error(
            QCoreApplication::translate("varnhold::Strips", "Nothing was copied: the part folder %1 does not exist")
                .arg(folder),
            folder);
    // A folder the artist made read-only is kept so, even for root, whom the bits do not stop.
    struct stat status {};
    // The mask 0222 covers the write bits of owner, group and others: mode 0555 is read-only here,
    // while 0755 goes on to the access check.
    const bool readOnly = ::stat(QFile::encodeName(folder).constData(), &status) == 0 && (status.st_mode & 0222) == 0;
    if (readOnly || ::access(QFile::encodeName(folder).constData(), W_OK) != 0) {
        // When the mode bits decide, access is not called and errno says nothing about the folder,
        // so EACCES is given instead.
        const QString reason = SystemReason(readOnly ? EACCES : errno);
        throw Error(FileMessages::CannotCreate(folder + firstName, reason), folder + firstName);
    }
}

// A file written beside its place under a name no library reads, removed again unless it is
// renamed into place.
class StagedFile {
public:
    StagedFile(const QString& folder, const VariantFiles::File& file) : target_(folder + file.Name)
    {
        int fd = -1;
        // O_EXCL makes open fail on a name already taken, so no existing file is overwritten;
        // EEXIST moves on to the next number. For hat.png in process 4242 the names tried are
        // .hat.png.4242-0.adding, then .hat.png.4242-1.adding.
        for (int attempt = 0; fd < 0; ++attempt) {
            path_ = QStringLiteral("%1.%2.%3-%4.adding").arg(folder, file.Name).arg(::getpid()).arg(attempt);
            // Made as any new file is, with the permissions the artist's umask gives.
            fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) {
                const int error = errno;
                path_.clear();
                throw Error(FileMessages::CannotCreate(target_, SystemReason(error)), target_);
            }
        }
        const QByteArray& bytes = file.Bytes;
        qsizetype written = 0;
        int error = 0;
        // One write may take only part of the bytes, so the loop goes on from what was accepted,
        // and starts again after a signal. A write that accepts nothing is reported as a full disk
        // rather than retried forever.
        while (written < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = n < 0 ? errno : ENOSPC;
                break;
            }
            written += n;
        }
        // Closing can be the first to report a failed write, so its result counts too, but it does
        // not hide an earlier error.
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error != 0) {
            // Not yet an object whose end would remove it.
            ::unlink(QFile::encodeName(path_).constData());
            throw Error(FileMessages::StreamWriteIn(target_, SystemReason(error)), target_);
        }
    }
    ~StagedFile()
    {
        // An empty path_ means the file has been renamed and there is nothing left to remove.
        if (!path_.isEmpty())
            ::unlink(QFile::encodeName(path_).constData());
    }
    // A copy would hold the same path_, and the first of the two to end would delete the file
    // under the other.
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Both names lie in the same folder, so the rename replaces an existing target in one step. If
    // it fails, path_ stays set and the destructor removes the staged file.
    void MoveIntoPlace()
    {
        if (::rename(QFile::encodeName(path_).constData(), QFile::encodeName(target_).constData()) != 0)
            throw Error(FileMessages::CannotCreate(target_, SystemReason(errno)), target_);
        path_.clear();
    }

private:
    QString target_;
    QString path_;
};

} // namespace

VariantFiles ReadVariantFiles(const QStringList& sources, const QString& partFolder)
{
    VariantFiles result;
    result.Folder = WithTrailingSeparator(partFolder);
    QStringList refused;
    QSet<QString> names;
    QSet<QString> seen;
    for (const QString& source : sources) {
        // The same path given twice is copied once, without complaint; different paths that share
        // a file name are refused further down.
        if (seen.contains(source))
            continue;
        seen.insert(source);
        const QString name = QFileInfo(source).fileName();
        if (!IsPictureName(name)) {
            refused << QCoreApplication::translate("varnhold::Strips", "%1: not a BMP or PNG picture")
                           .arg(ShownName(source));
            continue;
        }
        const QString target = result.Folder + name;
        if (IsSameFile(source, target))
            continue;
        try {
            const PictureFile file(source);
            // Copied whole, so held whole while it is checked: no larger than the largest picture
            // could take.
            if (file.Size() > LargestCopied) {
                refused << QCoreApplication::translate("varnhold::Strips", "%1: too large to be a variant (%2 bytes)")
                               .arg(ShownName(source))
                               .arg(file.Size());
                continue;
            }
            QByteArray bytes = file.Read(0, file.Size());
            // An empty file loads as an empty cell; as a new variant it is a mistake.
            if (DecodePictureFile(bytes, source).IsEmpty()) {
                refused
                    << QCoreApplication::translate("varnhold::Strips", "%1: holds no picture").arg(ShownName(source));
                continue;
            }
            // Checked only after decoding, so a file refused for its contents does not claim the
            // name. The first good file keeps it and later ones are refused.
            if (names.contains(name)) {
                refused << QCoreApplication::translate("varnhold::Strips", "%1: another of the files is named %2 too")
                               .arg(ShownName(source), ShownName(name));
                continue;
            }
            names.insert(name);
            if (QFileInfo::exists(target))
                result.Replacing << name;
            result.Files.push_back({source, name, std::move(bytes)});
        } catch (const Error& error) {
            refused << QStringLiteral("%1: %2").arg(ShownName(source), error.Message());
        }
    }
    // One refusal discards the whole result, including the files that passed.
    if (!refused.isEmpty()) {
        refused.prepend(QCoreApplication::translate("varnhold::Strips",
                                                    "Nothing was copied to %1. Varnhold cannot read these as pictures:")
                            .arg(ShownName(result.Folder)));
        throw Error(refused.join(QLatin1Char('\n')), sources.value(0));
    }
    if (!result.Files.empty())
        RefuseUnwritableFolder(result.Folder, result.Files.front().Name);
    return result;
}

void AddVariantFiles(const VariantFiles& files)
{
    if (files.Files.empty())
        return;
    // Checked again because the folder may have changed since the files were read.
    RefuseUnwritableFolder(files.Folder, files.Files.front().Name);
    // Held by pointer because a StagedFile can be neither copied nor moved when the vector grows.
    // If staging a later file throws, destroying the vector removes those already written.
    std::vector<std::unique_ptr<StagedFile>> staged;
    for (const VariantFiles::File& file : files.Files)
        staged.push_back(std::make_unique<StagedFile>(files.Folder, file));
    for (const auto& file : staged)
        file->MoveIntoPlace();
}

} // namespace varnhold
