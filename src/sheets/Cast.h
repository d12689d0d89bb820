#pragma once

#include "compose/Composition.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace varnhold {

struct LibraryLayout;
struct LibraryPalettes;
class RandomDraw;
struct Strip;
template <typename T> class PerPart;
using PartStrips = PerPart<Strip>;

// The most characters one cast may ask for.
constexpr int LargestCast = 1000000;

// When the library offers more combinations than this, a cast draws them at random instead of
// going through every one in a shuffled order.
constexpr std::uint64_t ShuffledCombinationsLimit = std::uint64_t(1) << 22;
// Drawing at random, this many draws in a row that bring no new tile end the cast: the library
// is taken to hold no more characters that look different.
constexpr int FruitlessDrawsLimit = 100000;

// Numbers from a seed, the same on every machine and with every standard library.
class CastRandom {
public:
    explicit CastRandom(std::uint64_t seed);
    // A number from 0 to count - 1, every one as likely.
    int Below(int count);
    std::uint64_t Below64(std::uint64_t count);

private:
    std::uint64_t Next();
    std::uint64_t state_[4];
};

// Makes up to count random characters from the strips and palettes, each a tile unlike every
// other one's, and hands each to take as it is made. Each is what RandomCharacter makes of a new
// composition (default offsets and order), so a cast draws whatever the window's random
// character draws, palettes and ramps included.
// A blank tile is not a character. The same strips, count and seed give the same characters in
// the same order. Returns how many were made: fewer than count when the library cannot make
// that many different tiles, which is known for certain when it offers at most
// ShuffledCombinationsLimit combinations, each of which is then tried at most once.
// With the layout of an animated library (whose strips were read with it), each character is
// judged by its whole sheet (ComposeSheet) rather than one tile: two characters whose first frames
// match may still walk, face away or get hurt differently, and each is a character of its own.
int MakeCast(int count, std::uint64_t seed, const PartStrips& strips, const LibraryPalettes& palettes,
             const std::function<void(const Composition& character)>& take, const LibraryLayout* layout = nullptr);
// The same, each character what draw makes of start (RandomDraw::Draw): drawn by the library's
// rules, keeping the parts start keeps, with start's offsets and order. Without rules and with
// nothing kept, the same cast as above for the same seed. With either, characters are drawn at
// random until count are made or FruitlessDrawsLimit draws in a row bring none, for the rules
// make some combinations likelier than others.
int MakeCast(int count, std::uint64_t seed, const RandomDraw& draw, const Composition& start,
             const std::function<void(const Composition& character)>& take,
             const LibraryLayout* layout = nullptr);

// "character-0001.varnhold" for the first of a cast: numbered from 1, with as many digits as
// the count asked for has, and at least four, so that the files sort in the order they were made.
QString CastFileName(int number, int count);

} // namespace varnhold
