#pragma once

#include "sheets/SheetLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnhold {

// The name each composition's frame goes by: its file name without the extension. A name that
// comes again (two "hero.varnhold" from different folders, or one file given twice) gets "-2",
// "-3" and so on, the first number that makes a name no other frame has and no composition is
// called by, so that every key is distinct and a file's own name is never taken from it.
QStringList FrameKeys(const QStringList& compositionPaths);

// Who wrote the sheet and the picture the metadata describes.
struct SheetMeta {
    QString App;
    QString Version;
    // The sheet's file name, without its folder: the metadata lies beside it.
    QString Image;
};

// The sheet's metadata in the JSON-hash layout atlas tools and engines read: "frames" keyed by
// frame name, in the order of the sheet, each with its rectangle, unrotated and untrimmed; then
// "meta" with the picture's name, format and size. keys[i] names layout.Frame(i).
QByteArray EncodeSheetMetadata(const QStringList& keys, const SheetLayout& layout, const SheetMeta& meta);

} // namespace varnhold
