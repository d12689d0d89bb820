/*
 * Turns the "random" value of a library's JSON file into the rules for random draws, and supplies
 * the name comparison used for matching files. Decoding goes key by key, each key's reader
 * returning whatever it could accept; a faulty rule is dropped by itself and described in the
 * caller's problem list, so one mistake doesn't cost the other rules. The "together" groups have
 * to be read before the "apart" ones, which are checked against them. Separately, file names are
 * first reduced to their distinguishing words, and two such reduced names are then compared word
 * by word from the start.
 */
#include "libraryfile/RandomRules.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "wildcards/Wildcard.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace varnhold {
namespace {

// The words of every part's name, set aside from file names before they are matched.
const QSet<QString>& PartWords()
{
    // Built once, on the first call, and shared from then on. The words are case folded just as
    // MatchingName folds a file name, since the set is searched by exact text.
    static const QSet<QString> words = [] {
        QSet<QString> all;
        for (Part part : AllParts)
            for (const QString& word : PartName(part).toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                all.insert(word);
        return all;
    }();
    return words;
}

// Collects the problems of one "random" object: each names the file and the rule, and says that
// the rule is left out.
class RuleProblems {
public:
    // Keeps a reference to the caller's list, which must outlive this object; the path is copied.
    RuleProblems(const QString& path, std::vector<StartupProblem>& problems) : path_(path), problems_(problems) {}

    // rule is the rule as shown to the user and fault the rest of the sentence about it, such as
    // "needs two parts or more". All three texts go in through one arg call, so a "%1" that the
    // file itself contains is not taken for a placeholder.
    void Add(const QString& rule, const QString& fault)
    {
        problems_.push_back(
            {std::nullopt, path_,
             QCoreApplication::translate("varnhold::LibraryFile",
                                         "%1: the random rule %2 %3; Random draws as if it were not there")
                 .arg(QFileInfo(path_).fileName(), rule, fault)});
    }

private:
    QString path_;
    std::vector<StartupProblem>& problems_;
};

// The value as JSON text for a message. A string is put between quotes as it stands, without
// escapes.
QString Shown(const QJsonValue& value)
{
    if (value.isString())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    // A JSON document holds only an array or an object at its top, so a number, true, false or
    // null is wrapped in an array and the brackets are cut off again: 0.5 becomes [0.5], then 0.5.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// A group of two or more different parts named by a list, or nothing and a problem.
std::optional<std::vector<Part>> Group(const QJsonValue& value, const QString& rule, RuleProblems& problems)
{
    // The whole rule as written, so that the user can find it among several groups: "together"
    // ["Head"], for example.
    const QString named = QStringLiteral("\"%1\" %2").arg(rule, Shown(value));
    if (!value.isArray()) {
        problems.Add(named, QCoreApplication::translate("varnhold::LibraryFile", "is not a list of part names"));
        return std::nullopt;
    }
    std::vector<Part> parts;
    for (const QJsonValue& each : value.toArray()) {
        // An entry that is not a string is treated like an unknown name, so both give the same
        // message.
        const std::optional<Part> part = each.isString() ? PartNamed(each.toString()) : std::nullopt;
        if (!part) {
            problems.Add(
                named,
                QCoreApplication::translate("varnhold::LibraryFile", "names %1, which is not a part").arg(Shown(each)));
            return std::nullopt;
        }
        // Tested before the size, so a list naming one part twice is reported for the repeat, not
        // for being too short. The first fault ends the group, which therefore adds one problem at
        // most.
        if (std::find(parts.begin(), parts.end(), *part) != parts.end()) {
            problems.Add(
                named, QCoreApplication::translate("varnhold::LibraryFile", "names \"%1\" twice").arg(PartName(*part)));
            return std::nullopt;
        }
        parts.push_back(*part);
    }
    if (parts.size() < 2) {
        problems.Add(named, QCoreApplication::translate("varnhold::LibraryFile", "needs two parts or more"));
        return std::nullopt;
    }
    return parts;
}

// Reads the groups under one key, "together" or "apart", leaving out the faulty ones. The parts
// already taken are tracked per call, so a part may stand in one group of each kind.
std::vector<std::vector<Part>> Groups(const QJsonObject& random, const QString& rule, RuleProblems& problems)
{
    std::vector<std::vector<Part>> groups;
    const QJsonValue value = random.value(rule);
    // A missing key is no fault. A null is not undefined: it goes on to the next test and is
    // reported.
    if (value.isUndefined())
        return groups;
    if (!value.isArray()) {
        problems.Add(QStringLiteral("\"%1\"").arg(rule),
                     QCoreApplication::translate("varnhold::LibraryFile", "is not a list of groups of parts"));
        return groups;
    }
    // A part follows one group only: in two, it could be asked to match two names at once.
    QSet<int> grouped;
    for (const QJsonValue& each : value.toArray()) {
        std::optional<std::vector<Part>> group = Group(each, rule, problems);
        if (!group)
            continue;
        const auto taken = std::find_if(group->begin(), group->end(), [&](Part part) { return grouped.contains(int(part)); });
        if (taken != group->end()) {
            problems.Add(QStringLiteral("\"%1\" %2").arg(rule, Shown(each)),
                         QCoreApplication::translate("varnhold::LibraryFile",
                                                     "names \"%1\", which an earlier group of \"%2\" names")
                             .arg(PartName(*taken), rule));
            continue;
        }
        // Parts are marked only once their group is accepted, so a refused group blocks nothing.
        // With [A,B], [B,C], [C,D], the second is refused for B, C stays free and the third is
        // kept.
        for (Part part : *group)
            grouped.insert(int(part));
        groups.push_back(std::move(*group));
    }
    return groups;
}

// Writes a decoded group in the form Shown gives a JSON list, as the original value is no longer
// at hand here.
QString ShownGroup(const std::vector<Part>& group)
{
    QStringList names;
    for (Part part : group)
        names << QLatin1Char('"') + PartName(part) + QLatin1Char('"');
    return QLatin1Char('[') + names.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Leaves out each "apart" group naming two parts that one "together" group draws together: the
// one rule leaves a part empty whenever the other needs it drawn, so neither would hold.
std::vector<std::vector<Part>> ApartFromTogether(std::vector<std::vector<Part>> apart,
                                                 const std::vector<std::vector<Part>>& together, RuleProblems& problems)
{
    // The predicate also reports: returning true removes the group, after one problem for the
    // first "together" group it conflicts with.
    std::erase_if(apart, [&](const std::vector<Part>& group) {
        for (const std::vector<Part>& joined : together) {
            std::vector<Part> both;
            for (Part part : group)
                if (std::find(joined.begin(), joined.end(), part) != joined.end())
                    both.push_back(part);
            // Sharing a single part is no contradiction. Apart [A,B,C] against together [B,C,D]
            // shares B and C, so the whole apart group goes, A included.
            if (both.size() < 2)
                continue;
            problems.Add(QStringLiteral("\"apart\" %1").arg(ShownGroup(group)),
                         QCoreApplication::translate("varnhold::LibraryFile",
                                                     "names \"%1\" and \"%2\", which \"together\" %3 draws together")
                             .arg(PartName(both[0]), PartName(both[1]), ShownGroup(joined)));
            return true;
        }
        return false;
    });
    return apart;
}

// A part the file doesn't name, or names with a faulty value, keeps no value, which differs from a
// chance of 0.
PerPart<std::optional<double>> Chances(const QJsonObject& random, RuleProblems& problems)
{
    PerPart<std::optional<double>> chances;
    const QJsonValue value = random.value(QLatin1String("empty"));
    if (value.isUndefined())
        return chances;
    if (!value.isObject()) {
        problems.Add(QStringLiteral("\"empty\""),
                     QCoreApplication::translate("varnhold::LibraryFile", "is not an object of parts and chances"));
        return chances;
    }
    const QJsonObject object = value.toObject();
    for (auto each = object.begin(); each != object.end(); ++each) {
        const QString rule
            = QCoreApplication::translate("varnhold::LibraryFile", "\"empty\" of \"%1\"").arg(each.key());
        // The name is tested before the value, so an unknown part gives one problem whatever its
        // value. Both 0 and 1 are accepted as chances.
        const std::optional<Part> part = PartNamed(each.key());
        if (!part)
            problems.Add(
                rule, QCoreApplication::translate("varnhold::LibraryFile", "names a part the catalogue does not have"));
        else if (!each.value().isDouble() || each.value().toDouble() < 0 || each.value().toDouble() > 1)
            problems.Add(rule, QCoreApplication::translate("varnhold::LibraryFile", "is %1, not a chance from 0 to 1")
                                   .arg(Shown(each.value())));
        else
            chances[*part] = each.value().toDouble();
    }
    return chances;
}

// Returns accepted patterns as text with their weights; the Wildcard made here serves only to
// check them. There is no upper limit on a weight, and 0 is accepted.
std::vector<std::pair<QString, double>> Weights(const QJsonObject& random, RuleProblems& problems)
{
    std::vector<std::pair<QString, double>> weights;
    const QJsonValue value = random.value(QLatin1String("weights"));
    if (value.isUndefined())
        return weights;
    if (!value.isObject()) {
        problems.Add(QStringLiteral("\"weights\""),
                     QCoreApplication::translate("varnhold::LibraryFile", "is not an object of patterns and weights"));
        return weights;
    }
    const QJsonObject object = value.toObject();
    for (auto each = object.begin(); each != object.end(); ++each) {
        const QString pattern = each.key();
        const QString rule = QCoreApplication::translate("varnhold::LibraryFile", "\"weights\" of \"%1\"").arg(pattern);
        const qsizetype slash = pattern.indexOf(QLatin1Char('/'));
        const QString partPattern = pattern.left(slash);
        // A part half with wildcard characters can't be looked up as a name, so only a plain one
        // is required to name a part.
        const bool partIsWild = partPattern.contains(QRegularExpression(QStringLiteral("[*?\\[]")));
        const Wildcard wildcard(pattern);
        if (!wildcard.IsValid())
            problems.Add(rule, QCoreApplication::translate("varnhold::LibraryFile", "is not a wildcard pattern: %1")
                                   .arg(wildcard.Fault()));
        else if (slash < 0)
            problems.Add(rule,
                         QCoreApplication::translate("varnhold::LibraryFile",
                                                     "is not a pattern of a part and a file, as in \"Head/*helmet*\""));
        else if (!partIsWild && !PartNamed(partPattern))
            problems.Add(rule, QCoreApplication::translate("varnhold::LibraryFile", "names \"%1\", which is not a part")
                                   .arg(partPattern));
        else if (!each.value().isDouble() || each.value().toDouble() < 0)
            problems.Add(rule, QCoreApplication::translate("varnhold::LibraryFile", "is %1, not a weight of 0 or more")
                                   .arg(Shown(each.value())));
        else
            weights.emplace_back(pattern, each.value().toDouble());
    }
    return weights;
}

} // namespace

// A chance of 0 counts as a rule here, because the test is whether a value is set.
bool RandomRules::IsEmpty() const
{
    return Together.empty() && Apart.empty() && Weights.empty()
        && std::none_of(AllParts.begin(), AllParts.end(), [this](Part part) { return Empty[part].has_value(); });
}

// If "Head" is a part, "01_Red Head.bmp" loses its suffix, folds and splits into "01", "red" and
// "head", and gives "01 red". The result is empty when nothing but part words and separators
// remain.
QString MatchingName(const QString& fileName)
{
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    // Only the last suffix is cut, and a dot at the very start begins no suffix, so ".bmp" keeps
    // its text.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? fileName.left(dot) : fileName;
    QStringList kept;
    for (const QString& word : stem.toCaseFolded().split(notWord, Qt::SkipEmptyParts))
        if (!PartWords().contains(word))
            kept << word;
    // The single space between words is what NamesMatch relies on to find where a word ends.
    return kept.join(QLatin1Char(' '));
}

// Expects names as MatchingName returns them. The order of the arguments doesn't matter, but
// matching does not carry over: "01" matches both "01 red" and "01 blue", which don't match each
// other. An empty name matches only another empty one.
bool NamesMatch(const QString& one, const QString& other)
{
    if (one.isEmpty() || other.isEmpty())
        return one.isEmpty() && other.isEmpty();
    const QString& shorter = one.size() <= other.size() ? one : other;
    const QString& longer = one.size() <= other.size() ? other : one;
    // Whole words only: "01 red" is the start of "01 red flap", not of "01 reddish".
    return longer.startsWith(shorter) && (longer.size() == shorter.size() || longer.at(shorter.size()) == QLatin1Char(' '));
}

RandomRules DecodeRandomRules(const QJsonValue& random, const QString& path, std::vector<StartupProblem>& problems)
{
    RuleProblems ruleProblems(path, problems);
    RandomRules rules;
    // A file without a "random" key gives empty rules and no problem.
    if (random.isUndefined())
        return rules;
    if (!random.isObject()) {
        ruleProblems.Add(QStringLiteral("object"),
                         QCoreApplication::translate("varnhold::LibraryFile", "is not an object"));
        return rules;
    }
    const QJsonObject object = random.toObject();
    static const QStringList known{QStringLiteral("together"), QStringLiteral("apart"), QStringLiteral("empty"),
                                   QStringLiteral("weights")};
    // An unknown key is reported, and the known ones beside it are still read.
    for (const QString& key : object.keys())
        if (!known.contains(key))
            ruleProblems.Add(QStringLiteral("\"%1\"").arg(key),
                             QCoreApplication::translate("varnhold::LibraryFile", "is not one Varnhold knows (%1)")
                                 .arg(known.join(QStringLiteral(", "))));
    rules.Together = Groups(object, QStringLiteral("together"), ruleProblems);
    rules.Apart = ApartFromTogether(Groups(object, QStringLiteral("apart"), ruleProblems), rules.Together, ruleProblems);
    rules.Empty = Chances(object, ruleProblems);
    rules.Weights = Weights(object, ruleProblems);
    return rules;
}

} // namespace varnhold
