/*
 * Centres a variant in a strip cell: one function works out the corner, the other draws there.
 */
#include "strips/DrawCentred.h"

#include "platform/core/Image.h"

namespace varnhold {

CellCorner CentredCorner(int width, int height, int cellLeft, int cellWidth, int cellHeight)
{
    // A variant 5 wide in a cell 8 wide at 16 starts at 16 + 3 / 2 = 17.
    return {cellLeft + (cellWidth - width) / 2, (cellHeight - height) / 2};
}

void DrawCentred(const Image& variant, Image& strip, int cellLeft, int cellWidth, int cellHeight)
{
    const CellCorner corner = CentredCorner(variant.Width(), variant.Height(), cellLeft, cellWidth, cellHeight);
    strip.Draw(corner.Left, corner.Top, variant);
}

} // namespace varnhold
