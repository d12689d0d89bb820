#pragma once

#include "catalogue/Part.h"
#include "library/StartupProblem.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QJsonValue;

namespace varnhold {

// How a random character is drawn in a library whose library.json says so (its "random" object).
// Every rule is optional; a library without any draws as it always has.
struct RandomRules {
    // Parts whose variants are picked to match by name (NamesMatch); the first part named leads.
    std::vector<std::vector<Part>> Together;
    // Parts of which at most one is drawn.
    std::vector<std::vector<Part>> Apart;
    // The chance, from 0 to 1, that the part is left empty.
    PerPart<std::optional<double>> Empty;
    // Relative weights of variants by a wildcard pattern over "Part/file" (1 when none matches).
    std::vector<std::pair<QString, double>> Weights;

    bool IsEmpty() const;
    friend bool operator==(const RandomRules&, const RandomRules&) = default;
};

// The part of a variant's file name that matching goes by: the name without its extension, in
// lower case, as words, with every word that names a part ("arm", "left", "cloak", "front", …)
// set aside: "03 Chainmail left.bmp" gives "03 chainmail".
QString MatchingName(const QString& fileName);
// Whether two matching names match: equal, or the words of one are the first words of the other
// ("01 red" and "01 red flap"). An empty name matches only an empty one.
bool NamesMatch(const QString& one, const QString& other);

// Reads the "random" object of a library file. A rule that is broken (a part the catalogue lacks,
// a weight below 0, a chance outside 0 to 1, a group of one part, a part in two groups) is one
// problem naming path and the rule, and is left out: the other rules still hold.
RandomRules DecodeRandomRules(const QJsonValue& random, const QString& path, std::vector<StartupProblem>& problems);

} // namespace varnhold
