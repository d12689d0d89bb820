#pragma once

#include "catalogue/Part.h"
#include "strips/Strip.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace varnhold {

class Image;
class LibraryCredits;
struct Composition;
struct LibraryLayout;
struct LibraryPalettes;
struct PaperDollFiles;

// The part drawn alone, as the character's sheet draws it (recoloured, nudged, clipped to each
// cell), on the sheet's grid: an animated library's whole sheet when layout is given, else the
// classic tile. Where the part draws nothing the picture is white, the transparent colour.
Image ComposePartAlone(const PartStrips& strips, const LibraryLayout* layout, const Composition& composition,
                       const LibraryPalettes& palettes, Part part);

// Every file of the character's paper dolls with its bytes, the files named by PaperDollFilesOf
// for the parts it draws: each part's sheet (a PNG, every pixel a scale × scale block) and its
// SpriteFrames, the manifest and the Godot scene. name is the character's. Throws Error naming
// the character when it draws no part, and whatever composing or encoding throws.
std::vector<std::pair<QString, QByteArray>> EncodePaperDolls(const Composition& composition, const PartStrips& strips,
                                                             const LibraryLayout* layout, const LibraryPalettes& palettes,
                                                             const LibraryCredits& credits, const QString& folder,
                                                             const QString& name, int scale);

// EncodePaperDolls, written whole (WriteFilesReplacing). Returns the files written.
PaperDollFiles ExportPaperDolls(const Composition& composition, const PartStrips& strips, const LibraryLayout* layout,
                                const LibraryPalettes& palettes, const LibraryCredits& credits, const QString& folder,
                                const QString& name, int scale);

} // namespace varnhold
