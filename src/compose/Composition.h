#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Part.h"

#include <QString>

#include <cstdint>
#include <map>

namespace varnhold {

// What the artist chose for one part.
struct PartChoice {
    // The picked variant's file name within the part folder; empty when the part is not drawn.
    // The only record of the pick: the cell that shows it is looked up in the part's strip as it
    // is now, so that what the window shows, what is saved and what is exported cannot differ
    // after the folder is read again.
    QString Variant;
    // Offset from the catalogue position, in pixels, right and down.
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    // The name of the part's own palette the variant is recoloured with; empty when it is drawn
    // as drawn.
    QString Palette;
    // Whether a random character keeps this part as it is: pick, offset and palette.
    bool Keep = false;
    // Whether the variant is drawn flipped left to right: one arm drawn, the other its mirror.
    bool Mirror = false;

    friend bool operator==(const PartChoice&, const PartChoice&) = default;
};

// Everything the artist edits: a pick, a palette and an offset for each part, the order they are
// drawn in, and the palettes of the character's ramps. A plain value: every editing command takes one and gives the next.
struct Composition {
    PerPart<PartChoice> Parts;
    DrawOrder Order = DefaultDrawOrder();
    // The palette chosen for each of the character's ramps, by ramp name; a ramp not named is as
    // drawn.
    std::map<QString, QString> Ramps;

    friend bool operator==(const Composition&, const Composition&) = default;
};

} // namespace varnhold
