#pragma once

#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <ostream>

// Lets test failures print Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace varnhold::testing {

// A throw-away folder for one test's files.
class TempFolder {
public:
    TempFolder() { dir_.setAutoRemove(true); }
    QString Path() const { return dir_.path() + QLatin1Char('/'); }
    QString File(const QString& name) const { return Path() + name; }
    QString MakeFolder(const QString& name) const
    {
        QDir(dir_.path()).mkpath(name);
        return Path() + name + QLatin1Char('/');
    }

private:
    QTemporaryDir dir_;
};

// An image of the given size in one colour, with pixels overridden by paint(x, y) when given.
inline Image MakeImage(int width, int height, Rgb colour,
                       const std::function<Rgb(int, int)>& paint = {})
{
    Image image(width, height, colour);
    if (paint)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetPixel(x, y, paint(x, y));
    return image;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

// Writes a 24-bit BMP of the image.
inline void WriteBmp(const QString& path, const Image& image)
{
    WriteBytes(path, EncodeBmp(image));
}

} // namespace varnhold::testing

namespace varnhold {
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
} // namespace varnhold
