/*
 * Checks the two texts built from a list of startup problems: a summary that names a limited
 * number and shortens long lines, and the full details. The tests split each text at its newlines
 * and check lines by position. That relies on one shape: heading, blank line, then a path line and
 * an indented message line per problem.
 */
#include "window/core/StartupReport.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace varnhold {
namespace {

const QString Heading = QStringLiteral("Varnhold started, but some files could not be read:");

// The paths differ only in their number, so a line out of order or repeated shows up.
std::vector<StartupProblem> Problems(int count, const QString& folder = QStringLiteral("/library/Head/"))
{
    std::vector<StartupProblem> problems(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        problems[std::size_t(i)].Path = folder + QStringLiteral("variant %1.bmp").arg(i);
        problems[std::size_t(i)].Message = QStringLiteral("Bitmap image is not valid");
    }
    return problems;
}

struct CountCase {
    int Problems;
    int Listed;    // problems the summary names
    int More;      // the N of "and N more", 0 when there is no such line
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CountCase.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.Problems << " problems";
}

// 10 and 11 stand on either side of the summary's default limit: the eleventh problem is the first
// to be counted instead of named.
const CountCase CountCases[] = {
    {1, 1, 0}, {2, 2, 0}, {10, 10, 0}, {11, 10, 1}, {12, 10, 2}, {500, 10, 490}, {50000, 10, 49990},
};

class StartupReportCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(StartupReportCount, SummaryListsAScreenfulAndDetailsListEverything)
{
    const CountCase& c = GetParam();
    const auto problems = Problems(c.Problems);

    const QStringList summary = StartupReportSummary(problems).split(QLatin1Char('\n'));
    // For 11 problems: 2 lines of heading and blank, 2 × 10 for those named and 1 for the rest, 23
    // in all. A trailing newline would split off one more, empty line and fail here.
    ASSERT_EQ(summary.size(), 2 + 2 * c.Listed + (c.More ? 1 : 0));
    EXPECT_EQ(summary[0], Heading);
    EXPECT_EQ(summary[1], QString());
    for (int i = 0; i < c.Listed; ++i) {
        EXPECT_EQ(summary[2 + 2 * i], problems[std::size_t(i)].Path);
        EXPECT_EQ(summary[3 + 2 * i], "    Bitmap image is not valid");
    }
    if (c.More) {
        EXPECT_EQ(summary.back(), QStringLiteral("and %1 more").arg(c.More));
    }

    const QStringList details = StartupReportText(problems).split(QLatin1Char('\n'));
    ASSERT_EQ(details.size(), 2 + 2 * c.Problems);
    EXPECT_EQ(details[0], Heading);
    for (int i = 0; i < c.Problems; ++i) {
        ASSERT_EQ(details[2 + 2 * i], problems[std::size_t(i)].Path);
        ASSERT_EQ(details[3 + 2 * i], "    Bitmap image is not valid");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, StartupReportCount, ::testing::ValuesIn(CountCases));

TEST(StartupReport, NoProblemsNoReport)
{
    EXPECT_TRUE(StartupReportSummary({}).isEmpty());
    EXPECT_TRUE(StartupReportText({}).isEmpty());
}

TEST(StartupReport, ListsAsManyAsAskedFor)
{
    // With 0 asked for, the heading, the blank line and "and 5 more" remain, 3 lines.
    for (int listed : {0, 1, 3}) {
        const QStringList summary = StartupReportSummary(Problems(5), listed).split(QLatin1Char('\n'));
        EXPECT_EQ(summary.size(), 2 + 2 * listed + 1) << listed;
        EXPECT_EQ(summary.back(), QStringLiteral("and %1 more").arg(5 - listed));
    }
}

TEST(StartupReport, LongLinesKeepBothEndsInTheSummaryAndAllInTheDetails)
{
    // The folder alone is 9 + 300 + 6 = 315 characters, so each path is too long for the summary,
    // and problem 1 repeats its path inside the message too.
    const QString folder = QStringLiteral("/library/") + QString(300, QLatin1Char('d')) + QStringLiteral("/Head/");
    auto problems = Problems(3, folder);
    problems[1].Message = QStringLiteral("Cannot open file %1. Permission denied").arg(problems[1].Path);

    const QStringList summary = StartupReportSummary(problems).split(QLatin1Char('\n'));
    ASSERT_EQ(summary.size(), 8);
    for (const int path : {2, 4, 6})
        EXPECT_LE(summary[path].size(), StartupReportLineLength) << summary[path].toStdString();
    // The 4 is the indent, which the message limit does not count.
    for (const int message : {3, 5, 7})
        EXPECT_LE(summary[message].size(), 4 + StartupReportMessageLength) << summary[message].toStdString();
    EXPECT_TRUE(summary[2].startsWith("/library/ddd"));
    EXPECT_TRUE(summary[2].endsWith("/Head/variant 0.bmp"));
    EXPECT_TRUE(summary[2].contains(QChar(0x2026)));
    EXPECT_TRUE(summary[5].startsWith("    Cannot open file /library/"));
    EXPECT_TRUE(summary[5].endsWith("variant 1.bmp. Permission denied"));

    const QStringList details = StartupReportText(problems).split(QLatin1Char('\n'));
    ASSERT_EQ(details.size(), 8);
    // A message of a sheet of the wrong size keeps the sizes it gives, at its end.
    const QString wrongSize = QStringLiteral("03 knight with a long name.png is 832 × 1280 pixels; a variant of this "
                                             "library is 832 × 1344 (the whole sheet) or 64 × 64 (one cell, drawn on "
                                             "every frame)");
    // details was split before this change and still holds the first message; the checks on it
    // below use only the path of problem 0 and the message of problem 1, which stay as they were.
    problems[0].Message = wrongSize;
    EXPECT_EQ(StartupReportSummary(problems).split(QLatin1Char('\n'))[3], "    " + wrongSize);
    EXPECT_EQ(details[2], problems[0].Path);
    EXPECT_EQ(details[5], "    " + problems[1].Message);
}

} // namespace
} // namespace varnhold
