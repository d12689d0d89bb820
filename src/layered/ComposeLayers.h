#pragma once

#include "catalogue/Part.h"
#include "layered/LayeredPicture.h"
#include "strips/Strip.h"

#include <vector>

namespace varnhold {

class PieceBoxes;
struct Composition;
struct LibraryLayout;
struct LibraryPalettes;

// The composition's tile as layers, bottom first, one a part of DrawnParts (compose/VariantsUsed.h),
// each the tile's size with the part drawn exactly where and as ComposeTile draws it (place,
// nudge, palettes), so that the layers drawn over each other in order are the tile. A part whose
// piece lands off the tile still has its (empty) layer, so that the layers of every export of one
// composition are the same. One frame.
LayeredPicture ComposeTileLayers(const PartStrips& strips, const Composition& composition,
                                 const LibraryPalettes& palettes, PieceBoxes& boxes);

// The character of an animated library (strips read with its layout) as layers: one frame for
// each frame of each animation and direction, in the sheet's row order, each with its duration,
// and one tag a row ("walk_down") over its frames. Each layer of a frame is that part as
// ComposeFrame draws it. Throws Error when there are more frames than a layered file holds.
LayeredPicture ComposeAnimationLayers(const PartStrips& strips, const LibraryLayout& layout,
                                      const Composition& composition, const LibraryPalettes& palettes);

// The character's whole animated sheet as layers: one frame, each layer the sheet ComposeSheet
// draws with that part alone.
LayeredPicture ComposeSheetLayers(const PartStrips& strips, const LibraryLayout& layout,
                                  const Composition& composition, const LibraryPalettes& palettes);

} // namespace varnhold
