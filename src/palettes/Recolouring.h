#pragma once

#include "catalogue/Part.h"
#include "platform/core/Image.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace varnhold {

struct LibraryPalettes;

// What the chosen palettes make of one part's colours: each colour a chosen palette replaces,
// with the colour it becomes. Empty when the part is drawn as drawn.
class Recolouring {
public:
    Recolouring() = default;
    // Each colour replaced as the first pair naming it says: the same as Add for each pair in
    // turn, at the cost of one sort rather than an insertion each.
    explicit Recolouring(std::vector<std::pair<Rgb, Rgb>> replacements);

    bool IsEmpty() const { return replaced_.empty(); }
    // The colour that replaces colour (24-bit), or none when it stays as drawn.
    std::optional<Rgb> Replacement(Rgb colour) const;
    // The pixel as drawn after recolouring: a replaced colour is always drawn, white included
    // (held as VisibleWhite); transparency is decided before, so a transparent pixel stays so.
    std::uint32_t Recoloured(std::uint32_t pixel) const;

    // Replaces from with to unless a colour given earlier already replaces from.
    void Add(Rgb from, Rgb to);

    friend bool operator==(const Recolouring&, const Recolouring&) = default;

private:
    // Sorted by the colour replaced, for a binary search per pixel.
    std::vector<std::pair<Rgb, Rgb>> replaced_;
};

// How part is recoloured by the palettes chosen for it: where its own palette (ownPalette, empty
// for none) is chosen and the part's base lists the colour, that palette decides; every other
// colour the chosen ramps decide (rampPalettes holds the palette chosen for each ramp, by ramp
// name), the first ramp (by name) whose base lists it. Palettes the library does not hold are as
// drawn.
Recolouring PartRecolouring(Part part, const QString& ownPalette, const std::map<QString, QString>& rampPalettes,
                            const LibraryPalettes& palettes);

// Recolours every pixel of image inside rect that is not transparent.
void Recolour(Image& image, const Rect& rect, const Recolouring& recolouring);

} // namespace varnhold
