#include "compose/RandomDraw.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "palettes/Palettes.h"
#include "strips/Strip.h"
#include "wildcards/Wildcard.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace varnhold {
namespace {

QString PathInLibrary(Part part, const QString& file)
{
    return PartName(part) + QLatin1Char('/') + file;
}

// Each variant's weight: the product of the weights of every pattern that matches it, 1 for none.
std::vector<double> WeightsOf(Part part, const Strip& strip, const std::vector<std::pair<QString, double>>& weights,
                              const std::vector<Wildcard>& patterns)
{
    std::vector<double> each;
    each.reserve(strip.FileCells().size());
    for (int cell : strip.FileCells()) {
        const QString path = PathInLibrary(part, strip.FileOfCell(cell));
        double weight = 1;
        for (std::size_t index = 0; index < weights.size(); ++index)
            if (patterns[index].Matches(path))
                weight *= weights[index].second;
        each.push_back(weight);
    }
    return each;
}

QStringList MatchingNames(const Strip& strip)
{
    QStringList names;
    for (int cell : strip.FileCells())
        names << MatchingName(strip.FileOfCell(cell));
    return names;
}

bool AnyNamesMatch(const QStringList& leading, const QStringList& following)
{
    // Equal names first, in one pass: libraries that match mostly match exactly.
    const QSet<QString> equal(following.begin(), following.end());
    if (std::any_of(leading.begin(), leading.end(), [&](const QString& name) { return equal.contains(name); }))
        return true;
    // Compares every pair, which is slow for large folders, and is therefore reached only when no
    // name is equal.
    return std::any_of(leading.begin(), leading.end(), [&](const QString& name) {
        return std::any_of(following.begin(), following.end(),
                           [&](const QString& other) { return NamesMatch(name, other); });
    });
}

bool HasVariants(const Strip& strip)
{
    return strip.CellWidth > 0 && !strip.FileCells().empty();
}

QString ShownGroup(const std::vector<Part>& group)
{
    QStringList names;
    for (Part part : group)
        names << QLatin1Char('"') + PartName(part) + QLatin1Char('"');
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A fraction from 0 up to 1, in steps fine enough for any chance written with a few digits.
double Fraction(const std::function<int(int count)>& random)
{
    // The clamp holds even if random answers outside its range, and the result stays below 1. A
    // test of Fraction against a chance of 1 thus succeeds every time, and against 0 not once.
    constexpr int Steps = 1 << 30;
    return double(std::clamp(random(Steps), 0, Steps - 1)) / Steps;
}

// An index into weights at random, each as likely as its weight; total is their sum, above 0.
std::size_t WeightedIndex(const std::vector<double>& weights, double total, const std::function<int(int count)>& random)
{
    // Walks the weights like lengths laid end to end. For weights 1, 0, 3 and a fraction of 0.5,
    // left starts at 2, passes the first and becomes 1, skips the zero, and falls within the 3:
    // index 2.
    double left = Fraction(random) * total;
    std::size_t last = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] <= 0)
            continue;
        if (left < weights[index])
            return index;
        left -= weights[index];
        last = index;
    }
    // Rounding can leave a sliver past the end: it belongs to the last variant that can be drawn.
    return last;
}

} // namespace

namespace {

// How a rule that cannot be met is told: the rule, what is wrong, and what then becomes of it.
using RuleTeller = std::function<void(const QString& rule, const QString& fault, const QString& outcome)>;

QString LeftOut()
{
    return QCoreApplication::translate("varnhold::Compose", "Random draws as if it were not there");
}

// The "together" groups whose parts are named alike somewhere: a follower no variant of which is
// named like one of its leader's can never follow it.
std::vector<std::vector<Part>> GroupsTheLibraryCanMeet(const RandomRules& rules, const PartStrips& strips,
                                                       const RuleTeller& tell)
{
    std::vector<std::vector<Part>> met;
    for (const std::vector<Part>& group : rules.Together) {
        const Part leader = group.front();
        std::optional<Part> unmatched;
        for (Part follower : group) {
            if (follower == leader || !HasVariants(strips[leader]) || !HasVariants(strips[follower]))
                continue;
            if (!AnyNamesMatch(MatchingNames(strips[leader]), MatchingNames(strips[follower])) && !unmatched)
                unmatched = follower;
        }
        if (unmatched)
            tell(QStringLiteral("\"together\" %1").arg(ShownGroup(group)),
                 QCoreApplication::translate("varnhold::Compose",
                                             "cannot be met: no variant of \"%1\" is named like one of \"%2\"")
                     .arg(PartName(*unmatched), PartName(leader)),
                 LeftOut());
        else
            met.push_back(group);
    }
    return met;
}

// What the weights' patterns make of the library's variants: which pattern matches any variant,
// and which must be dropped, for with it a part that has variants and is not always left empty
// would have none to draw.
struct WeightMatches {
    std::vector<bool> MatchesAny;
    std::vector<bool> Dropped;
};

// Whether any variant of part can be drawn; marks every pattern that matches one of them.
bool AnyVariantDrawable(const RandomRules& rules, const std::vector<Wildcard>& patterns, Part part,
                        const Strip& strip, WeightMatches& matches)
{
    bool anyDrawable = false;
    for (int cell : strip.FileCells()) {
        const QString file = PathInLibrary(part, strip.FileOfCell(cell));
        bool drawable = true;
        for (std::size_t index = 0; index < patterns.size(); ++index)
            if (patterns[index].Matches(file)) {
                matches.MatchesAny[index] = true;
                drawable = drawable && rules.Weights[index].second > 0;
            }
        anyDrawable = anyDrawable || drawable;
    }
    return anyDrawable;
}

// Drops each weight of 0 that leaves part, none of whose variants can be drawn, with nothing.
void DropWeightsThatEmpty(const RandomRules& rules, const std::vector<Wildcard>& patterns, Part part,
                          const Strip& strip, WeightMatches& matches, const RuleTeller& tell)
{
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (matches.Dropped[index] || rules.Weights[index].second > 0)
            continue;
        const bool hitsPart = std::any_of(strip.FileCells().begin(), strip.FileCells().end(), [&](int cell) {
            return patterns[index].Matches(PathInLibrary(part, strip.FileOfCell(cell)));
        });
        if (!hitsPart)
            continue;
        matches.Dropped[index] = true;
        tell(QCoreApplication::translate("varnhold::Compose", "\"weights\" of \"%1\"").arg(rules.Weights[index].first),
             QCoreApplication::translate("varnhold::Compose", "cannot be met: it leaves \"%1\" no variant to draw")
                 .arg(PartName(part)),
             LeftOut());
    }
}

std::vector<std::pair<QString, double>> WeightsTheLibraryCanMeet(const RandomRules& rules, const PartStrips& strips,
                                                                 const RuleTeller& tell)
{
    std::vector<Wildcard> patterns;
    for (const auto& [pattern, weight] : rules.Weights)
        patterns.emplace_back(pattern);
    WeightMatches matches{std::vector<bool>(rules.Weights.size(), false), std::vector<bool>(rules.Weights.size(), false)};
    for (Part part : AllParts) {
        const Strip& strip = strips[part];
        if (!HasVariants(strip))
            continue;
        // A part that is always left empty needs no variant to draw.
        if (AnyVariantDrawable(rules, patterns, part, strip, matches) || rules.Empty[part] == 1.0)
            continue;
        DropWeightsThatEmpty(rules, patterns, part, strip, matches, tell);
    }
    std::vector<std::pair<QString, double>> met;
    for (std::size_t index = 0; index < rules.Weights.size(); ++index) {
        if (matches.Dropped[index])
            continue;
        if (!matches.MatchesAny[index])
            tell(QCoreApplication::translate("varnhold::Compose", "\"weights\" of \"%1\"")
                     .arg(rules.Weights[index].first),
                 QCoreApplication::translate("varnhold::Compose", "matches no variant of the library"),
                 QCoreApplication::translate("varnhold::Compose", "it changes nothing"));
        met.push_back(rules.Weights[index]);
    }
    return met;
}

} // namespace

RandomRules RulesTheLibraryCanMeet(const RandomRules& rules, const PartStrips& strips, const QString& path,
                                   std::vector<StartupProblem>& problems)
{
    const RuleTeller tell = [&](const QString& rule, const QString& fault, const QString& outcome) {
        problems.push_back({std::nullopt, path,
                            QCoreApplication::translate("varnhold::Compose", "%1: the random rule %2 %3; %4")
                                .arg(QFileInfo(path).fileName(), rule, fault, outcome)});
    };
    RandomRules met = rules;
    met.Together = GroupsTheLibraryCanMeet(rules, strips, tell);
    met.Weights = WeightsTheLibraryCanMeet(rules, strips, tell);
    return met;
}

RandomDraw::RandomDraw(const RandomRules& rules, const PartStrips& strips, const LibraryPalettes& palettes)
    : strips_(strips), palettes_(palettes), rules_(rules), hasRules_(!rules.IsEmpty())
{
    std::vector<Wildcard> patterns;
    for (const auto& [pattern, weight] : rules_.Weights)
        patterns.emplace_back(pattern);
    for (Part part : AllParts) {
        weights_[part] = WeightsOf(part, strips[part], rules_.Weights, patterns);
        double total = 0;
        for (double weight : weights_[part])
            total += weight;
        // Weights the library cannot meet are left out before; should any still leave nothing
        // to draw, the variants are drawn as if unweighted rather than never.
        if (total <= 0 || !std::isfinite(total)) {
            std::fill(weights_[part].begin(), weights_[part].end(), 1.0);
            total = double(weights_[part].size());
        }
        totalWeight_[part] = total;
    }
    for (const std::vector<Part>& group : rules_.Together)
        for (Part part : group)
            for (int cell : strips[part].FileCells()) {
                matchingNames_[part].push_back(MatchingName(strips[part].FileOfCell(cell)));
                // The first of equal names wins, as in the folder's order.
                if (!cellNamed_[part].contains(matchingNames_[part].back()))
                    cellNamed_[part].insert(matchingNames_[part].back(), cell);
            }
}

// Without rules and without a kept part, Draw gives just what RandomCharacter gives.
bool RandomDraw::ChangesAnything(const Composition& start) const
{
    return hasRules_
        || std::any_of(AllParts.begin(), AllParts.end(), [&](Part part) { return start.Parts[part].Keep; });
}

// A kept part leads because its pick is fixed and the others can only adapt to it; with several
// kept, the first in the group does. For a group that is not empty the result holds a part, which
// Draw relies on when it dereferences it.
std::optional<Part> RandomDraw::LeaderOf(const std::vector<Part>& group, const Composition& start) const
{
    for (Part part : group)
        if (start.Parts[part].Keep)
            return part;
    return group.front();
}

// Reads the leader's pick from character, so the leader must have been picked already. Returns 0,
// leaving the follower empty, when the leader is empty or no name matches.
int RandomDraw::MatchingCell(Part follower, Part leader, const Composition& character) const
{
    const Strip& leading = strips_[leader];
    const int leaderCell = PickedCell(character, leader, leading);
    if (leaderCell == 0)
        return 0;
    const std::vector<int>& leaderCells = leading.FileCells();
    // The binary search needs FileCells in ascending order. If the leader's cell is not among
    // them, its name is worked out on the spot.
    const auto at = std::lower_bound(leaderCells.begin(), leaderCells.end(), leaderCell);
    const QString name = at != leaderCells.end() && *at == leaderCell
        ? matchingNames_[leader][std::size_t(at - leaderCells.begin())]
        : MatchingName(leading.FileOfCell(leaderCell));
    if (const auto equal = cellNamed_[follower].constFind(name); equal != cellNamed_[follower].constEnd())
        return equal.value();
    // With no equal name, the first looser match in the folder's order is taken, so the same
    // leader gives the same follower each time.
    const std::vector<QString>& names = matchingNames_[follower];
    const std::vector<int>& cells = strips_[follower].FileCells();
    for (std::size_t index = 0; index < names.size(); ++index)
        if (NamesMatch(name, names[index]))
            return cells[index];
    return 0;
}

// Needs a part that has variants, since the weighted pick indexes into cells. An explicit chance
// of being empty comes first and applies even to a part that is not optional.
int RandomDraw::DrawCell(Part part, const std::function<int(int count)>& random) const
{
    const std::vector<int>& cells = strips_[part].FileCells();
    const std::vector<double>& weights = weights_[part];
    if (const std::optional<double> empty = rules_.Empty[part]) {
        if (Fraction(random) < *empty)
            return 0;
        return cells[WeightedIndex(weights, totalWeight_[part], random)];
    }
    if (!IsOptional(part))
        return cells[WeightedIndex(weights, totalWeight_[part], random)];
    // Left empty as likely as a variant of weight 1, as without rules.
    if (Fraction(random) * (totalWeight_[part] + 1) < 1)
        return 0;
    // Three variants of weight 1 make four shares with the empty one, so the part stays empty one
    // time in four; at weight 2 each, it is one in seven.
    return cells[WeightedIndex(weights, totalWeight_[part], random)];
}

namespace {

// The parts the "apart" groups leave empty: all of each group but the one drawn.
PerPart<bool> BarredByApart(const RandomRules& rules, const PartStrips& strips, const Composition& start,
                            const std::function<int(int count)>& random)
{
    PerPart<bool> barred;
    for (const std::vector<Part>& group : rules.Apart) {
        std::vector<Part> drawnKept;
        std::vector<Part> candidates;
        for (Part part : group) {
            if (start.Parts[part].Keep && !start.Parts[part].Variant.isEmpty())
                drawnKept.push_back(part);
            else if (!start.Parts[part].Keep && HasVariants(strips[part]))
                candidates.push_back(part);
        }
        // A kept part that is drawn is the group's one; else one of the others, by chance.
        int chosen = -1;
        if (drawnKept.empty() && !candidates.empty())
            chosen = int(candidates[std::size_t(std::clamp(random(int(candidates.size())), 0, int(candidates.size()) - 1))]);
        for (Part part : group)
            if (!start.Parts[part].Keep && int(part) != chosen)
                barred[part] = true;
    }
    return barred;
}

// Each follower not kept wears its leader's palette where it offers one of that name.
void FollowLeadersPalettes(Composition& character, const Composition& start,
                           const PerPart<std::optional<Part>>& leaderOf, const LibraryPalettes& palettes)
{
    for (Part part : AllParts) {
        if (start.Parts[part].Keep || !leaderOf[part])
            continue;
        const Part leader = *leaderOf[part];
        const PaletteSet& leading = palettes.Parts[leader];
        const PaletteSet& following = palettes.Parts[part];
        if (leading.Palettes.empty() || following.Palettes.empty())
            continue;
        const QString& palette = character.Parts[leader].Palette;
        if (palette.isEmpty() || following.Find(palette))
            character.Parts[part].Palette = palette.isEmpty() ? QString() : following.Find(palette)->Name;
    }
}

} // namespace

Composition RandomDraw::Draw(const Composition& start, const std::function<int(int count)>& random) const
{
    const auto keepKept = [&](Composition drawn) {
        for (Part part : AllParts)
            if (start.Parts[part].Keep)
                drawn.Parts[part] = start.Parts[part];
        return drawn;
    };
    if (!hasRules_)
        return keepKept(RandomCharacter(start, strips_, palettes_, random));

    Composition character = start;
    const PerPart<bool> barred = BarredByApart(rules_, strips_, start, random);

    PerPart<std::optional<Part>> leaderOf;
    for (const std::vector<Part>& group : rules_.Together) {
        const Part leader = *LeaderOf(group, start);
        for (Part part : group)
            if (part != leader)
                leaderOf[part] = leader;
    }

    for (Part part : AllParts) {
        if (start.Parts[part].Keep || leaderOf[part] || !HasVariants(strips_[part]))
            continue;
        const int cell = barred[part] ? 0 : DrawCell(part, random);
        character = PickCell(std::move(character), part, cell, strips_[part]);
    }
    for (Part part : AllParts) {
        if (start.Parts[part].Keep || !leaderOf[part] || !HasVariants(strips_[part]))
            continue;
        const int cell = barred[part] ? 0 : MatchingCell(part, *leaderOf[part], character);
        character = PickCell(std::move(character), part, cell, strips_[part]);
    }

    // Palettes and ramps as without rules: with no strips, RandomCharacter draws only those.
    static const PartStrips noStrips;
    character = RandomCharacter(std::move(character), noStrips, palettes_, random);
    FollowLeadersPalettes(character, start, leaderOf, palettes_);
    return keepKept(std::move(character));
}

} // namespace varnhold
