/*
 * Turns a composition into one layered file: picks the format from a file name, composes the
 * layers, encodes them in memory and writes the bytes out last. The presence of a layout decides
 * between tile and animated library. Aseprite takes frames, while the other two formats take a
 * single picture plus its flattened version.
 */
#include "layered/LayeredExport.h"

#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "layered/AsepriteFile.h"
#include "layered/ComposeLayers.h"
#include "layered/OpenRasterFile.h"
#include "layered/PsdFile.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"

#include <QFileInfo>

namespace varnhold {

QString Extension(LayeredFormat format)
{
    switch (format) {
    case LayeredFormat::OpenRaster:
        return QStringLiteral("ora");
    case LayeredFormat::Aseprite:
        return QStringLiteral("aseprite");
    case LayeredFormat::Photoshop:
        break;
    }
    return QStringLiteral("psd");
}

// Compares through Extension, so reading and naming a format share one list of suffixes. Only the
// text after the last dot counts: "knight.v2.ORA" gives OpenRaster, and a name without a suffix
// matches nothing.
std::optional<LayeredFormat> LayeredFormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const LayeredFormat format : {LayeredFormat::OpenRaster, LayeredFormat::Aseprite, LayeredFormat::Photoshop})
        if (suffix.compare(Extension(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

void ExportLayered(const QString& path, LayeredFormat format, const PartStrips& strips, const LibraryLayout* layout,
                   const Composition& composition, const LibraryPalettes& palettes, PieceBoxes& boxes, int scale)
{
    QByteArray bytes;
    if (format == LayeredFormat::Aseprite) {
        const LayeredPicture picture = layout ? ComposeAnimationLayers(strips, *layout, composition, palettes)
                                              : ComposeTileLayers(strips, composition, palettes, boxes);
        bytes = EncodeAseprite(picture, scale, path);
    } else {
        // The tile, or an animated library's whole sheet, and the same as layers.
        Image merged(TileSize, TileSize);
        // Composed from the full composition rather than by stacking the layers; it must have the
        // same size as the picture below, since both go into one file.
        if (layout)
            merged = ComposeSheet(strips, *layout, composition, palettes);
        else
            ComposeTile(merged, strips, composition, palettes, boxes);
        const LayeredPicture picture = layout ? ComposeSheetLayers(strips, *layout, composition, palettes)
                                              : ComposeTileLayers(strips, composition, palettes, boxes);
        if (format == LayeredFormat::Photoshop)
            bytes = EncodePsd(picture, merged, scale, path);
        else if (layout)
            bytes = EncodeOpenRaster(picture, merged, EncodeSheetPng(ScaledUp(merged, scale), path), scale, path);
        else
            bytes = EncodeOpenRaster(picture, merged, scale, path);
    }
    // Reached only once composing and encoding have succeeded, so an Error thrown above leaves
    // whatever stands at path untouched.
    WriteFileReplacing(path, bytes, LinkAtPath::Replaced);
}

} // namespace varnhold
