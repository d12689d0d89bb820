#pragma once

#include "platform/core/Image.h"
#include "platform/core/PictureBytes.h"

#include <QByteArray>
#include <QString>

namespace varnhold {

// The picture files Varnhold reads: Windows bitmaps, where white is transparent, and PNG images,
// where the alpha channel is. Told apart by the name's extension, in any case.
inline const QString PictureFilePatterns = QStringLiteral("*.bmp *.png");

bool IsPngName(const QString& name);
// True for the names of the files Varnhold reads as pictures: ".bmp" or ".png", in any case.
bool IsPictureName(const QString& name);
// Decodes a bitmap or a PNG image by the extension of its path.
Image DecodePictureFile(const PictureFile& file);
Image DecodePictureFile(const QByteArray& bytes, const QString& path);
Image LoadPictureFile(const QString& path);

} // namespace varnhold
