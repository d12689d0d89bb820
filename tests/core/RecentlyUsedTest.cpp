/*
 * Checks AddToRecentlyUsed through the list file it leaves on disk. Entries come from a helper
 * with fixed times, so one test can compare the whole written file byte for byte after three
 * additions. The other puts unusable text in the list first and expects a refusal that leaves the
 * bytes alone.
 */
#include "platform/core/RecentlyUsed.h"

#include "support/Fixtures.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

using testing::ReadAll;
using testing::TempFolder;

// Only the minute varies, and it must be 0 to 59 for a valid QTime: 3 gives 12:03:00. UTC keeps
// the expected text independent of the machine's time zone.
RecentlyUsedFile Composition(const QString& path, int minute)
{
    return {path, QStringLiteral("application/x-varnhold-composition"), QStringLiteral("Varnhold"),
            QStringLiteral("varnhold %f"), QDateTime(QDate(2027, 1, 4), QTime(12, minute), QTimeZone::utc())};
}

TEST(RecentlyUsed, AFileUsedAgainKeepsWhenItWasAddedAndCountsEveryUse)
{
    TempFolder folder;
    const QString list = folder.File("recently-used.xbel");
    // Nothing has written the list yet, so this first call has to create it.
    ASSERT_TRUE(AddToRecentlyUsed(list, Composition("/art/knight.varnhold", 1)));
    ASSERT_TRUE(AddToRecentlyUsed(list, Composition("/art/squire.varnhold", 2)));
    // Same path as the first call: its bookmark stays first with added 12:01, while modified and
    // visited move to 12:03 and count becomes 2.
    ASSERT_TRUE(AddToRecentlyUsed(list, Composition("/art/knight.varnhold", 3)));
    // Indentation, attribute order and the final newline all count in this comparison.
    EXPECT_EQ(ReadAll(list), QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info" version="1.0">
    <bookmark href="file:///art/knight.varnhold" added="2027-01-04T12:01:00.000000Z" modified="2027-01-04T12:03:00.000000Z" visited="2027-01-04T12:03:00.000000Z">
        <info>
            <metadata owner="http://freedesktop.org">
                <mime:mime-type type="application/x-varnhold-composition"/>
                <bookmark:applications>
                    <bookmark:application name="Varnhold" exec="'varnhold %f'" modified="2027-01-04T12:03:00.000000Z" count="2"/>
                </bookmark:applications>
            </metadata>
        </info>
    </bookmark>
    <bookmark href="file:///art/squire.varnhold" added="2027-01-04T12:02:00.000000Z" modified="2027-01-04T12:02:00.000000Z" visited="2027-01-04T12:02:00.000000Z">
        <info>
            <metadata owner="http://freedesktop.org">
                <mime:mime-type type="application/x-varnhold-composition"/>
                <bookmark:applications>
                    <bookmark:application name="Varnhold" exec="'varnhold %f'" modified="2027-01-04T12:02:00.000000Z" count="1"/>
                </bookmark:applications>
            </metadata>
        </info>
    </bookmark>
</xbel>
)"));
}

TEST(RecentlyUsed, AListThatIsNotXbelIsLeftAsItWas)
{
    TempFolder folder;
    // Unclosed XML with the right root, well-formed XML with another root, and plain text.
    const struct {
        const char* what;
        QByteArray text;
    } rows[] = {
        {"broken", "<xbel version=\"1.0\"><bookmark href=\"file:///a\">"},
        {"another document", "<html><body/></html>"},
        {"not XML", "recent: a.png b.png"},
    };
    for (const auto& row : rows) {
        const QString list = folder.File(QStringLiteral("recently-used.xbel"));
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.text);
        // Closing flushes the buffered text, so the call below finds the full row on disk.
        file.close();
        EXPECT_FALSE(AddToRecentlyUsed(list, Composition("/art/knight.varnhold", 1))) << row.what;
        EXPECT_EQ(ReadAll(list), row.text) << row.what;
    }
}

} // namespace
} // namespace varnhold
