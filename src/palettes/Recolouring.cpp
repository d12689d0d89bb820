/*
 * Builds a table from old colours to new ones and applies it to the pixels of an image.
 * PartRecolouring gathers the pairs in order of precedence, the part's own palette before the
 * ramps, and the Recolouring constructor keeps the first pair for each colour. The table stays
 * sorted by old colour without duplicates, which the binary searches in Replacement and Add depend
 * on. Each pixel is looked up once, so a replacement is never itself replaced.
 */
#include "palettes/Recolouring.h"

#include "palettes/Palettes.h"

#include <algorithm>

namespace varnhold {
namespace {

// Every base colour of set that palette replaces, after those before.
void AddPalette(std::vector<std::pair<Rgb, Rgb>>& replacements, const PaletteSet& set, const Palette& palette)
{
    for (std::size_t i = 0; i < set.Base.size() && i < palette.Colours.size(); ++i)
        replacements.emplace_back(set.Base[i], palette.Colours[i]);
}

} // namespace

Recolouring::Recolouring(std::vector<std::pair<Rgb, Rgb>> replacements) : replaced_(std::move(replacements))
{
    for (auto& [from, to] : replaced_) {
        from &= KeyColour;
        to &= KeyColour;
    }
    // Stable, so that of the pairs naming one colour the first stays first and is the one kept.
    std::stable_sort(replaced_.begin(), replaced_.end(),
                     [](const std::pair<Rgb, Rgb>& a, const std::pair<Rgb, Rgb>& b) { return a.first < b.first; });
    // std::unique keeps the first of each run of equals, so 5→1, 3→2, 5→9 ends as 3→2, 5→1.
    replaced_.erase(std::unique(replaced_.begin(), replaced_.end(),
                                [](const std::pair<Rgb, Rgb>& a, const std::pair<Rgb, Rgb>& b) { return a.first == b.first; }),
                    replaced_.end());
}

std::optional<Rgb> Recolouring::Replacement(Rgb colour) const
{
    // The stored colours were masked with KeyColour, so colour must be masked the same way to be
    // found.
    const auto found = std::lower_bound(replaced_.begin(), replaced_.end(), colour,
                                        [](const std::pair<Rgb, Rgb>& entry, Rgb value) { return entry.first < value; });
    if (found == replaced_.end() || found->first != colour)
        return std::nullopt;
    return found->second;
}

std::uint32_t Recolouring::Recoloured(std::uint32_t pixel) const
{
    if (IsKeyPixel(pixel))
        return pixel;
    const std::optional<Rgb> replacement = Replacement(pixel & KeyColour);
    if (!replacement)
        return pixel;
    // A replacement equal to KeyColour is written as VisibleWhite, not as the key colour itself;
    // any other is written with full alpha, so 0x102030 becomes 0xFF102030.
    return *replacement == KeyColour ? VisibleWhite : 0xFF000000u | *replacement;
}

void Recolouring::Add(Rgb from, Rgb to)
{
    from &= KeyColour;
    const auto at = std::lower_bound(replaced_.begin(), replaced_.end(), from,
                                     [](const std::pair<Rgb, Rgb>& entry, Rgb value) { return entry.first < value; });
    // A colour already in the table keeps its replacement, the same first-wins rule as in the
    // constructor.
    if (at != replaced_.end() && at->first == from)
        return;
    replaced_.insert(at, {from, to & KeyColour});
}

Recolouring PartRecolouring(Part part, const QString& ownPalette, const std::map<QString, QString>& rampPalettes,
                            const LibraryPalettes& palettes)
{
    std::vector<std::pair<Rgb, Rgb>> replacements;
    // The part's own palette first: it decides every colour its base lists.
    const PaletteSet& own = palettes.Parts[part];
    if (const Palette* palette = own.Find(ownPalette))
        AddPalette(replacements, own, *palette);
    // Then the chosen ramps in the library's order, each found by its name rather than by going
    // through every ramp of the library for every choice.
    struct RampChoice {
        int Ramp;
        int Choice;
        // Points into rampPalettes, which outlives this list.
        const QString* Palette;
    };
    std::vector<RampChoice> chosen;
    int choice = 0;
    for (const auto& [name, palette] : rampPalettes) {
        // One chosen name can match several ramps that differ only in letter case, and the choice
        // then applies to each of them.
        for (int ramp : palettes.Ramps.IndexesOf(name))
            chosen.push_back({ramp, choice, &palette});
        ++choice;
    }
    // The map's order is not the library's, so the choices are put back in ramp order. Choice
    // breaks ties: if "Skin" and "skin" are both keys, they reach the same ramp, and the earlier
    // key's palette goes first and wins.
    std::sort(chosen.begin(), chosen.end(), [](const RampChoice& a, const RampChoice& b) {
        return std::pair(a.Ramp, a.Choice) < std::pair(b.Ramp, b.Choice);
    });
    for (const RampChoice& ramp : chosen) {
        const PaletteSet& set = palettes.Ramps[std::size_t(ramp.Ramp)].Set;
        // A palette name the ramp does not have adds nothing, leaving its colours to later ramps.
        if (const Palette* palette = set.Find(*ramp.Palette))
            AddPalette(replacements, set, *palette);
    }
    return Recolouring(std::move(replacements));
}

void Recolour(Image& image, const Rect& rect, const Recolouring& recolouring)
{
    if (recolouring.IsEmpty())
        return;
    // Clipped to the image, with Right and Bottom exclusive: Left -3 and Right 20 on an image 16
    // wide cover columns 0 to 15. A rectangle wholly outside leaves the loops with nothing to do.
    const int left = std::max(rect.Left, 0);
    const int right = std::min(rect.Right, image.Width());
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, image.Height()); ++y) {
        std::uint32_t* row = image.ScanLine(y);
        for (int x = left; x < right; ++x)
            row[x] = recolouring.Recoloured(row[x]);
    }
}

} // namespace varnhold
