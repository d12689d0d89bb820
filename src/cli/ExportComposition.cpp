#include "cli/ExportComposition.h"

#include "cli/TileFile.h"
#include "compose/ComposeTile.h"
#include "compose/Composition.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"

namespace varnhold {
namespace {

// The composition a file holds, its picks found in strips by file name. Reading the file is the
// core's composition-file reader's work, shared with the window's "Open composition"; until that
// reader is in the core, no file can be read here, and saying so is the only honest answer.
Composition ReadComposition(const QString& compositionPath, const PartStrips&, const QString&)
{
    throw Error(QStringLiteral("%1: composition files cannot be read by this version of Varnhold").arg(compositionPath),
                compositionPath);
}

} // namespace

void ExportComposition(const PartStrips& strips, const QString& libraryFolder, const QString& compositionPath,
                       const QString& outputPath, TileFormat format)
{
    const Composition composition = ReadComposition(compositionPath, strips, libraryFolder);
    Image tile(TileSize, TileSize);
    ComposeTile(tile, strips, composition);
    WriteTile(tile, outputPath, format);
}

} // namespace varnhold
