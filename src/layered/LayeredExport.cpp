/*
 * Chooses how a character is composed and encoded for a layered file, then writes the result. The
 * format and the presence of a layout decide between tile, sheet and animation frames; the
 * encoders return complete bytes, which are handed to the file writer in one step.
 */
#include "layered/LayeredExport.h"

#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "layered/AsepriteFile.h"
#include "layered/ComposeLayers.h"
#include "layered/OpenRasterFile.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"

#include <QFileInfo>

namespace varnhold {

QString Extension(LayeredFormat format)
{
    return format == LayeredFormat::OpenRaster ? QStringLiteral("ora") : QStringLiteral("aseprite");
}

std::optional<LayeredFormat> LayeredFormatOfPath(const QString& path)
{
    // Only what follows the last dot counts: "hero.v2.ORA" is OpenRaster, while "hero" has no
    // suffix and gives nothing.
    const QString suffix = QFileInfo(path).suffix();
    for (const LayeredFormat format : {LayeredFormat::OpenRaster, LayeredFormat::Aseprite})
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
    } else if (layout) {
        // Composed once for two uses: the full-size merged PNG and the source of the thumbnail.
        const Image sheet = ComposeSheet(strips, *layout, composition, palettes);
        bytes = EncodeOpenRaster(ComposeSheetLayers(strips, *layout, composition, palettes), sheet,
                                 EncodeSheetPng(ScaledUp(sheet, scale), path), scale, path);
    } else {
        Image merged(TileSize, TileSize);
        ComposeTile(merged, strips, composition, palettes, boxes);
        bytes = EncodeOpenRaster(ComposeTileLayers(strips, composition, palettes, boxes), merged, scale, path);
    }
    // Reached only when composing and encoding have succeeded, so an error there leaves an
    // existing file as it was.
    WriteFileReplacing(path, bytes, LinkAtPath::Replaced);
}

} // namespace varnhold
