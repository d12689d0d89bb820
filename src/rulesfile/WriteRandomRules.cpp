/*
 * Puts random rules into a library file by editing its text, so that the rest keeps its layout and
 * key order. WriteRandomRules reads the file and WithRandomRules builds the new text, which is
 * written only once that has succeeded. Qt first proves the text to be a JSON object; OuterObject
 * then finds the byte positions of its members, relying on that check. RandomObject writes the new
 * value, which replaces the old one or goes in after the last member.
 */
#include "rulesfile/WriteRandomRules.h"

#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace varnhold {
namespace {

const QString LibraryFileName = QStringLiteral("library.json");
const QString RandomKey = QStringLiteral("random");
// Has to name each key RandomObject writes itself; one left out would be copied from the old
// object as well and stand there twice.
const QString KnownKeys[] = {QStringLiteral("together"), QStringLiteral("apart"), QStringLiteral("empty"),
                             QStringLiteral("weights")};

// A JSON value as text, written by Qt so that its escaping is Qt's: a string quoted, a number as
// JSON writes it, an object or array on one line.
QByteArray JsonText(const QJsonValue& value)
{
    // QJsonDocument takes only an object or array at the top, so the value goes into an array and
    // the two brackets are cut off again: the number 2 becomes [2], then 2.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// Writes each group as a list of part names on one line, such as [["a", "b"], ["c", "d"]]; no
// groups give [].
QByteArray PartGroups(const std::vector<std::vector<Part>>& groups)
{
    QByteArrayList written;
    for (const std::vector<Part>& group : groups) {
        QByteArrayList names;
        for (Part part : group)
            names << JsonText(PartName(part));
        written << '[' + names.join(", ") + ']';
    }
    return '[' + written.join(", ") + ']';
}

// The "random" object, one rule a line as the manual shows it, indented under a key at indent;
// the keys it does not know kept from before, after its own.
QByteArray RandomObject(const RandomRules& rules, const QJsonObject& before, const QByteArray& indent)
{
    // Each entry is a whole line without its comma; the join at the end puts commas only between
    // them. Rules that are empty add no line.
    QByteArrayList lines;
    const QByteArray inner = indent + "    ";
    if (!rules.Together.empty())
        lines << inner + "\"together\": " + PartGroups(rules.Together);
    if (!rules.Apart.empty())
        lines << inner + "\"apart\": " + PartGroups(rules.Apart);
    QByteArrayList empty;
    for (Part part : AllParts)
        if (rules.Empty[part])
            empty << JsonText(PartName(part)) + ": " + JsonText(*rules.Empty[part]);
    if (!empty.isEmpty())
        lines << inner + "\"empty\": {" + empty.join(", ") + '}';
    QByteArrayList weights;
    for (const auto& [pattern, weight] : rules.Weights)
        weights << JsonText(pattern) + ": " + JsonText(weight);
    if (!weights.isEmpty())
        lines << inner + "\"weights\": {" + weights.join(", ") + '}';
    // A known key is not copied even when the rules have nothing for it, so clearing a rule
    // removes it from the file. With no rules at all, an old object holding "apart" and "note"
    // keeps just "note".
    for (auto key = before.begin(); key != before.end(); ++key)
        if (std::find(std::begin(KnownKeys), std::end(KnownKeys), key.key()) == std::end(KnownKeys))
            lines << inner + JsonText(key.key()) + ": " + JsonText(key.value());
    if (lines.isEmpty())
        return "{}";
    // With an indent of four spaces the rules stand at eight and the closing brace at four. The
    // first brace gets no indent, since it follows the key on its line.
    return "{\n" + lines.join(",\n") + '\n' + indent + '}';
}

// Where one member of the file's outer object stands in its text.
struct Member {
    QString Key;
    // Byte offsets, the end being one past the value: in {"a": 12} the key starts at 1, the value
    // at 6 and ends at 8.
    qsizetype KeyStart = 0;
    qsizetype ValueStart = 0;
    qsizetype ValueEnd = 0;
};

// The members of the outer object of a text Qt has read as one, in order, and where its closing
// brace stands: found by skipping strings and nested brackets, nothing parsed twice.
class OuterObject {
public:
    // The text must already have parsed as a JSON object, because the loop reads at at_ without a
    // bounds check. Each pass ends at the closing brace, steps over a comma or takes in one
    // member.
    explicit OuterObject(const QByteArray& text) : text_(text)
    {
        at_ = text_.indexOf('{') + 1;
        for (;;) {
            skipSpace();
            if (text_[at_] == '}')
                break;
            if (text_[at_] == ',') {
                ++at_;
                continue;
            }
            Member member;
            member.KeyStart = at_;
            skipString();
            member.Key = QJsonDocument::fromJson('[' + text_.mid(member.KeyStart, at_ - member.KeyStart) + ']')
                             .array()
                             .first()
                             .toString();
            skipSpace();
            ++at_; // the colon
            skipSpace();
            member.ValueStart = at_;
            skipValue();
            member.ValueEnd = at_;
            members_.push_back(member);
        }
        closingBrace_ = at_;
    }

    const std::vector<Member>& Members() const { return members_; }
    qsizetype ClosingBrace() const { return closingBrace_; }

    // The spaces that start the line pos stands on.
    QByteArray IndentAt(qsizetype pos) const
    {
        // With no newline before pos, lastIndexOf gives -1 and the line starts at 0. pos must be
        // above 0, since -1 would make the search begin at the end of the text; a key always has
        // the brace before it.
        const qsizetype lineStart = text_.lastIndexOf('\n', pos - 1) + 1;
        qsizetype end = lineStart;
        while (end < pos && (text_[end] == ' ' || text_[end] == '\t'))
            ++end;
        return text_.mid(lineStart, end - lineStart);
    }

private:
    void skipSpace()
    {
        while (at_ < text_.size() && QByteArrayView(" \t\r\n").contains(text_[at_]))
            ++at_;
    }
    void skipString()
    {
        // Starts on the opening quote and ends just past the closing one. A backslash takes the
        // next character with it, so an escaped quote does not end the string.
        for (++at_; at_ < text_.size() && text_[at_] != '"'; ++at_)
            if (text_[at_] == '\\')
                ++at_;
        ++at_;
    }
    void skipValue()
    {
        // Counts open brackets of both kinds together, which is enough in text known to be valid.
        // Strings are skipped whole, so the bracket inside ["]"] is not counted.
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                skipString();
                if (depth == 0)
                    return;
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if (c == '}' || c == ']') {
                // This bracket closes the outer object and is not part of the value: in {"a": 1}
                // the number ends before the brace, which is left for the constructor to find.
                if (depth == 0)
                    return;
                if (--depth == 0) {
                    ++at_;
                    return;
                }
            } else if (depth == 0 && (c == ',' || QByteArrayView(" \t\r\n").contains(c)))
                return;
            ++at_;
        }
    }

    // Only a reference, so the text must outlive this object and stay unchanged, or the positions
    // no longer fit.
    const QByteArray& text_;
    qsizetype at_ = 0;
    std::vector<Member> members_;
    qsizetype closingBrace_ = 0;
};

} // namespace

QByteArray WithRandomRules(const QByteArray& libraryFile, const RandomRules& rules, const QString& path)
{
    // An empty file or one of nothing but white space is treated like a missing one.
    if (libraryFile.trimmed().isEmpty()) {
        return "{\n    \"format\": \"varnhold-library\",\n    \"version\": 1,\n    \"random\": "
               + RandomObject(rules, {}, "    ") + "\n}\n";
    }
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(libraryFile, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        throw Error(
            QCoreApplication::translate("varnhold::RulesFile",
                                        "%1 is not a JSON object (%2 at byte %3); the random rules were not written")
                .arg(path, parsed.error != QJsonParseError::NoError
                               ? parsed.errorString()
                               : QCoreApplication::translate("varnhold::RulesFile", "not an object"))
                .arg(parsed.offset),
            path);
    const OuterObject outer(libraryFile);
    // Empty when the key is missing or its value is not an object; there are then no other keys to
    // carry over.
    const QJsonObject before = document.object().value(RandomKey).toObject();
    // The last of the keys, as a reader of JSON takes the last when one is given twice.
    const Member* random = nullptr;
    for (const Member& member : outer.Members())
        if (member.Key == RandomKey)
            random = &member;
    // The edit is made in a copy, as outer still refers to libraryFile. Just one of the branches
    // below changes it, so no position is used after the text has shifted.
    QByteArray text = libraryFile;
    if (random) {
        text.replace(random->ValueStart, random->ValueEnd - random->ValueStart,
                     RandomObject(rules, before, outer.IndentAt(random->KeyStart)));
    } else if (outer.Members().empty()) {
        text.insert(outer.ClosingBrace(), "\n    \"random\": " + RandomObject(rules, {}, "    ") + '\n');
    } else {
        const Member& last = outer.Members().back();
        const QByteArray indent = outer.IndentAt(last.KeyStart);
        const bool oneLine = !libraryFile.mid(0, last.KeyStart).contains('\n');
        // Goes in right after the last value, ahead of any white space before the closing brace.
        // With empty rules, {"a": 1} becomes {"a": 1, "random": {}}; in a file of several lines
        // the new key takes the last key's indent.
        text.insert(last.ValueEnd, oneLine ? ", \"random\": " + RandomObject(rules, {}, QByteArray())
                                           : ",\n" + indent + "\"random\": " + RandomObject(rules, {}, indent));
    }
    // What is written must read as it did, with the rules in it.
    if (!QJsonDocument::fromJson(text).isObject())
        throw Error(QCoreApplication::translate("varnhold::RulesFile",
                                                "The random rules could not be written into %1 without breaking it")
                        .arg(path),
                    path);
    return text;
}

void WriteRandomRules(const QString& libraryFolder, const RandomRules& rules)
{
    const QString path = libraryFolder + LibraryFileName;
    QByteArray before;
    // A missing file leaves before empty, which makes WithRandomRules start a new one. A file that
    // exists but cannot be opened must throw, or it would be replaced as if it were empty.
    if (QFile file(path); file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QCoreApplication::translate("varnhold::RulesFile",
                                                    "%1 cannot be read (%2); the random rules were not written")
                            .arg(path, file.errorString()),
                        path);
        before = file.readAll();
    }
    // The new text is built before the write begins, so when WithRandomRules throws, the file on
    // disk stays as it was.
    WriteFileReplacing(path, WithRandomRules(before, rules, path));
}

} // namespace varnhold
