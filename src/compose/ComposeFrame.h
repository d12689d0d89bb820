#pragma once

#include "catalogue/Catalogue.h"
#include "strips/Strip.h"

#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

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

// The box around the pixels each frame of each variant draws (those that are not the key), in
// strip coordinates, looked for the first time a variant is drawn and kept. A cast or a sheet
// composes thousands of characters from the same strips, and a figure fills only part of its cell:
// drawing only its box leaves every frame as drawing the whole cell would, at a fraction of the
// cost. Made for one set of strips and one layout; any number of threads may ask at once.
class FrameBoxes {
public:
    FrameBoxes(const PartStrips& strips, const LibraryLayout& layout);
    // Empty when the frame draws nothing.
    Rect Of(Part part, int cell, int row, int column) const;

private:
    const PartStrips& strips_;
    int rows_ = 0;
    int columns_ = 0;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    // Each variant's frames, row after row; a variant's are looked for by the first thread that
    // draws it, whose own is then known (Found) to every other.
    mutable PerPart<std::vector<Rect>> boxes_;
    mutable PerPart<std::unique_ptr<std::atomic<int>[]>> state_;
};

// The character's whole sheet, laid out as the parts are: each row's frames composed in its cells,
// the cells past an animation's last frame left white. Each frame is what ComposeFrame draws.
// Given boxes made for the same strips and layout, only each frame's box is drawn.
Image ComposeSheet(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                   const LibraryPalettes& palettes, const FrameBoxes* boxes = nullptr);

} // namespace varnhold
