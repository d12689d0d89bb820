/*
 * Checks Wildcard from both sides: well-formed patterns are matched against whole names, and
 * malformed ones must report their fault and match nothing. Each test runs a table, building a new
 * Wildcard per row.
 */
#include "wildcards/Wildcard.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace varnhold {
namespace {

TEST(Wildcard, MatchesWholeNamesAsFileMasksDo)
{
    const std::vector<std::tuple<QString, QString, bool>> cases{
        {"*.bmp", "arm.bmp", true},
        {"*.bmp", "arm.BMP", true},
        {"*.bmp", "arm.bmp.png", false},
        {"*.BMP", "ARM.bmp", true},
        {"Head/*helmet*", "Head/03 iron helmet.bmp", true},
        {"Head/*helmet*", "head/03 iron HELMET.bmp", true},
        {"Head/*helmet*", "Torso/03 iron helmet.bmp", false},
        {"*/*red*", "Cloak/01 red cloak.bmp", true},
        {"*red*", "Cloak/01 red cloak.bmp", false},
        {"Head/?1*", "Head/01 bald.bmp", true},
        {"Head/?1*", "Head/1 bald.bmp", false},
        {"?", "/", false},
        {"[abc]rm", "Brm", true},
        {"[a-c]rm", "drm", false},
        {"[!a-c]rm", "drm", true},
        {"[^a-c]rm", "arm", false},
        {"[]]", "]", true},
        {"a[-]b", "a-b", true},
        {"a\\b", "a\\b", true},
        {"(x)+.$", "(x)+.$", true},
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"**a**", "bab", true},
        {"ärm*", "ÄRM.bmp", true},
        {"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", QString(3000, 'a'), false},
        {"*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", QString(3000, 'a') + 'b', true},
    };
    for (const auto& [pattern, name, matches] : cases) {
        const Wildcard wildcard(pattern);
        EXPECT_TRUE(wildcard.IsValid()) << pattern.toStdString();
        EXPECT_EQ(wildcard.Matches(name), matches) << pattern.toStdString() << " / " << name.left(40).toStdString();
    }
}

TEST(Wildcard, APatternThatCannotBeMatchedSaysWhyAndMatchesNothing)
{
    // A "]" straight after "[" is a member of the set, as in "[]]" above, so "[]" is still open.
    const std::vector<std::pair<QString, QString>> broken{
        {"Head/[", "its \"[\" is not closed by \"]\""},
        {"Head/[abc", "its \"[\" is not closed by \"]\""},
        {"Head/[]", "its \"[\" is not closed by \"]\""},
        {"Head/[z-a]", "its range \"z-a\" runs backwards"},
    };
    for (const auto& [pattern, fault] : broken) {
        const Wildcard wildcard(pattern);
        EXPECT_EQ(wildcard.Fault(), fault) << pattern.toStdString();
        // Using the pattern's own text as the name catches a fallback to plain comparison.
        EXPECT_FALSE(wildcard.Matches(pattern)) << pattern.toStdString();
        EXPECT_FALSE(wildcard.Matches(u"Head/z")) << pattern.toStdString();
    }
}

} // namespace
} // namespace varnhold
