#include "palettes/Recolouring.h"

#include "compose/Composition.h"
#include "palettes/Palettes.h"

#include <algorithm>

namespace varnhold {
namespace {

// Every base colour of set that palette replaces.
void AddPalette(Recolouring& recolouring, const PaletteSet& set, const Palette& palette)
{
    for (std::size_t i = 0; i < set.Base.size() && i < palette.Colours.size(); ++i)
        recolouring.Add(set.Base[i], palette.Colours[i]);
}

} // namespace

std::optional<Rgb> Recolouring::Replacement(Rgb colour) const
{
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
    return *replacement == KeyColour ? VisibleWhite : 0xFF000000u | *replacement;
}

void Recolouring::Add(Rgb from, Rgb to)
{
    from &= KeyColour;
    const auto at = std::lower_bound(replaced_.begin(), replaced_.end(), from,
                                     [](const std::pair<Rgb, Rgb>& entry, Rgb value) { return entry.first < value; });
    if (at != replaced_.end() && at->first == from)
        return;
    replaced_.insert(at, {from, to & KeyColour});
}

Recolouring PartRecolouring(const Composition& composition, Part part, const LibraryPalettes& palettes)
{
    Recolouring recolouring;
    // The part's own palette first: it decides every colour its base lists.
    const PaletteSet& own = palettes.Parts[part];
    if (const Palette* palette = own.Find(composition.Parts[part].Palette))
        AddPalette(recolouring, own, *palette);
    for (const Ramp& ramp : palettes.Ramps)
        for (const auto& [name, chosen] : composition.Ramps)
            if (name.compare(ramp.Name, Qt::CaseInsensitive) == 0)
                if (const Palette* palette = ramp.Set.Find(chosen))
                    AddPalette(recolouring, ramp.Set, *palette);
    return recolouring;
}

void Recolour(Image& image, const Rect& rect, const Recolouring& recolouring)
{
    if (recolouring.IsEmpty())
        return;
    const int left = std::max(rect.Left, 0);
    const int right = std::min(rect.Right, image.Width());
    for (int y = std::max(rect.Top, 0); y < std::min(rect.Bottom, image.Height()); ++y) {
        std::uint32_t* row = image.ScanLine(y);
        for (int x = left; x < right; ++x)
            row[x] = recolouring.Recoloured(row[x]);
    }
}

} // namespace varnhold
