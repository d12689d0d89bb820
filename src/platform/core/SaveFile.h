#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class QSaveFile;

namespace varnhold {

// What a write does with a symbolic link at the path it is given.
enum class LinkAtPath {
    // Written through, as an editor saves: the file the link leads to is replaced, the link kept.
    Followed,
    // Replaced by the file: what the link leads to is never opened. For a tile, which must land
    // where it is named and nowhere else.
    Replaced,
};

// Writes bytes to path, replacing any file there without asking. The bytes go to a file beside
// the target that is moved over it only when complete, so a failed write leaves any earlier file
// as it was and nothing else behind. Throws Error with the path and the system's reason.
void WriteFileReplacing(const QString& path, const QByteArray& bytes, LinkAtPath linkAtPath = LinkAtPath::Followed);

// The same for a file written a piece at a time: nothing shows under path until Commit, and a
// file given up (destroyed without Commit, or after an error) leaves nothing behind. Several can
// be written side by side and committed one after the other, so that a failure while writing
// any of them leaves none in place.
class ReplacingFile {
public:
    // Throws Error when path is a read-only file or no file can be made beside it.
    explicit ReplacingFile(const QString& path, LinkAtPath linkAtPath = LinkAtPath::Followed);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Throws Error.
    void Write(const char* bytes, qint64 size);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
    // Moves the complete file over path, after the disk has it. Throws Error.
    void Commit();

    const QString& Path() const { return path_; }

private:
    [[noreturn]] void Fail(const QString& message);
    [[noreturn]] void FailWriting();

    QString path_;
    // Where the file is written: path itself, or, to replace a link at path, a name beside it
    // that Commit moves over the link.
    QString written_;
    std::unique_ptr<QSaveFile> file_;
};

// Writes every one of files (a path and its bytes) as a ReplacingFile beside its target first, and
// moves them into place only when all are complete, so that a full disk or a refused name leaves
// the files of an earlier export as they were, not half replaced. Throws Error naming the file
// that failed.
void WriteFilesReplacing(const std::vector<std::pair<QString, QByteArray>>& files,
                         LinkAtPath linkAtPath = LinkAtPath::Followed);

// Writes many small files into one folder, each as WriteFileReplacing does (beside its target,
// moved into place when complete, nothing left behind by a failure), without waiting for the
// disk after every one: Finish waits once for all of them. Waiting for each of ten thousand
// files would take the disk's time ten thousand times over. Files may be written from several
// threads at once.
class FileBatch {
public:
    explicit FileBatch(const QString& folder);

    // Writes the file name in the folder. Throws Error with the path and the system's reason.
    void Write(const QString& name, const QByteArray& bytes);
    // Waits until the disk holds every file written. Throws Error.
    void Finish();

private:
    QString folder_;
    QByteArray process_;
    std::atomic<unsigned long long> made_{0};
};

} // namespace varnhold
