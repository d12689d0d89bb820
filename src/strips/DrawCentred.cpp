#include "strips/DrawCentred.h"

#include "platform/core/Image.h"

namespace varnhold {

void DrawCentred(const Image& variant, Image& strip, int cellLeft, int cellWidth, int cellHeight)
{
    strip.Draw(cellLeft + (cellWidth - variant.Width()) / 2, (cellHeight - variant.Height()) / 2, variant);
}

} // namespace varnhold
