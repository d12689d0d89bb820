#pragma once

#include "sheets/SheetLayout.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace varnhold {

class Image;

// The three files a sheet is: the picture, its metadata and the credits of what it draws.
struct SheetFiles {
    QString Picture;
    QString Metadata;
    QString Credits;
};

// The files of the sheet named picturePath: "cast.png" makes "cast.json" and
// "cast.credits.csv" beside it.
SheetFiles SheetFilesFor(const QString& picturePath);

// Draws tile index (in layout order) into tile, which is TileWidth × TileHeight; white is
// transparent, as in every tile.
using DrawTile = std::function<void(int index, Image& tile)>;

// Writes the sheet: the picture as a PNG with an alpha channel, layout.Count tiles drawn by
// drawTile on transparent ground, then the metadata and credits as given. The picture is made
// and encoded one row of tiles at a time, so a sheet costs little more memory than one such row.
// Every file is written beside its target and all three are moved into place only once all are
// complete: a failure leaves no file of the sheet changed. Throws Error naming the file.
void WriteSheet(const SheetFiles& files, const SheetLayout& layout, const DrawTile& drawTile,
                const QByteArray& metadata, const QByteArray& credits);

} // namespace varnhold
