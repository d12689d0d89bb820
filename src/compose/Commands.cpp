/*
 * Edits to a composition, written as functions that take it by value and return the changed copy,
 * so the caller's own stays as it was unless it is replaced. An edit that cannot apply, such as a
 * move past the end of the draw order, returns its input unchanged. ApplyPartCommand maps each
 * single-part command onto one of these functions. Picks go through the cells of a strip and are
 * stored as file names, while palette choices are stored by name, with an empty name meaning as
 * drawn.
 */
#include "compose/Commands.h"

#include "palettes/Palettes.h"
#include "strips/Strip.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <utility>

namespace varnhold {
namespace {

// Adds in 64 bits and keeps the old value when the sum does not fit, so a nudge at the limit does
// nothing instead of wrapping round to the far side.
std::int32_t Stepped(std::int32_t value, int by)
{
    const long long moved = static_cast<long long>(value) + by;
    if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min())
        return value;
    return std::int32_t(moved);
}

} // namespace

int PickedCell(const Composition& composition, Part part, const Strip& strip)
{
    return strip.CellOfFile(composition.Parts[part].Variant);
}

Composition PickCell(Composition composition, Part part, int cell, const Strip& strip)
{
    // With no cell width the strip has no usable cells, so the earlier pick is kept instead of
    // being replaced by whatever a cell number would give.
    if (strip.CellWidth <= 0 || cell < 0)
        return composition;
    composition.Parts[part].Variant = strip.FileOfCell(cell);
    return composition;
}

Composition NudgePart(Composition composition, Part part, Nudge direction)
{
    PartChoice& choice = composition.Parts[part];
    switch (direction) {
    case Nudge::Up:
        choice.OffsetY = Stepped(choice.OffsetY, -1);
        break;
    case Nudge::Right:
        choice.OffsetX = Stepped(choice.OffsetX, +1);
        break;
    case Nudge::Down:
        choice.OffsetY = Stepped(choice.OffsetY, +1);
        break;
    case Nudge::Left:
        choice.OffsetX = Stepped(choice.OffsetX, -1);
        break;
    }
    return composition;
}

// Unlike a single nudge, which stays put at the limit, a move too far stops exactly at the limit,
// each axis on its own.
Composition NudgePartBy(Composition composition, Part part, long long dx, long long dy)
{
    const auto moved = [](std::int32_t value, long long by) {
        // by is at most a view's width in tile pixels, so the sum cannot overflow 64 bits.
        return std::int32_t(std::clamp<long long>(value + by, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    };
    PartChoice& choice = composition.Parts[part];
    choice.OffsetX = moved(choice.OffsetX, dx);
    choice.OffsetY = moved(choice.OffsetY, dy);
    return composition;
}

Composition PutBack(Composition composition, Part part)
{
    composition.Parts[part].OffsetX = 0;
    composition.Parts[part].OffsetY = 0;
    return composition;
}

Composition MovePart(Composition composition, Part part, Step step)
{
    const int row = DrawOrderRow(composition.Order, part);
    // Back means a lower row. The check below covers a part that is not in the order (row -1) as
    // well as a step off either end.
    const int other = step == Step::Back ? row - 1 : row + 1;
    if (row < 0 || other < 0 || other >= PartCount)
        return composition;
    std::swap(composition.Order[std::size_t(row)], composition.Order[std::size_t(other)]);
    return composition;
}

Composition MovePartTo(Composition composition, Part part, int row)
{
    const int from = DrawOrderRow(composition.Order, part);
    if (from < 0 || row < 0 || row >= PartCount || row == from)
        return composition;
    // Rotating shifts the parts in between by one row and keeps their order. In A B C D, moving D
    // from row 3 to row 1 gives A D B C, and moving A from row 0 to row 2 gives B C A D.
    auto begin = composition.Order.begin();
    if (row < from)
        std::rotate(begin + row, begin + from, begin + from + 1);
    else
        std::rotate(begin + from, begin + from + 1, begin + row + 1);
    return composition;
}

// Moves the pick by that many files, passing over cells without one and stopping at either end
// instead of going round.
Composition StepPick(Composition composition, Part part, int by, const Strip& strip)
{
    // The cells that hold a file, in order; cell 0 stands for no pick.
    std::vector<int> cells{0};
    cells.insert(cells.end(), strip.FileCells().begin(), strip.FileCells().end());
    const int current = PickedCell(composition, part, strip);
    // The binary search relies on FileCells being in ascending order.
    auto at = std::lower_bound(cells.begin(), cells.end(), current);
    long long index = at - cells.begin();
    // From a cell without a file, a step forward lands on the next file and a step back on the one before.
    if (at == cells.end() || *at != current)
        index -= by > 0 ? 1 : 0;
    index = std::clamp<long long>(index + by, 0, static_cast<long long>(cells.size()) - 1);
    return PickCell(std::move(composition), part, cells[std::size_t(index)], strip);
}

// The parts a random character may go without. Any other part gets a file whenever its strip has
// one.
bool IsOptional(Part part)
{
    switch (part) {
    case Part::Robe:
    case Part::Cloak:
    case Part::CloakFrontLeft:
    case Part::CloakFrontRight:
    case Part::ItemLeft:
    case Part::ItemRight:
        return true;
    default:
        return false;
    }
}

Composition RandomCharacter(Composition composition, const PartStrips& strips,
                            const std::function<int(int count)>& random)
{
    return RandomCharacter(std::move(composition), strips, LibraryPalettes(), random);
}

// Draws from random in a fixed order: files part by part, then part palettes, then ramps. A part
// or set with nothing to offer is skipped without a draw, so the same random sequence gives the
// same character only with the same library. Offsets, mirroring and draw order are left as they
// were.
Composition RandomCharacter(Composition composition, const PartStrips& strips, const LibraryPalettes& palettes,
                            const std::function<int(int count)>& random)
{
    // One of count choices; 0 stands for as drawn where palettes are chosen.
    const auto choose = [&](int count) { return std::clamp(random(count), 0, count - 1); };
    for (Part part : AllParts) {
        const Strip& strip = strips[part];
        const std::vector<int>& cells = strip.FileCells();
        if (strip.CellWidth <= 0 || cells.empty())
            continue;
        // An optional part's choices begin with leaving it off, cell 0; the rest are its files.
        const int none = IsOptional(part) ? 1 : 0;
        const int choice = choose(int(cells.size()) + none);
        // For an optional part with files in cells 2 and 5, the choices 0, 1 and 2 give cells 0, 2
        // and 5. For any other part, choices 0 and 1 give cells 2 and 5.
        composition = PickCell(std::move(composition), part, choice < none ? 0 : cells[std::size_t(choice - none)], strip);
    }
    for (Part part : AllParts) {
        const std::vector<Palette>& offered = palettes.Parts[part].Palettes;
        if (offered.empty())
            continue;
        const int choice = choose(int(offered.size()) + 1);
        composition.Parts[part].Palette = choice == 0 ? QString() : offered[std::size_t(choice - 1)].Name;
    }
    // Every ramp gets a choice, so whatever the composition chose for any of them gives way at
    // once, not ramp by ramp through all its choices (ChooseRampPalette).
    std::erase_if(composition.Ramps, [&](const auto& chosen) { return palettes.Ramps.Find(chosen.first) != nullptr; });
    QHash<QString, QString> chosenAs; // by case-folded name: a ramp whose name differs only in case
    for (const Ramp& ramp : palettes.Ramps) {
        const int choice = choose(int(ramp.Set.Palettes.size()) + 1);
        const QString folded = ramp.Name.toCaseFolded();
        // The later of two such ramps decides for both, even when it draws 0: if "Skin" got a
        // palette and "skin" then draws as drawn, the entry for "Skin" goes and none replaces it.
        // The composition thus never holds two choices drawn here for one folded name.
        if (const auto earlier = chosenAs.constFind(folded); earlier != chosenAs.constEnd())
            composition.Ramps.erase(earlier.value());
        chosenAs.remove(folded);
        if (choice > 0) {
            composition.Ramps[ramp.Name] = ramp.Set.Palettes[std::size_t(choice - 1)].Name;
            chosenAs.insert(folded, ramp.Name);
        }
    }
    return composition;
}

Composition ChoosePalette(Composition composition, Part part, const QString& palette)
{
    composition.Parts[part].Palette = palette;
    return composition;
}

// An empty palette removes the choice altogether, leaving the ramp as drawn with no entry in the
// map.
Composition ChooseRampPalette(Composition composition, const QString& ramp, const QString& palette)
{
    // A file may name the ramp "skin" where the library's folder is "Skin": one ramp, one choice.
    std::erase_if(composition.Ramps,
                  [&](const auto& chosen) { return chosen.first.compare(ramp, Qt::CaseInsensitive) == 0; });
    if (!palette.isEmpty())
        composition.Ramps[ramp] = palette;
    return composition;
}

// The first match in the map's order wins; no match gives an empty name, the same as no choice.
QString ChosenRampPalette(const Composition& composition, const QString& ramp)
{
    for (const auto& [name, palette] : composition.Ramps)
        if (name.compare(ramp, Qt::CaseInsensitive) == 0)
            return palette;
    return {};
}

// Answers for every ramp of the library in one pass over the choices. The result runs parallel to
// palettes.Ramps, with an empty name where nothing is chosen, and choices for ramps the library
// lacks have no place in it.
std::vector<QString> ChosenRampPalettes(const Composition& composition, const LibraryPalettes& palettes)
{
    std::vector<QString> chosen(palettes.Ramps.size());
    // A later choice under another letter case gives way to the first, as ChosenRampPalette finds it.
    std::vector<bool> found(chosen.size(), false);
    for (const auto& [name, palette] : composition.Ramps)
        for (int ramp : palettes.Ramps.IndexesOf(name))
            if (!found[std::size_t(ramp)]) {
                found[std::size_t(ramp)] = true;
                chosen[std::size_t(ramp)] = palette;
            }
    return chosen;
}

Composition StepPalette(Composition composition, Part part, int by, const PaletteSet& palettes)
{
    const std::vector<Palette>& offered = palettes.Palettes;
    if (offered.empty())
        return composition;
    // Place 0 is as drawn, place i the palette offered i-th.
    const Palette* current = palettes.Find(composition.Parts[part].Palette);
    // The pointer arithmetic needs Find to return an element of this same vector. A chosen name
    // the set does not hold counts as place 0, so a step forward from it picks the first palette.
    const long long place = current ? current - offered.data() + 1 : 0;
    const long long next = std::clamp<long long>(place + by, 0, static_cast<long long>(offered.size()));
    // Returning here keeps a name the set does not hold when a step back has nowhere to go;
    // choosing place 0 would clear it.
    if (next == place)
        return composition;
    return ChoosePalette(std::move(composition), part, next == 0 ? QString() : offered[std::size_t(next - 1)].Name);
}

// Gives -1 for a part missing from the order; MovePart and MovePartTo both test for it before
// using the row as an index.
int DrawOrderRow(const DrawOrder& order, Part part)
{
    const auto found = std::find(order.begin(), order.end(), part);
    return found == order.end() ? -1 : int(found - order.begin());
}

Composition MirrorPart(Composition composition, Part part)
{
    // A part with nothing picked has no picture to mirror, so its flag stays as it is and cannot
    // surprise a later pick.
    if (!composition.Parts[part].Variant.isEmpty())
        composition.Parts[part].Mirror = !composition.Parts[part].Mirror;
    return composition;
}

Composition ApplyPartCommand(Composition composition, Part part, PartCommand command, const Strip& strip,
                             const PaletteSet& palettes)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new command. A value outside the enumeration falls through to the return below and changes
    // nothing.
    switch (command) {
    case PartCommand::NudgeUp:
        return NudgePart(std::move(composition), part, Nudge::Up);
    case PartCommand::NudgeRight:
        return NudgePart(std::move(composition), part, Nudge::Right);
    case PartCommand::NudgeDown:
        return NudgePart(std::move(composition), part, Nudge::Down);
    case PartCommand::NudgeLeft:
        return NudgePart(std::move(composition), part, Nudge::Left);
    case PartCommand::PutBack:
        return PutBack(std::move(composition), part);
    case PartCommand::MoveBack:
        return MovePart(std::move(composition), part, Step::Back);
    case PartCommand::MoveForward:
        return MovePart(std::move(composition), part, Step::Forward);
    case PartCommand::PreviousVariant:
        return StepPick(std::move(composition), part, -1, strip);
    case PartCommand::NextVariant:
        return StepPick(std::move(composition), part, +1, strip);
    case PartCommand::PreviousPalette:
        return StepPalette(std::move(composition), part, -1, palettes);
    case PartCommand::NextPalette:
        return StepPalette(std::move(composition), part, +1, palettes);
    case PartCommand::MirrorPart:
        return MirrorPart(std::move(composition), part);
    }
    return composition;
}

} // namespace varnhold
