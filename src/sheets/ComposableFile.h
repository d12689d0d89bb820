#pragma once

#include "catalogue/Part.h"
#include "compose/Composition.h"
#include "strips/PartStrips.h"
#include "library/StartupProblem.h"
#include "platform/core/Error.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace varnhold {

struct LibraryLayout;
struct LibraryPalettes;
class PieceBoxes;

// Palettes chosen over what every composition says, for a part or for a ramp; an empty name is
// as drawn.
struct PaletteChoices {
    std::map<Part, QString> Palettes;
    std::map<QString, QString> Ramps;
};

// Reads one composition file to be composed without a window, choices taken over what it says.
// A file that is not a composition, one that names a part the catalogue does not have ("Hed"),
// or one that picks a variant or a palette the library (at libraryFolder) does not hold, throws
// Error naming the composition file and what it names: the window would open it with those parts
// as drawn or empty, for the artist to see and mend, but a tile made unattended without them would
// pass for a finished one. A palette the library holds a file of that could not be read is told
// with why, from paletteProblems (what reading the library's palettes found): the file, the line
// and the fault. So is a variant whose file the strips could not take, from stripProblems (what
// building them found): a sheet of the wrong size says its size and the sizes it may have.
Composition ReadComposableFile(const PartStrips& strips, const LibraryPalettes& palettes, const PaletteChoices& choices,
                               const QString& libraryFolder, const QString& compositionPath,
                               const std::vector<StartupProblem>& paletteProblems = {},
                               const std::vector<StartupProblem>& stripProblems = {});

// A composition file as read, before it is held against the library: what it names, or why it
// could not be read. Read once, it tells both what to read of the library and what to compose.
struct CompositionRead {
    Composition Named;
    QStringList UnknownParts;
    std::optional<Error> Failure;
};
CompositionRead ReadCompositionOf(const QString& compositionPath);
// ReadComposableFile of a file read already: throws its Failure, or what ReadComposableFile would.
Composition ComposableOf(const CompositionRead& read, const PartStrips& strips, const LibraryPalettes& palettes,
                         const PaletteChoices& choices, const QString& libraryFolder, const QString& compositionPath,
                         const std::vector<StartupProblem>& paletteProblems = {},
                         const std::vector<StartupProblem>& stripProblems = {});

// The variant files the compositions pick, by part: all that composing them needs read of the
// library.
PickedFiles VariantsPickedIn(const std::vector<Composition>& compositions);

// What the artist is warned of in a composition that is written all the same: each part its nudge
// carries wholly off the tile, so that it is not drawn. One line each, naming compositionPath. In an
// animated library (a layout given), whose frames are drawn where they stand in their sheets, each
// part nudged off every frame (IsNudgedOffEveryFrame). Given boxes made for the same strips, each
// variant's trimmed box is taken from them: a sheet of thousands would otherwise look at the
// margins of every part of every tile again.
QStringList OffTileWarnings(const Composition& composition, const PartStrips& strips, const LibraryLayout* layout,
                            const QString& compositionPath, PieceBoxes* boxes = nullptr);

} // namespace varnhold
