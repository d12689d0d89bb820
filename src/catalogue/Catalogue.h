#pragma once

#include "catalogue/Part.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace varnhold {

// Each part's name is also the name of its folder and of its row in the drawing-order list.
extern const PerPart<const char*> PartNames;
// Top-left corner of the part's trimmed piece on the tile, before its offset.
extern const PerPart<std::int32_t> BaseX;
extern const PerPart<std::int32_t> BaseY;
// A centred part is centred horizontally on the tile; its BaseX is not used.
extern const PerPart<bool> Centred;

// The order in which parts are drawn, first drawn (furthest back) first.
using DrawOrder = std::array<Part, PartCount>;
// The order a new composition starts with: the cloak at the back, the head in front.
DrawOrder DefaultDrawOrder();

QString PartName(Part part);

// The position in catalogue order of the part whose name is exactly text (case and spaces
// count), or -1.
int IndexOfPartName(const QString& text);
// The part whose name is exactly text.
std::optional<Part> PartNamed(const QString& text);

} // namespace varnhold
