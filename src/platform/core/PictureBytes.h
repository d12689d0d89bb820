#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace varnhold {

// A picture file (a bitmap or a PNG), opened with the care an artist's folder needs: never a
// folder, a pipe or a device. It is read piece by piece, each decoder asking for what its picture
// needs (headers, palette, rows, image data), so that whatever else a file holds (data after
// the pixels, a huge chunk no decoder knows) is never read: what a file costs is what its picture
// holds, whatever its size. The first 64 KiB are read on opening, which is a whole variant in
// nearly every library: reading one costs one call, which also finds where it ends.
class PictureFile {
public:
    // Opens path. Throws Error naming it.
    explicit PictureFile(const QString& path);
    // The file named name inside the folder the system holds open as folderHandle; path names it
    // in an error. Opening by the name alone spares the system the walk along the whole path, for
    // each of thousands of variants. A handle below 0 opens path itself.
    PictureFile(int folderHandle, const QString& name, const QString& path);
    // Bytes already in memory, read as a file holding them would be.
    PictureFile(const QByteArray& bytes, const QString& path);
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    const QString& Path() const { return path_; }
    // The file's length when it was opened, or less when it turned out shorter while its first
    // bytes were read.
    qint64 Size() const { return size_; }

    // Up to length bytes from offset; fewer where the file ends, which is sooner than Size()
    // says when it was cut short since (an editor saving over it). Bytes among those read on
    // opening are always those, so that what a header said stays what it says. Throws Error when
    // the system fails the read.
    QByteArray Read(qint64 offset, qint64 length) const;
    // The same, as a view that lasts until scratch changes or this file goes: into the bytes read
    // on opening where it lies within them, else into scratch, which is read into.
    QByteArrayView Peek(qint64 offset, qint64 length, QByteArray& scratch) const;

private:
    void open(int folderHandle, const QString& name);
    // Reads from offset into room bytes at to until at least enough are in or the file ends; how
    // many came. Asking for more than enough lets one call also find where the file ends.
    qint64 readAt(qint64 offset, char* to, qint64 room, qint64 enough) const;

    QString path_;
    int handle_ = -1;
    qint64 size_ = 0;
    QByteArray head_; // the first bytes; all of them for bytes in memory
    bool whole_ = false; // the file ended within head_: nothing past it is read
};

} // namespace varnhold
