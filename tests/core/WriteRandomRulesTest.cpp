/*
 * Checks that WithRandomRules replaces or adds the "random" object inside a library file's text
 * and leaves the text around it alone. SomeRules supplies one entry for each of four kinds of
 * rule, and the table compares whole texts before and after, so spaces, tabs and the final newline
 * count. The last test covers an empty rule set and input that is not JSON.
 */
#include "rulesfile/WriteRandomRules.h"

#include "platform/core/Error.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

// The quotes in the weight's pattern make the writer escape them: "helm" must come out as \"helm\"
// in the file.
RandomRules SomeRules()
{
    RandomRules rules;
    rules.Together = {{Part::ArmLeft, Part::ArmRight}};
    rules.Apart = {{Part::Robe, Part::Legs}};
    rules.Empty[Part::ItemLeft] = 0.5;
    rules.Weights = {{QStringLiteral("Head/*\"helm\"*"), 0.2}};
    return rules;
}

TEST(WriteRandomRules, TheRulesGoWhereTheyWereOrAfterTheLastKeyEveryOtherByteKept)
{
    // Rules are indented by the indent of "random" plus four spaces: 2 + 4 = 6 in the first row, a
    // tab and four in the second, 0 + 4 in the one-line file. Known rules are replaced as a whole,
    // so "Head": 1 goes, while "future" is carried over, written anew as [1,2].
    const struct {
        const char* what;
        const char* before;
        const char* after;
    } rows[] = {
        {"replaced in place, the file's other keys and the unknown rule kept",
         "{\n  \"format\": \"varnhold-library\",\n  \"random\": {\"empty\": {\"Head\": 1}, \"future\": [1, 2]},\n"
         "  \"tile\": [32, 32]\n}\n",
         "{\n  \"format\": \"varnhold-library\",\n  \"random\": {\n"
         "      \"together\": [[\"Arm left\", \"Arm right\"]],\n"
         "      \"apart\": [[\"Robe\", \"Legs\"]],\n"
         "      \"empty\": {\"Item left\": 0.5},\n"
         "      \"weights\": {\"Head/*\\\"helm\\\"*\": 0.2},\n"
         "      \"future\": [1,2]\n  },\n  \"tile\": [32, 32]\n}\n"},
        {"added after the last key, indented as it is",
         "{\n\t\"format\": \"varnhold-library\",\n\t\"version\": 1\n}",
         "{\n\t\"format\": \"varnhold-library\",\n\t\"version\": 1,\n\t\"random\": {\n"
         "\t    \"together\": [[\"Arm left\", \"Arm right\"]],\n"
         "\t    \"apart\": [[\"Robe\", \"Legs\"]],\n"
         "\t    \"empty\": {\"Item left\": 0.5},\n"
         "\t    \"weights\": {\"Head/*\\\"helm\\\"*\": 0.2}\n\t}\n}"},
        {"a file on one line stays on one line but for the rules",
         R"({"format": "varnhold-library", "version": 1})",
         "{\"format\": \"varnhold-library\", \"version\": 1, \"random\": {\n"
         "    \"together\": [[\"Arm left\", \"Arm right\"]],\n"
         "    \"apart\": [[\"Robe\", \"Legs\"]],\n"
         "    \"empty\": {\"Item left\": 0.5},\n"
         "    \"weights\": {\"Head/*\\\"helm\\\"*\": 0.2}\n}}"},
        {"a library without a file gets one",
         "",
         "{\n    \"format\": \"varnhold-library\",\n    \"version\": 1,\n    \"random\": {\n"
         "        \"together\": [[\"Arm left\", \"Arm right\"]],\n"
         "        \"apart\": [[\"Robe\", \"Legs\"]],\n"
         "        \"empty\": {\"Item left\": 0.5},\n"
         "        \"weights\": {\"Head/*\\\"helm\\\"*\": 0.2}\n    }\n}\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray written = WithRandomRules(row.before, SomeRules(), QStringLiteral("/lib/library.json"));
        EXPECT_EQ(written.toStdString(), std::string(row.after));
        // Parsing guards against an expected text that is itself broken JSON, which the comparison
        // alone would accept.
        EXPECT_TRUE(QJsonDocument::fromJson(written).isObject());
    }
}

TEST(WriteRandomRules, NoRulesLeaveAnEmptyObjectAndAFileThatIsNotJsonIsNamed)
{
    // Unlike "future" above, "apart" is a rule the writer knows, so it is removed when the new
    // rules lack it.
    EXPECT_EQ(WithRandomRules(R"({"random": {"apart": [["Robe", "Legs"]]}})", RandomRules(), "library.json"),
              QByteArray(R"({"random": {}})"));
    try {
        WithRandomRules("{ \"random\": ", SomeRules(), QStringLiteral("/lib/library.json"));
        // Reached only when nothing was thrown; FAIL returns from the test.
        FAIL() << "a broken file was written over";
    } catch (const Error& error) {
        EXPECT_EQ(error.Path(), "/lib/library.json");
        EXPECT_TRUE(error.Message().startsWith("/lib/library.json is not a JSON object")) << error.Message().toStdString();
    }
}

} // namespace
} // namespace varnhold
