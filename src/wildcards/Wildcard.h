#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace varnhold {

// A wildcard pattern as people write them for file names, letter case ignored: "*" any run of
// characters but "/", "?" any one character but "/", "[abc]", "[a-z]" and "[!a-z]" (or "[^a-z]")
// one character of a set or outside it; everything else, "\" included, stands for itself. The
// pattern must match the whole name.
//
// Matching takes time linear in the name whatever the pattern: every place the pattern could be
// at is carried along at once, one character at a time, so that "*a*a*a*a" against a long name
// never tries the ways of splitting it one after another.
class Wildcard {
public:
    explicit Wildcard(QStringView pattern);

    // Why the pattern cannot be matched ("[" that is not closed, a range from "z" down to "a"),
    // empty when it can be; a pattern that cannot be matches no name.
    const QString& Fault() const { return fault_; }
    bool IsValid() const { return fault_.isEmpty(); }
    bool Matches(QStringView name) const;

private:
    enum class Kind { One, AnyOne, AnyRun, Set };
    struct Step {
        Kind Is = Kind::One;
        char32_t Character = 0;
        bool Outside = false;
        std::vector<std::pair<char32_t, char32_t>> Ranges;
    };

    bool StepTakes(const Step& step, char32_t character) const;

    std::vector<Step> steps_;
    QString fault_;
};

} // namespace varnhold
