#pragma once

#include "compose/Composition.h"
#include "strips/PartStrips.h"

#include <QString>

#include <array>
#include <vector>

namespace varnhold {

class Image;
struct Animation;
struct LibraryLayout;
struct LibraryPalettes;

// The directions of an RPG Maker character's rows, top to bottom.
inline const std::array<QString, 4> RpgMakerDirections{QStringLiteral("down"), QStringLiteral("left"),
                                                        QStringLiteral("right"), QStringLiteral("up")};

// The animation's frame each of RPG Maker's three columns shows. RPG Maker plays the columns 0, 1,
// 2, 1 and stands on column 1; a library's animation starts from its still pose, as the pickers,
// the party and the sheet show a character by its first frame. So the first frame stands in the
// middle and the two steps go either side: RPG Maker plays frames 1, 0, 2, 0.
constexpr std::array<int, 3> RpgMakerColumnFrames{1, 0, 2};

// The animation an RPG Maker character is drawn from: the one library.json names with
// "rpgmaker", else the first of three frames that faces down, left, right and up (it may face
// others too). Throws Error saying what is missing: of the animation named, or of each animation
// when none is named and none has what it needs.
const Animation& RpgMakerAnimation(const LibraryLayout& layout);

// The RPG Maker sheet of the characters, in the layout's tile: one character 3 × 4 tiles; two to
// eight a sheet of 4 × 2 such blocks, left to right and top to bottom in the order given, the
// blocks past the last transparent. Throws Error as RpgMakerAnimation does.
Image ComposeRpgMakerSheet(const std::vector<Composition>& characters, const PartStrips& strips,
                           const LibraryLayout& layout, const LibraryPalettes& palettes);

} // namespace varnhold
