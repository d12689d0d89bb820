#include "sheets/Cast.h"

#include "animation/LibraryLayout.h"
#include "compose/Commands.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/RandomDraw.h"
#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace varnhold {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// A fingerprint of the tile's pixels, the same on every machine. Two equal tiles always have the
// same one; two different tiles almost never do, and when they do the second is only passed
// over, never taken for new.
std::uint64_t Fingerprint(const Image& tile)
{
    std::uint64_t hash = 0x243F6A8885A308D3ULL;
    for (int y = 0; y < tile.Height(); ++y) {
        const std::uint32_t* row = tile.ScanLine(y);
        for (int x = 0; x < tile.Width(); ++x)
            hash = RotateLeft((hash ^ row[x]) * 0x9FB21C651E98DF25ULL, 29);
    }
    return hash ^ (hash >> 32);
}

bool IsBlank(const Image& tile)
{
    for (int y = 0; y < tile.Height(); ++y) {
        const std::uint32_t* row = tile.ScanLine(y);
        if (!std::all_of(row, row + tile.Width(), IsKeyPixel))
            return false;
    }
    return true;
}

// How many random character combinations the strips offer: the product of the choices
// RandomCharacter makes, or nothing when it exceeds the limit.
std::optional<std::uint64_t> Combinations(const PartStrips& strips, const LibraryPalettes& palettes,
                                          std::uint64_t limit)
{
    std::uint64_t product = 1;
    bool within = true;
    RandomCharacter(Composition{}, strips, palettes, [&](int count) {
        if (count > 0 && product > limit / std::uint64_t(count))
            within = false;
        else if (count > 0)
            product *= std::uint64_t(count);
        return 0;
    });
    if (!within)
        return std::nullopt;
    return product;
}

// The character combination number index stands for: each choice RandomCharacter makes takes
// the next digit of index in the mixed radix of the choices' counts.
Composition CombinationNumbered(std::uint64_t index, const Composition& start, const PartStrips& strips,
                                const LibraryPalettes& palettes)
{
    return RandomCharacter(start, strips, palettes, [&](int count) {
        const auto digit = int(index % std::uint64_t(count));
        index /= std::uint64_t(count);
        return digit;
    });
}

// Keeps a character when its tile (or, in an animated library, its whole sheet) is unlike every
// one kept before.
class DistinctTiles {
public:
    DistinctTiles(const PartStrips& strips, const LibraryPalettes& palettes,
                  const std::function<void(const Composition&)>& take, const LibraryLayout* layout)
        : strips_(strips), palettes_(palettes), layout_(layout), boxes_(strips), take_(take), tile_(TileSize, TileSize)
    {
    }

    bool Offer(const Composition& character)
    {
        if (layout_)
            tile_ = ComposeSheet(strips_, *layout_, character, palettes_);
        else
            ComposeTile(tile_, strips_, character, palettes_, boxes_);
        if (IsBlank(tile_) || !seen_.insert(Fingerprint(tile_)).second)
            return false;
        take_(character);
        return true;
    }

    int Kept() const { return int(seen_.size()); }

private:
    const PartStrips& strips_;
    const LibraryPalettes& palettes_;
    const LibraryLayout* layout_;
    PieceBoxes boxes_;
    const std::function<void(const Composition&)>& take_;
    Image tile_;
    std::unordered_set<std::uint64_t> seen_;
};

} // namespace

CastRandom::CastRandom(std::uint64_t seed)
{
    for (std::uint64_t& word : state_)
        word = SplitMix64(seed);
}

std::uint64_t CastRandom::Next()
{
    // xoshiro256**: fully specified, so a seed gives the same cast everywhere.
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t CastRandom::Below64(std::uint64_t count)
{
    if (count <= 1)
        return 0;
    // Numbers below this one would make the low results likelier than the high ones.
    const std::uint64_t floor = (0 - count) % count;
    std::uint64_t drawn = Next();
    while (drawn < floor)
        drawn = Next();
    return drawn % count;
}

int CastRandom::Below(int count)
{
    return int(Below64(std::uint64_t(std::max(count, 1))));
}

int MakeCast(int count, std::uint64_t seed, const PartStrips& strips, const LibraryPalettes& palettes,
             const std::function<void(const Composition& character)>& take, const LibraryLayout* layout)
{
    return MakeCast(count, seed, RandomDraw(RandomRules{}, strips, palettes), Composition{}, take, layout);
}

int MakeCast(int count, std::uint64_t seed, const RandomDraw& draw, const Composition& start,
             const std::function<void(const Composition& character)>& take, const LibraryLayout* layout)
{
    const PartStrips& strips = draw.Strips();
    const LibraryPalettes& palettes = draw.Palettes();
    CastRandom random(seed);
    DistinctTiles tiles(strips, palettes, take, layout);
    const std::optional<std::uint64_t> combinations =
        draw.ChangesAnything(start) ? std::nullopt : Combinations(strips, palettes, ShuffledCombinationsLimit);
    if (combinations) {
        // Few enough to try each once, in a shuffled order, so that a library that cannot make
        // count characters is known to have made all it can.
        std::vector<std::uint32_t> order(*combinations);
        std::iota(order.begin(), order.end(), 0U);
        for (std::size_t next = 0; next < order.size() && tiles.Kept() < count; ++next) {
            std::swap(order[next], order[next + random.Below64(order.size() - next)]);
            tiles.Offer(CombinationNumbered(order[next], start, strips, palettes));
        }
        return tiles.Kept();
    }
    const auto below = [&](int choices) { return random.Below(choices); };
    for (int fruitless = 0; tiles.Kept() < count && fruitless < FruitlessDrawsLimit;)
        fruitless = tiles.Offer(draw.Draw(start, below)) ? 0 : fruitless + 1;
    return tiles.Kept();
}

QString CastFileName(int number, int count)
{
    const int digits = std::max(4, int(QString::number(count).size()));
    return QStringLiteral("character-%1.varnhold").arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace varnhold
