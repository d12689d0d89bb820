#pragma once

#include "strips/Strip.h"

namespace varnhold {

struct LibraryLayout;

// One frame of every variant of an animated library's strip, side by side in the same cells: the
// frame in column of row of each variant's sheet. The pickers show it, so that each variant looks
// as it would on the tile now. Cells and files are the sheet strip's; an empty strip stays empty.
Strip SheetFramesOf(const Strip& sheets, const LibraryLayout& layout, int row, int column);

} // namespace varnhold
