#pragma once

#include "platform/core/Image.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// The largest picture Varnhold will hold in one image, file or strip: 64 Mi pixels (256 MiB).
// A bitmap that declares more is refused before anything is allocated for it.
constexpr long long MaxImagePixels = 64LL * 1024 * 1024;

// The messages a failed load or save reports, word for word as the artist reads them. A failed
// save says first what failed, as these words always have, then which file and the system's reason.
namespace BmpMessages {
inline const QString StreamRead = QStringLiteral("Stream read error");
inline const QString NotValid = QStringLiteral("Bitmap image is not valid");
inline const QString StreamWrite = QStringLiteral("Stream write error");
inline QString CannotCreate(const QString& path) { return QStringLiteral("Cannot create file %1").arg(path); }
// "Cannot create file /art/Tile.bmp: Permission denied"
inline QString CannotCreate(const QString& path, const QString& reason)
{
    return QStringLiteral("%1: %2").arg(CannotCreate(path), reason);
}
// "Stream write error" and on the next line "/art/Tile.bmp: No space left on device"
inline QString StreamWriteIn(const QString& path, const QString& reason)
{
    return QStringLiteral("%1\n%2: %3").arg(StreamWrite, path, reason);
}
} // namespace BmpMessages

// Loads a Windows BMP file. A 0-byte file is an empty image; anything unreadable throws Error.
Image LoadBmp(const QString& path);
// The same, from bytes already read; path only names the file in an error.
Image DecodeBmp(const QByteArray& bytes, const QString& path);
// The bytes of a bitmap file, read with LoadBmp's checks and refused for LoadBmp's reasons.
QByteArray ReadBmpFile(const QString& path);
// The same for the file named name inside the folder the system holds open as folderHandle;
// path names it in an error. Opening by the name alone spares the system the walk along the
// whole path, for each of thousands of variants. A handle below 0 reads path itself.
QByteArray ReadBmpFileIn(int folderHandle, const QString& name, const QString& path);

// What the headers of a bitmap's bytes say of its picture; bytes DecodeBmp would refuse on their
// headers are refused here for the same reason. Direct: a plain 24- or 32-bit picture, which
// DecodeBmp cannot refuse any more and CopyBmpPixels copies straight into a larger image, so
// that loading thousands of variants costs no picture of its own for each. An empty file is an
// empty picture, not direct.
struct BmpShape {
    int Width = 0;
    int Height = 0;
    bool Direct = false;
};
BmpShape ReadBmpShape(const QByteArray& bytes, const QString& path);
// Copies the pixels of bytes whose shape is Direct into target, its top-left corner at
// (left, top); the picture must lie inside target.
void CopyBmpPixels(const QByteArray& bytes, Image& target, int left, int top);

// Writes image as a 24-bit bottom-up Windows BMP. The file is written beside the target and
// moved over it only when complete, so a failed save leaves any earlier file as it was.
void SaveBmp(const Image& image, const QString& path);
// The bytes SaveBmp writes.
QByteArray EncodeBmp(const Image& image);

} // namespace varnhold
