#pragma once

namespace varnhold {

class Image;

// Draws variant opaquely in the strip cell that starts at cellLeft. Integer division truncates,
// so an odd leftover puts the extra white column on the right and the extra row below.
void DrawCentred(const Image& variant, Image& strip, int cellLeft, int cellWidth, int cellHeight);

} // namespace varnhold
