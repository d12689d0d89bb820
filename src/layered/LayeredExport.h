#pragma once

#include "strips/Strip.h"

#include <QString>

#include <optional>

namespace varnhold {

class PieceBoxes;
struct Composition;
struct LibraryLayout;
struct LibraryPalettes;

// The files that keep a character's parts as layers for painting programs.
enum class LayeredFormat {
    // NAME.ora, which Krita, MyPaint and Pinta open.
    OpenRaster,
    // NAME.aseprite, which Aseprite and Unity's Aseprite importer open, frames and tags included.
    Aseprite,
    // NAME.psd, which GIMP opens: Debian's GIMP has no OpenRaster reader.
    Photoshop,
};

// "ora", "aseprite" or "psd".
QString Extension(LayeredFormat format);
// The layered format a file name's extension names, in any case.
std::optional<LayeredFormat> LayeredFormatOfPath(const QString& path);

// Composes the character as layers, one a drawn part in the drawing order, and writes them to path
// in format, every pixel a scale × scale block. layout is the animated library's, or null for a
// classic one. An OpenRaster file holds the tile (an animated library's whole sheet), its merged
// picture exactly what a PNG export writes; a Photoshop file holds what an OpenRaster file
// holds, each layer trimmed to what it draws; an Aseprite file holds the tile as one frame, or
// every frame of the animated character with its duration and a tag a row. The file is written
// beside path and moved over it when complete (a link at path is replaced, never written
// through): whole or not at all. Throws Error naming path.
void ExportLayered(const QString& path, LayeredFormat format, const PartStrips& strips, const LibraryLayout* layout,
                   const Composition& composition, const LibraryPalettes& palettes, PieceBoxes& boxes, int scale);

} // namespace varnhold
