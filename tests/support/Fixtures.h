#pragma once

#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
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

// A file's bytes; when it cannot be read, a text no test writes, so that it equals no expectation.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

// Every entry of the folder, hidden ones and folders too, by name.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes a 24-bit BMP of the image.
inline void WriteBmp(const QString& path, const Image& image)
{
    WriteBytes(path, EncodeBmp(image));
}

// The box of the image's pixels that pass the test, right and bottom exclusive; empty when none.
inline Rect BoxWhere(const Image& image, const std::function<bool(Rgb)>& test)
{
    Rect box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (test(image.Pixel(x, y)))
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
    return box.IsEmpty() ? Rect{} : box;
}

// Where the image has pixels of that colour.
inline Rect Where(const Image& image, Rgb colour)
{
    return BoxWhere(image, [colour](Rgb pixel) { return pixel == colour; });
}

// Where the image has anything but white.
inline Rect InkBox(const Image& image)
{
    return BoxWhere(image, [](Rgb pixel) { return pixel != KeyColour; });
}

} // namespace varnhold::testing

namespace varnhold {
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
} // namespace varnhold
