#pragma once

#include "catalogue/Catalogue.h"
#include "strips/Strip.h"

#include <QString>

#include <optional>

namespace varnhold {

class Image;
struct Composition;
struct LibraryLayout;
struct LibraryPalettes;

// The order the parts are drawn in in the sheet's row: order, with the attached parts the library
// draws behind the body in the row's direction put first, in the order they had.
DrawOrder DrawOrderInRow(const LibraryLayout& layout, const DrawOrder& order, int row);

// Redraws frame, layout's tile in size, as the frame in column of the sheet's row: white, then each
// part that has a variant picked, in the drawing order, its sheet's cell at (row, column) drawn
// where it stands, shifted by the part's offset (mirrored in a frame taken flipped), white transparent, clipped to the tile, and
// recoloured by the palettes the composition chooses. strips hold the library's aligned sheets
// (LoadPartStrips with the layout). A row or column outside the sheet leaves the frame white.
void ComposeFrame(Image& frame, const PartStrips& strips, const LibraryLayout& layout,
                  const Composition& composition, const LibraryPalettes& palettes, int row, int column);

// The character's whole sheet, laid out as the parts are: each row's frames composed in its cells,
// the cells past an animation's last frame left white.
Image ComposeSheet(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                   const LibraryPalettes& palettes);

} // namespace varnhold
