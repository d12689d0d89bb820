#include "library/ListFiles.h"

#include "platform/core/FolderEntries.h"
#include "wildcards/Wildcard.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <string>

namespace varnhold {
namespace {

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Compares two runs of ASCII digits by value without converting them, so any length is fine.
int CompareDigitRuns(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.mid(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // By hand rather than through QStringView::compare: sorting a folder of thousands of numbered
    // names compares digit runs tens of thousands of times.
    for (qsizetype k = 0; k < a.size(); ++k)
        if (a[k] != b[k])
            return a[k].unicode() < b[k].unicode() ? -1 : 1;
    return 0;
}

// The code point at name[at] and how many UTF-16 units it takes; a lone surrogate stands for
// itself, so every name reads as one fixed sequence.
char32_t CodePointAt(QStringView name, qsizetype at, qsizetype& units)
{
    const QChar c = name[at];
    if (c.isHighSurrogate() && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, name[at + 1]);
    }
    units = 1;
    return c.unicode();
}

// A name reads as a sequence of numbers (runs of ASCII digits, compared by value) and single
// characters (compared by code point after case folding). Numbers sort where their digits stand
// among the characters, between '/' and ':'; as no folded character is an ASCII digit, that
// place is the same whichever digits a number holds, which keeps this an order. Other scripts'
// digits are characters: "５" is not five, or "10" < "a" < "５" < "10" would go round in a circle.
int NaturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const bool numberA = IsAsciiDigit(a[i]);
        const bool numberB = IsAsciiDigit(b[j]);
        if (numberA && numberB) {
            const qsizetype startI = i;
            const qsizetype startJ = j;
            while (i < a.size() && IsAsciiDigit(a[i]))
                ++i;
            while (j < b.size() && IsAsciiDigit(b[j]))
                ++j;
            if (const int order = CompareDigitRuns(a.mid(startI, i - startI), b.mid(startJ, j - startJ)))
                return order;
            continue;
        }
        qsizetype unitsA = 0;
        qsizetype unitsB = 0;
        if (numberA || numberB) {
            const char32_t other = QChar::toCaseFolded(numberA ? CodePointAt(b, j, unitsB) : CodePointAt(a, i, unitsA));
            const int numberFirst = other > U'9' ? -1 : 1;
            return numberA ? numberFirst : -numberFirst;
        }
        // Characters that are equal as stored need no look-up in the case tables: names that
        // share a long prefix are common in a folder of numbered variants.
        const char32_t codeA = CodePointAt(a, i, unitsA);
        const char32_t codeB = CodePointAt(b, j, unitsB);
        if (codeA != codeB) {
            const char32_t foldedA = QChar::toCaseFolded(codeA);
            const char32_t foldedB = QChar::toCaseFolded(codeB);
            if (foldedA != foldedB)
                return foldedA < foldedB ? -1 : 1;
        }
        i += unitsA;
        j += unitsB;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

// The name as one sequence whose plain order is NaturalCompare's: each character its code point
// case folded; each run of ASCII digits the mark '0', where a number sorts among the characters
// (no folded character is an ASCII digit), then how many digits it has without its leading
// zeros, then those digits. Two numbers compare by length first, then digit by digit, as
// CompareDigitRuns does, and a number's length says where the next token begins.
std::u32string NaturalKey(QStringView name)
{
    std::u32string key;
    key.reserve(std::size_t(name.size()) + 2);
    for (qsizetype i = 0; i < name.size();) {
        if (IsAsciiDigit(name[i])) {
            const qsizetype start = i;
            while (i < name.size() && IsAsciiDigit(name[i]))
                ++i;
            qsizetype first = start;
            while (first < i - 1 && name[first] == QLatin1Char('0'))
                ++first;
            key.push_back(U'0');
            key.push_back(char32_t(i - first));
            for (qsizetype k = first; k < i; ++k)
                key.push_back(name[k].unicode());
            continue;
        }
        qsizetype units = 0;
        key.push_back(QChar::toCaseFolded(CodePointAt(name, i, units)));
        i += units;
    }
    return key;
}

} // namespace

std::vector<std::size_t> NaturalOrderOf(const std::vector<QStringView>& names)
{
    std::vector<std::u32string> keys;
    keys.reserve(names.size());
    for (QStringView name : names)
        keys.push_back(NaturalKey(name));
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int byKey = keys[a].compare(keys[b]))
            return byKey < 0;
        // As NaturalLess: names equal but for case or leading zeros, by UTF-16 units.
        return names[a] < names[b];
    });
    return order;
}

bool NaturalLess(const QString& a, const QString& b)
{
    if (const int order = NaturalCompare(a, b))
        return order < 0;
    // "Arm.bmp" and "arm.bmp", "7" and "07": still one fixed order, by UTF-16 units, which is a
    // total order on its own.
    return a < b;
}

std::vector<ListedEntry> ListEntries(const QString& mask)
{
    // Straight from the system's listing, matched as QDir matches its name filters: QDir, and
    // even its iterator, make a file information object for every entry, which for eleven folders
    // of a thousand variants cost as much as decoding them all.
    const QFileInfo maskInfo(mask);
    // Several patterns, separated by spaces, as QDir takes them.
    std::vector<Wildcard> patterns;
    for (const QString& wildcard : maskInfo.fileName().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        patterns.emplace_back(wildcard);
    std::vector<ListedEntry> entries;
    for (FolderEntry& entry : ReadFolderEntries(maskInfo.path()))
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const Wildcard& pattern) { return pattern.Matches(entry.Name); }))
            entries.push_back({std::move(entry.Name), entry.IsFile});
    std::vector<QStringView> names;
    names.reserve(entries.size());
    for (const ListedEntry& entry : entries)
        names.push_back(entry.Name);
    std::vector<ListedEntry> sorted;
    sorted.reserve(entries.size());
    for (std::size_t index : NaturalOrderOf(names))
        sorted.push_back(std::move(entries[index]));
    return sorted;
}

} // namespace varnhold
