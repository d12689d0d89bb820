#pragma once

#include "catalogue/PerPart.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace varnhold {

// The eleven parts, by part number. Each name is also the name of the part's folder and its row
// in the drawing-order list.
extern const PerPart<const char*> PartNames;
// Top-left corner of the part's trimmed piece on the tile, before nudging.
extern const PerPart<std::int32_t> BaseX;
extern const PerPart<std::int32_t> BaseY;
// A centred part is centred horizontally on the tile; its BaseX is not used.
extern const PerPart<bool> Centred;

// The drawing order at start-up, first drawn (furthest back) first.
QStringList DefaultDrawOrder();

// The zero-based position of the part whose name is exactly text (case and spaces count), or -1.
// Add 1 for the part number.
int IndexOfPartName(const QString& text);

} // namespace varnhold
