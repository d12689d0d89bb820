#pragma once

#include "compose/Composition.h"
#include "libraryfile/RandomRules.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace varnhold {

struct LibraryPalettes;
struct Strip;
using PartStrips = PerPart<Strip>;

// The rules as the library can meet them. A rule no character can meet is one problem naming path
// and is left out: a "together" group with a part none of whose variants is named like one of the
// leading part's; weights that leave a part that must be drawn no variant to draw (those weights
// of 0 are left out). A weight pattern that matches no variant is told, for it is most likely
// mistyped.
RandomRules RulesTheLibraryCanMeet(const RandomRules& rules, const PartStrips& strips, const QString& path,
                                   std::vector<StartupProblem>& problems);

// Random characters drawn by a library's rules, prepared once for the strips they draw from, so
// that a cast of thousands matches the weight patterns once. Holds on to strips and palettes.
class RandomDraw {
public:
    RandomDraw(const RandomRules& rules, const PartStrips& strips, const LibraryPalettes& palettes);

    const PartStrips& Strips() const { return strips_; }
    const LibraryPalettes& Palettes() const { return palettes_; }

    // Whether drawing is any different from RandomCharacter's: a rule holds, or start keeps a part.
    bool ChangesAnything(const Composition& start) const;

    // A random character made from start. A part start keeps stays as it is: pick, offset and
    // palette. Without rules, the rest is what RandomCharacter draws, asking random the same
    // numbers. With rules:
    // - of each "apart" group one part with variants is chosen at random to be drawn (a kept part
    //   that is drawn is that one), and the others are left empty;
    // - each other part is left empty at its "empty" chance (an optional part without one as
    //   likely as any one variant), and otherwise picks a variant by the weights;
    // - the rest of each "together" group follow its first kept part, or else its first part: each
    //   picks its first variant whose name matches the leader's (NamesMatch), preferring an equal
    //   one, and the leader's palette where both parts offer it; with no such variant, or the
    //   leader empty, it is left empty;
    // - palettes and ramps are drawn as RandomCharacter draws them.
    // Offsets and the drawing order stay. random gives numbers from 0 to its argument - 1.
    Composition Draw(const Composition& start, const std::function<int(int count)>& random) const;

private:
    std::optional<Part> LeaderOf(const std::vector<Part>& group, const Composition& start) const;
    // The cell of follower whose variant matches the leader's pick; 0 when none does.
    int MatchingCell(Part follower, Part leader, const Composition& character) const;
    int DrawCell(Part part, const std::function<int(int count)>& random) const;

    const PartStrips& strips_;
    const LibraryPalettes& palettes_;
    RandomRules rules_;
    bool hasRules_ = false;
    // Each part's variants' weights, in the order of its strip's file cells.
    PerPart<std::vector<double>> weights_;
    PerPart<double> totalWeight_;
    // Each part's variants' matching names, in the same order; only for parts in a "together" group.
    PerPart<std::vector<QString>> matchingNames_;
    // The first cell of each matching name, for the equal name looked up on every draw.
    PerPart<QHash<QString, int>> cellNamed_;
};

} // namespace varnhold
