#include "cli/ExportComposition.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/ShownText.h"

#include <QStringList>

namespace varnhold {

Composition ReadComposableFile(const PartStrips& strips, const LibraryPalettes& palettes, const CommandLine& command,
                               const QString& libraryFolder, const QString& compositionPath)
{
    Composition named = ReadCompositionFile(compositionPath);
    for (const auto& [part, palette] : command.Palettes)
        named = ChoosePalette(std::move(named), part, palette);
    for (const auto& [ramp, palette] : command.Ramps)
        named = ChooseRampPalette(std::move(named), ramp, palette);
    QStringList variants;
    for (const MissingVariant& variant : MissingVariants(named, strips))
        variants << QStringLiteral("\"%1/%2\"").arg(PartName(variant.InPart), ShownName(variant.Variant));
    for (const MissingPalette& palette : MissingPalettes(named, palettes))
        variants << QStringLiteral("\"%1\"").arg(ShownName(DescribeMissing(palette)));
    if (!variants.isEmpty()) {
        throw Error(QStringLiteral("%1 picks what the library %2 does not hold: %3")
                        .arg(compositionPath, libraryFolder, variants.join(QStringLiteral(", "))),
                    compositionPath);
    }
    return named;
}

int ExportComposition(const Composition& composition, const PartStrips& strips, const LibraryPalettes& palettes,
                      PieceBoxes& boxes, const QString& outputPath, TileFormat format)
{
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, composition, palettes, boxes);
    return WriteTile(tile, outputPath, format);
}

} // namespace varnhold
