#include "sheets/Cast.h"

#include "animation/LibraryLayout.h"
#include "compose/Commands.h"
#include "compose/ComposeFrame.h"
#include "compose/ComposeTile.h"
#include "compose/RandomDraw.h"
#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <memory>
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

// What judging a candidate's tile found: whether it is blank, and a fingerprint of its pixels.
struct Judgement {
    bool Blank = true;
    std::uint64_t Fingerprint = 0;
};

// A fingerprint of the tile's pixels, the same on every machine. Two equal tiles always have the
// same one; two different tiles almost never do, and when they do the second is only passed
// over, never taken for new.
std::uint64_t Fingerprint(const Image& tile)
{
    std::uint64_t hash = 0x243F6A8885A308D3ULL;
    // Asked once: QImage's width is a call of its own, which per pixel cost more than the hash.
    const int width = tile.Width();
    const int height = tile.Height();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = tile.ScanLine(y);
        for (int x = 0; x < width; ++x)
            hash = RotateLeft((hash ^ row[x]) * 0x9FB21C651E98DF25ULL, 29);
    }
    return hash ^ (hash >> 32);
}

bool IsBlank(const Image& tile)
{
    const int width = tile.Width();
    for (int y = 0; y < tile.Height(); ++y) {
        const std::uint32_t* row = tile.ScanLine(y);
        if (!std::all_of(row, row + width, IsKeyPixel))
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

// Composes candidates and judges their tiles (or, in an animated library, their whole sheets), each
// core with a tile and trimmed boxes of its own, so that no two cores write to the same memory.
class TileJudge {
public:
    TileJudge(const PartStrips& strips, const LibraryPalettes& palettes, const LibraryLayout* layout,
              const FrameBoxes* frameBoxes)
        : strips_(strips), palettes_(palettes), layout_(layout), frameBoxes_(frameBoxes), boxes_(strips),
          tile_(TileSize, TileSize)
    {
    }

    Judgement Of(const Composition& character)
    {
        if (layout_)
            tile_ = ComposeSheet(strips_, *layout_, character, palettes_, frameBoxes_);
        else
            ComposeTile(tile_, strips_, character, palettes_, boxes_);
        const std::uint64_t print = Fingerprint(tile_);
        // A blank tile has the fingerprint of a white one: only a tile with that one is looked
        // at again, pixel by pixel.
        if (tile_.Width() != blank_.Width() || tile_.Height() != blank_.Height()) {
            blank_ = Image(tile_.Width(), tile_.Height());
            blankPrint_ = Fingerprint(blank_);
        }
        return {print == blankPrint_ && IsBlank(tile_), print};
    }

private:
    const PartStrips& strips_;
    const LibraryPalettes& palettes_;
    const LibraryLayout* layout_;
    const FrameBoxes* frameBoxes_;
    PieceBoxes boxes_;
    Image tile_;
    Image blank_;
    std::uint64_t blankPrint_ = 0;
};

// The most candidates judged at once: enough to keep every core busy between two waits, few
// enough that the candidates drawn past the last character needed cost little.
constexpr std::size_t LargestBatch = 256;

// Keeps a character when its tile (or, in an animated library, its whole sheet) is unlike every
// one kept before. Candidates come a batch at a time, drawn in the order one at a time would draw
// them; composing and judging them, almost all of a cast's work, is spread over every core, and
// the judgements are then taken in the batch's order, one after the other. So which characters
// are kept, and in which order, does not depend on the number of cores: only the candidates drawn
// past the end of the cast are judged for nothing.
class DistinctTiles {
public:
    DistinctTiles(const PartStrips& strips, const LibraryPalettes& palettes,
                  const std::function<void(const Composition&)>& take, const LibraryLayout* layout)
        : take_(take)
    {
        if (layout)
            frameBoxes_.emplace(strips, *layout);
        const int cores = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
        for (int core = 0; core < cores; ++core)
            judges_.push_back(std::make_unique<TileJudge>(strips, palettes, layout, frameBoxes_ ? &*frameBoxes_ : nullptr));
    }

    // How many candidates to draw next for count characters in all: those still missing, at least
    // one a core and at most LargestBatch.
    std::size_t BatchFor(int count) const
    {
        const std::size_t missing = std::size_t(std::max(count - Kept(), 0));
        return std::clamp(missing, judges_.size(), std::max(LargestBatch, judges_.size()));
    }

    // Offers the candidates in order until count are kept or, when fruitless is given, until it
    // reaches FruitlessDrawsLimit: it counts the candidates in a row that brought no new tile.
    void Offer(const std::vector<Composition>& candidates, int count, int* fruitless)
    {
        JudgeOnEveryCore(candidates);
        for (std::size_t index = 0; index < candidates.size(); ++index) {
            if (Kept() >= count || (fruitless && *fruitless >= FruitlessDrawsLimit))
                return;
            const Judgement& judged = judgements_[index];
            const bool isNew = !judged.Blank && seen_.insert(judged.Fingerprint).second;
            if (isNew)
                take_(candidates[index]);
            if (fruitless)
                *fruitless = isNew ? 0 : *fruitless + 1;
        }
    }

    int Kept() const { return int(seen_.size()); }

private:
    // Each core judges one stretch of the candidates with its own judge.
    void JudgeOnEveryCore(const std::vector<Composition>& candidates)
    {
        judgements_.assign(candidates.size(), Judgement{});
        const std::size_t cores = std::min(judges_.size(), candidates.size());
        std::vector<std::size_t> stretches(cores);
        std::iota(stretches.begin(), stretches.end(), std::size_t(0));
        const auto judge = [&](std::size_t stretch) {
            const std::size_t first = candidates.size() * stretch / cores;
            const std::size_t last = candidates.size() * (stretch + 1) / cores;
            for (std::size_t index = first; index < last; ++index)
                judgements_[index] = judges_[stretch]->Of(candidates[index]);
        };
        if (cores == 1)
            judge(0);
        else
            QtConcurrent::blockingMap(stretches, judge);
    }

    const std::function<void(const Composition&)>& take_;
    std::optional<FrameBoxes> frameBoxes_;
    std::vector<std::unique_ptr<TileJudge>> judges_;
    std::vector<Judgement> judgements_;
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
    std::vector<Composition> batch;
    if (combinations) {
        // Few enough to try each once, in a shuffled order, so that a library that cannot make
        // count characters is known to have made all it can.
        std::vector<std::uint32_t> order(*combinations);
        std::iota(order.begin(), order.end(), 0U);
        for (std::size_t next = 0; next < order.size() && tiles.Kept() < count;) {
            batch.clear();
            for (const std::size_t size = tiles.BatchFor(count); next < order.size() && batch.size() < size; ++next) {
                std::swap(order[next], order[next + random.Below64(order.size() - next)]);
                batch.push_back(CombinationNumbered(order[next], start, strips, palettes));
            }
            tiles.Offer(batch, count, nullptr);
        }
        return tiles.Kept();
    }
    const auto below = [&](int choices) { return random.Below(choices); };
    for (int fruitless = 0; tiles.Kept() < count && fruitless < FruitlessDrawsLimit;) {
        batch.clear();
        for (const std::size_t size = tiles.BatchFor(count); batch.size() < size;)
            batch.push_back(draw.Draw(start, below));
        tiles.Offer(batch, count, &fruitless);
    }
    return tiles.Kept();
}

QString CastFileName(int number, int count)
{
    const int digits = std::max(4, int(QString::number(count).size()));
    return QStringLiteral("character-%1.varnhold").arg(number, digits, 10, QLatin1Char('0'));
}

} // namespace varnhold
