#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Part.h"

#include <QString>

#include <cstdint>

namespace varnhold {

// What the artist chose for one part.
struct PartChoice {
    // The picked strip cell; 0 is the empty first cell and means the part is not drawn.
    int Cell = 0;
    // The file (within the part folder) the picked cell was drawn from, so that the pick can be
    // found again when the folder is read anew; empty when no file is picked.
    QString Variant;
    // Offset from the catalogue position, in pixels, right and down.
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;

    friend bool operator==(const PartChoice&, const PartChoice&) = default;
};

// Everything the artist edits: a pick and an offset for each part, and the order they are drawn
// in. A plain value: every editing command takes one and gives the next.
struct Composition {
    PerPart<PartChoice> Parts;
    DrawOrder Order = DefaultDrawOrder();

    friend bool operator==(const Composition&, const Composition&) = default;
};

} // namespace varnhold
