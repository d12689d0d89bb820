/*
 * Holds a command line's palette choices to what a library offers, and turns one composition into
 * one picture file. The check needs the library's palettes already read and comes before any
 * composition is drawn, so a wrong option is refused once for the whole command.
 */
#include "cli/ExportComposition.h"

#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"
#include "compose/ScaleUp.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"

#include <QCoreApplication>

namespace varnhold {

void CheckPaletteOptions(const CommandLine& command, const LibraryPalettes& palettes, const QString& libraryFolder)
{
    for (const auto& [part, palette] : command.Palettes)
        if (!palette.isEmpty() && !palettes.Parts[part].Find(palette))
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "--palette %1=%2: the library %3 has no palette %2 for %1")
                                 .arg(PartName(part), palette, libraryFolder));
    // A ramp is found by name, so either the ramp or the palette in it may be missing, each with
    // its own message. An empty choice skips both questions, even for a ramp the library lacks.
    for (const auto& [ramp, palette] : command.Ramps) {
        if (palette.isEmpty())
            continue;
        const Ramp* found = palettes.FindRamp(ramp);
        if (!found)
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "--ramp %1=%2: the library %3 has no ramp %1")
                    .arg(ramp, palette, libraryFolder));
        if (!found->Set.Find(palette))
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "--ramp %1=%2: the library %3 has no palette %2 for the ramp %1")
                    .arg(ramp, palette, libraryFolder));
    }
}

int ExportComposition(const Composition& composition, const PartStrips& strips, const LibraryPalettes& palettes,
                      PieceBoxes& boxes, const QString& outputPath, TileFormat format, int scale)
{
    Image tile(TileSize, TileSize);
    // Drawn at TileSize and enlarged only when finished: scale 3 gives a picture 3 × TileSize
    // wide.
    ComposeTile(tile, strips, composition, palettes, boxes);
    return WriteTile(ScaledUp(tile, scale), outputPath, format);
}

} // namespace varnhold
