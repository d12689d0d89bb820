#pragma once

// What tests read back from files and images, beside the program's own readers.

#include "library/ListFiles.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Image.h"
#include "platform/core/PictureBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace varnhold {

// A bitmap file read and decoded as a variant is.
inline Image LoadBmp(const QString& path)
{
    return DecodeBmp(PictureFile(path));
}

// Whether a keyed drawing leaves the pixel out.
inline bool IsTransparent(const Image& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.Width() && y < image.Height() && IsKeyPixel(image.ScanLine(y)[x]);
}

// The names of a folder's entries matching mask, as QDir lists them (patterns separated by
// spaces, letter case ignored, hidden entries and folders too), sorted by less: a second opinion
// beside the program's own listing.
template <typename Less>
QStringList QDirListing(const QString& mask, Less less)
{
    const QFileInfo maskInfo(mask);
    QDir folder(maskInfo.path());
    folder.setNameFilters(maskInfo.fileName().split(QLatin1Char(' '), Qt::SkipEmptyParts));
    folder.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    folder.setSorting(QDir::Unsorted);
    QStringList names = folder.entryList();
    std::sort(names.begin(), names.end(), less);
    return names;
}

// The names ListEntries gives, in its order.
inline QStringList ListedNames(const QString& mask)
{
    QStringList names;
    for (const ListedEntry& entry : ListEntries(mask))
        names.append(entry.Name);
    return names;
}

} // namespace varnhold
