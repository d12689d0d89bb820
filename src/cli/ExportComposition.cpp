#include "cli/ExportComposition.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "compose/TileFile.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

#include <QStringList>

namespace varnhold {

int ExportComposition(const PartStrips& strips, const QString& libraryFolder, const QString& compositionPath,
                      const QString& outputPath, TileFormat format)
{
    const Composition named = ReadCompositionFile(compositionPath);
    // The window opens such a composition with the part left empty, for the artist to see and
    // mend; a tile written unattended without a part would pass for a finished one.
    const std::vector<MissingVariant> missing = MissingVariants(named, strips);
    if (!missing.empty()) {
        QStringList variants;
        for (const MissingVariant& variant : missing)
            variants << QStringLiteral("\"%1/%2\"").arg(PartName(variant.InPart), variant.Variant);
        throw Error(QStringLiteral("%1 picks what the library %2 does not hold: %3")
                        .arg(compositionPath, libraryFolder, variants.join(QStringLiteral(", "))),
                    compositionPath);
    }
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, MatchPicksToStrips(named, strips));
    return WriteTile(tile, outputPath, format);
}

} // namespace varnhold
