#include "platform/core/ImageFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/PngFile.h"
#include "platform/core/PictureBytes.h"

namespace varnhold {

bool IsPngName(const QString& name)
{
    return name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

bool IsPictureName(const QString& name)
{
    return name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) || IsPngName(name);
}

Image DecodePictureFile(const PictureFile& file)
{
    return IsPngName(file.Path()) ? DecodePng(file) : DecodeBmp(file);
}

Image DecodePictureFile(const QByteArray& bytes, const QString& path)
{
    return DecodePictureFile(PictureFile(bytes, path));
}

Image LoadPictureFile(const QString& path)
{
    // Read with the same care for what lies at the path (a folder, a pipe, a huge file).
    return DecodePictureFile(PictureFile(path));
}

} // namespace varnhold
