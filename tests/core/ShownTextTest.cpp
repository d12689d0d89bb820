/*
 * Checks how names of any content are turned into text fit to show, and how the report on missing
 * choices uses that. EscapeControls replaces control characters and the like with visible escapes,
 * while ShownName also shortens the result to a length. The last test sends such names through
 * MissingChoicesSummary, which lists a limited number of entries, and MissingChoicesText, which
 * lists them all with a longer limit per name.
 */
#include "catalogue/Catalogue.h"
#include "compose/CompositionFile.h"
#include "platform/core/ShownText.h"
#include "window/core/MissingVariantsReport.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace varnhold {
namespace {

// What labels the case in a failure trace, Name is the raw input, and Shown is the text expected
// from both functions.
struct EscapeCase {
    const char* What;
    QString Name;
    QString Shown;
};

TEST(ShownText, ControlCharactersAreShownEscapedAndEverythingElseAsItIs)
{
    const EscapeCase cases[] = {
        {"plain", QStringLiteral("01 bald.bmp"), QStringLiteral("01 bald.bmp")},
        {"accents and wide characters", QStringLiteral("Kopf ö 頭 🎨.png"), QStringLiteral("Kopf ö 頭 🎨.png")},
        {"a terminal's title and clear screen",
         QStringLiteral("\x1B]0;owned\a\x1B[2Jx.bmp"), QStringLiteral("\\x1B]0;owned\\x07\\x1B[2Jx.bmp")},
        {"line breaks, return and tab", QStringLiteral("a\nb\rc\td"), QStringLiteral("a\\nb\\rc\\td")},
        {"delete and a C1 control", QStringLiteral("a") + QChar(0x7F) + QChar(0x9B) + QStringLiteral("b"),
         QStringLiteral("a\\x7F\\x9Bb")},
        {"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("a\\x00b")},
        {"separators and a right-to-left override",
         QStringLiteral("a") + QChar(0x2028) + QChar(0x2029) + QChar(0x202E) + QStringLiteral("gnp.exe"),
         QStringLiteral("a\\u2028\\u2029\\u202Egnp.exe")},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(EscapeControls(c.Name), c.Shown);
        // These names are short enough that ShownName has nothing to cut, so both functions must
        // agree.
        EXPECT_EQ(ShownName(c.Name), c.Shown);
    }
    // Between the lines of a message of our own, line breaks stay; everything else is escaped.
    EXPECT_EQ(EscapeControls(QStringLiteral("Stream write error\n/art/\x1B[2J.bmp: No space"), LineBreaks::Kept),
              QStringLiteral("Stream write error\n/art/\\x1B[2J.bmp: No space"));
}

TEST(ShownText, ALongNameKeepsBothEndsAndNeverHalfACharacter)
{
    const QString huge = QStringLiteral("start-") + QString(1040000, QLatin1Char('x')) + QStringLiteral("-end.bmp");
    const QString shown = ShownName(huge);
    EXPECT_EQ(shown.size(), ShownNameLength);
    EXPECT_TRUE(shown.startsWith("start-xxx"));
    EXPECT_TRUE(shown.endsWith("xxx-end.bmp"));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
    // The limit includes the ellipsis: 6 units in front, 1 for the ellipsis and 13 at the end make
    // 20.
    EXPECT_EQ(ShownName(huge, 20), QStringLiteral("start-") + QChar(0x2026) + QStringLiteral("xxxxx-end.bmp"));

    // Five thousand line breaks: one line, escapes included in the length.
    const QString broken = QStringLiteral("\n").repeated(5000);
    EXPECT_FALSE(ShownName(broken).contains(QLatin1Char('\n')));
    EXPECT_EQ(ShownName(broken).size(), ShownNameLength);

    // A run of characters outside the Basic Multilingual Plane, two UTF-16 units each: cut
    // between characters, never inside one.
    const QString emoji = QString::fromUtf8("🎨").repeated(100);
    // Neighbouring lengths make the cut fall on both odd and even units. The result may be shorter
    // than asked: at length 10 the ellipsis leaves 9 units, and whole pairs fill at most 8 of
    // them.
    for (int length : {10, 11, 12, 13}) {
        const QString cut = ShownName(emoji, length);
        EXPECT_LE(cut.size(), length) << length;
        for (qsizetype i = 0; i < cut.size(); ++i) {
            if (cut[i].isHighSurrogate()) {
                ASSERT_TRUE(i + 1 < cut.size() && cut[i + 1].isLowSurrogate()) << length << " at " << i;
                // Steps over the low half just checked, so a low surrogate met at the top of the
                // loop has no partner.
                ++i;
            } else {
                ASSERT_FALSE(cut[i].isLowSurrogate()) << length << " at " << i;
            }
        }
    }
}

TEST(MissingChoicesReport, NamesFitTheBoxAndTheDetailsListEveryOne)
{
    const QString huge = QString(1040000, QLatin1Char('h'));
    const QString breaks = QStringLiteral("a") + QStringLiteral("\n").repeated(5000) + QStringLiteral("b");
    const QString escape = QStringLiteral("\x1B]0;owned\a\x1B[2J.bmp");
    MissingChoices missing;
    // Each part's variant is named by its number, so the lines below show order as well as
    // content. The first three are then replaced with awkward names.
    for (Part part : AllParts)
        missing.Variants.push_back({part, QStringLiteral("%1.bmp").arg(int(part))});
    missing.Variants[0].Variant = huge;
    missing.Variants[1].Variant = breaks;
    missing.Variants[2].Variant = escape;
    missing.Palettes.push_back({Part::Head, {}, QStringLiteral("Gold")});
    // With no part set, the line is headed by the ramp's name, which must be escaped too.
    missing.Palettes.push_back({std::nullopt, QStringLiteral("Sk\nin"), escape});

    const QStringList summary = MissingChoicesSummary("/art/\x1B[2Jknight.varnhold", missing).split(QLatin1Char('\n'));
    // Eleven variants and two palettes make 13 entries: a heading, 10 entries and "and 3 more". A
    // line break let through from a name would raise this count.
    ASSERT_EQ(summary.size(), 1 + 10 + 1);
    EXPECT_EQ(summary[0], "Some choices \\x1B[2Jknight.varnhold makes are not in the library; they are kept, "
                          "and drawn once their files are back:");
    EXPECT_EQ(summary[1], "Head: " + ShownName(huge));
    // The 6 is the length of "Head: "; the limit applies to the name alone.
    EXPECT_EQ(summary[1].size(), 6 + ShownNameLength);
    EXPECT_TRUE(summary[2].startsWith("Torso: a\\n\\n"));
    EXPECT_EQ(summary[3], "Arm left: \\x1B]0;owned\\x07\\x1B[2J.bmp");
    EXPECT_EQ(summary[10], "Item left: 9.bmp");
    EXPECT_EQ(summary[11], "and 3 more");

    const QStringList details = MissingChoicesText("/art/knight.varnhold", missing).split(QLatin1Char('\n'));
    ASSERT_EQ(details.size(), 1 + PartCount + 2);
    EXPECT_EQ(details[1].size(), 6 + DetailedNameLength);
    EXPECT_TRUE(details[2].startsWith("Torso: a\\n\\n"));
    EXPECT_TRUE(details[2].endsWith("\\n\\nb"));
    EXPECT_EQ(details[2].size(), 7 + DetailedNameLength);
    EXPECT_EQ(details[3], "Arm left: \\x1B]0;owned\\x07\\x1B[2J.bmp");
    EXPECT_EQ(details[11], "Item right: 10.bmp");
    EXPECT_EQ(details[12], "Head: palette Gold");
    EXPECT_EQ(details[13], "ramp Sk\\nin: palette \\x1B]0;owned\\x07\\x1B[2J.bmp");

    // With nothing missing the text is empty, without even the heading.
    EXPECT_TRUE(MissingChoicesSummary("/art/knight.varnhold", {}).isEmpty());
    EXPECT_TRUE(MissingChoicesText("/art/knight.varnhold", {}).isEmpty());
}

} // namespace
} // namespace varnhold
