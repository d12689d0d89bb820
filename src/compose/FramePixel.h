#pragma once

#include "catalogue/Part.h"
#include "strips/Strip.h"

#include <optional>

namespace varnhold {

struct Composition;
struct LibraryLayout;

// The part whose drawn pixel shows at (x, y) of the frame in column of the sheet's row, as
// ComposeFrame draws it: the last in the drawing order whose cell, shifted by its offset, has a
// pixel there that is not transparent. Nothing where no part draws, or off the frame.
std::optional<Part> PartAtFramePixel(const PartStrips& strips, const LibraryLayout& layout,
                                     const Composition& composition, int row, int column, int x, int y);

} // namespace varnhold
