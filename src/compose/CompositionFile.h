#pragma once

#include "compose/Composition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varnhold {

struct LibraryPalettes;
struct Strip;
template <typename T> class PerPart;
using PartStrips = PerPart<Strip>;

// A composition kept as a file: UTF-8 JSON naming each part by its folder name and each variant
// by its file name within that folder, so it can be opened again over the same library, shared,
// and composed without a window.
inline const QString CompositionSuffix = QStringLiteral("varnhold");

// library, when given, is the library folder the composition was made with, kept under "library"
// so that opened elsewhere it can offer to switch to it; a file without it reads as before.
QByteArray EncodeComposition(const Composition& composition, const QString& library = {});
// Reads what EncodeComposition wrote. A pick names a file the library may no longer hold: it is
// kept by name, and draws nothing until the file is back. Unknown keys are ignored, but a key of
// "parts" that names no part of the catalogue ("Hed") is added to unknownParts when given, for the
// reader to tell the artist: the part it meant would otherwise be missing from the tile unsaid. A
// part the file does not name is empty at (0, 0). Anything else that is not as written throws
// Error naming path and the fault; JSON that does not parse is placed by line and column.
Composition DecodeComposition(const QByteArray& bytes, const QString& path, QStringList* unknownParts = nullptr);

// Writes the file through a temporary file moved into place: a failed save keeps the old file.
void SaveCompositionFile(const Composition& composition, const QString& path, const QString& library = {});
// The library folder a composition file names; empty when it names none or cannot be read.
QString ReadCompositionLibrary(const QString& path);
Composition ReadCompositionFile(const QString& path, QStringList* unknownParts = nullptr);
// The part names a file named that are none of the catalogue's, as the artist reads them: "Hed",
// "head" (the part is "Head").
QString DescribeUnknownParts(const QStringList& unknownParts);

// A variant a composition names that its part's strip does not hold.
struct MissingVariant {
    Part InPart;
    QString Variant;
};
std::vector<MissingVariant> MissingVariants(const Composition& composition, const PartStrips& strips);

// A palette a composition chooses, for a part (InPart) or a ramp (Ramp), that the library does
// not offer: the part or ramp is then drawn as drawn.
struct MissingPalette {
    std::optional<Part> InPart;
    QString Ramp;
    QString Palette;
};
std::vector<MissingPalette> MissingPalettes(const Composition& composition, const LibraryPalettes& palettes);
// "Head: palette Gold", "ramp Skin: palette Dark".
QString DescribeMissing(const MissingPalette& missing);

// Everything a composition chooses that the library does not hold now. Each choice is kept by
// name all the same: a file that is gone for a moment (an editor saving, a checkout) brings it
// back as it was.
struct MissingChoices {
    std::vector<MissingVariant> Variants;
    std::vector<MissingPalette> Palettes;

    bool IsEmpty() const { return Variants.empty() && Palettes.empty(); }
};
MissingChoices FindMissingChoices(const Composition& composition, const PartStrips& strips,
                                  const LibraryPalettes& palettes);

} // namespace varnhold
