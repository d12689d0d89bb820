#include "wildcards/Wildcard.h"

#include <QChar>
#include <QCoreApplication>
#include <QList>

#include <array>

namespace varnhold {
namespace {

char32_t Folded(char32_t character)
{
    return QChar::toCaseFolded(character);
}

// A character and those letter case makes equal to it, for the ranges of a set.
std::array<char32_t, 4> Cases(char32_t character)
{
    return {character, QChar::toLower(character), QChar::toUpper(character), QChar::toTitleCase(character)};
}

} // namespace

Wildcard::Wildcard(QStringView pattern)
{
    const QList<uint> characters = pattern.toUcs4();
    qsizetype at = 0;
    const qsizetype end = characters.size();
    while (at < end) {
        const char32_t character = characters[at];
        if (character == U'*') {
            // Stars side by side match what one does.
            if (steps_.empty() || steps_.back().Is != Kind::AnyRun)
                steps_.push_back({Kind::AnyRun});
            ++at;
        } else if (character == U'?') {
            steps_.push_back({Kind::AnyOne});
            ++at;
        } else if (character == U'[') {
            ++at;
            Step set{Kind::Set};
            if (at < end && (characters[at] == U'!' || characters[at] == U'^')) {
                set.Outside = true;
                ++at;
            }
            // A "]" first in the set is one of its characters, not its end.
            bool first = true;
            while (at < end && (first || characters[at] != U']')) {
                first = false;
                const char32_t low = characters[at];
                if (at + 2 < end && characters[at + 1] == U'-' && characters[at + 2] != U']') {
                    const char32_t high = characters[at + 2];
                    if (high < low) {
                        fault_
                            = QCoreApplication::translate("varnhold::Wildcards", "its range \"%1-%2\" runs backwards")
                                  .arg(QString::fromUcs4(&low, 1), QString::fromUcs4(&high, 1));
                        steps_.clear();
                        return;
                    }
                    set.Ranges.emplace_back(low, high);
                    at += 3;
                } else {
                    set.Ranges.emplace_back(low, low);
                    ++at;
                }
            }
            if (at >= end) {
                fault_ = QCoreApplication::translate("varnhold::Wildcards", "its \"[\" is not closed by \"]\"");
                steps_.clear();
                return;
            }
            ++at;
            steps_.push_back(std::move(set));
        } else {
            steps_.push_back({Kind::One, Folded(character)});
            ++at;
        }
    }
}

bool Wildcard::StepTakes(const Step& step, char32_t character) const
{
    switch (step.Is) {
    case Kind::One:
        return Folded(character) == step.Character;
    case Kind::AnyOne:
    case Kind::AnyRun:
        return character != U'/';
    case Kind::Set: {
        bool inside = false;
        for (char32_t each : Cases(character))
            for (const auto& [low, high] : step.Ranges)
                inside = inside || (each >= low && each <= high);
        return inside != step.Outside;
    }
    }
    return false;
}

bool Wildcard::Matches(QStringView name) const
{
    if (!IsValid())
        return false;
    const std::size_t count = steps_.size();
    // at[i]: the pattern could have matched all before step i. A run may match nothing, so
    // standing before one is standing after it too.
    std::vector<char> at(count + 1, 0);
    std::vector<char> next(count + 1, 0);
    const auto passRuns = [&](std::vector<char>& places) {
        for (std::size_t step = 0; step < count; ++step)
            if (places[step] && steps_[step].Is == Kind::AnyRun)
                places[step + 1] = 1;
    };
    at[0] = 1;
    passRuns(at);
    for (const uint character : name.toUcs4()) {
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (std::size_t step = 0; step < count; ++step) {
            if (!at[step] || !StepTakes(steps_[step], character))
                continue;
            // A run takes the character and stays; any other step takes it and is passed.
            next[steps_[step].Is == Kind::AnyRun ? step : step + 1] = 1;
            any = true;
        }
        if (!any)
            return false;
        passRuns(next);
        at.swap(next);
    }
    return at[count] != 0;
}

} // namespace varnhold
