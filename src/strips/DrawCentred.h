#pragma once

namespace varnhold {

class Image;

// Where a width × height variant goes in the strip cell that starts at cellLeft. Integer division
// truncates, so an odd leftover puts the extra white column on the right and the extra row below.
struct CellCorner {
    int Left = 0;
    int Top = 0;
};
CellCorner CentredCorner(int width, int height, int cellLeft, int cellWidth, int cellHeight);

// Draws variant opaquely in the strip cell that starts at cellLeft, at its centred corner.
void DrawCentred(const Image& variant, Image& strip, int cellLeft, int cellWidth, int cellHeight);

} // namespace varnhold
