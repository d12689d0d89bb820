#pragma once

// Files an artist might hand to Varnhold as new variants that are not pictures it can read, each
// with the words its refusal must hold.

#include "support/Fixtures.h"
#include "support/HostileCorpus.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

namespace varnhold::testing {

struct NotAPicture {
    const char* Name;
    // Puts the thing at path.
    std::function<void(const QString& path)> Make;
    const char* Reason;
};

inline std::vector<NotAPicture> NotPictures()
{
    const QByteArray bitmap = BuildBmp(corpus::TrueColour());
    return {
        {"broken.bmp", [](const QString& path) { WriteBytes(path, "this is no bitmap"); }, "Bitmap image is not valid"},
        {"truncated.bmp", [bitmap](const QString& path) { WriteBytes(path, bitmap.left(bitmap.size() - 4)); },
         "Bitmap image is not valid"},
        {"huge.bmp",
         [bitmap](const QString& path) {
             WriteBytes(path, corpus::WithU32(corpus::WithU32(bitmap, BmpField::Width, 60000), BmpField::Height, 60000));
         },
         "Bitmap image is too large"},
        {"huge.png", [](const QString& path) { WriteBytes(path, corpus::PngDeclaring(corpus::AlphaPng(), 100000, 100000)); },
         "PNG image is too large"},
        // Larger than any picture Varnhold holds; sparse, so it costs the disk nothing.
        {"enormous.png",
         [](const QString& path) {
             WriteBytes(path, corpus::AlphaPng());
             QFile::resize(path, 300LL * 1024 * 1024);
         },
         "too large to be a variant (314572800 bytes)"},
        {"empty.png", [](const QString& path) { WriteBytes(path, ""); }, "holds no picture"},
        {"notes.txt", [](const QString& path) { WriteBytes(path, "a shopping list"); }, "not a BMP or PNG picture"},
        {"photo.jpg", [bitmap](const QString& path) { WriteBytes(path, bitmap); }, "not a BMP or PNG picture"},
        {"folder.png", [](const QString& path) { QDir().mkpath(path); }, "Not a file that can be read"},
        // A link to nothing cannot be opened, even by root, whom permission bits do not stop.
        {"unreadable.png", [](const QString& path) { QFile::link(path + ".gone", path); }, "No such file or directory"},
    };
}

} // namespace varnhold::testing
