#include "catalogue/Catalogue.h"
#include "compose/ComposeTile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace varnhold {
namespace {

const QString SourceDir = QStringLiteral(VARNHOLD_SOURCE_DIR "/");

QString TextOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The manual's table of where each part lands, as the catalogue has it. The artist draws by that
// table, so it must say what the program does; when a place changes, this prints the new table
// to paste.
QString PlacesTable()
{
    QStringList lines{QStringLiteral("| part | left edge | top edge | room without being cut |"),
                      QStringLiteral("|---|---:|---:|---:|")};
    for (Part part : AllParts) {
        const QString left = Centred[part] ? QStringLiteral("centred") : QString::number(BaseX[part]);
        const int roomX = Centred[part] ? TileSize : TileSize - BaseX[part];
        lines << QStringLiteral("| %1 | %2 | %3 | %4 × %5 |")
                     .arg(PartName(part), left)
                     .arg(BaseY[part])
                     .arg(roomX)
                     .arg(TileSize - BaseY[part]);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

TEST(Manual, SaysWhereEachPartLands)
{
    const QString text = TextOf(SourceDir + QStringLiteral("docs/library.md"));
    ASSERT_FALSE(text.isEmpty());
    const QString table = PlacesTable();
    EXPECT_TRUE(text.contains(table)) << "docs/library.md should hold:\n" << table.toStdString();
    // Two rows stated here as well, so that a table made wrong the same way in both is caught.
    EXPECT_TRUE(table.contains(QStringLiteral("| Head | centred | 0 | 32 × 32 |")));
    EXPECT_TRUE(table.contains(QStringLiteral("| Item right | 20 | 0 | 12 × 32 |")));
}

// The lines of a Markdown page outside its fenced code, where links and headings are.
QStringList ProseLines(const QString& text)
{
    QStringList prose;
    bool fenced = false;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QLatin1String("```")))
            fenced = !fenced;
        else if (!fenced)
            prose << line;
    return prose;
}

// Each heading's anchor as the forge's Markdown makes it: lower case, punctuation dropped, spaces
// as hyphens, a repeated heading numbered.
QSet<QString> AnchorsOf(const QString& text)
{
    QSet<QString> anchors;
    QHash<QString, int> seen;
    static const QRegularExpression heading(QStringLiteral("^#{1,6} +(.*?) *$"));
    for (const QString& line : ProseLines(text))
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            QString anchor = match.captured(1).toLower();
            anchor.remove(QRegularExpression(QStringLiteral("[^\\w\\- ]"))).replace(QLatin1Char(' '), QLatin1Char('-'));
            const int n = seen[anchor]++;
            anchors << (n == 0 ? anchor : QStringLiteral("%1-%2").arg(anchor).arg(n));
        }
    return anchors;
}

// Every relative link of the README, the manual and the benchmarks' page leads to a file, and to
// a heading of it when it names one: a page renamed or a heading reworded breaks no link unseen.
TEST(Manual, LinksLeadToFilesAndHeadings)
{
    QStringList pages{QStringLiteral("README.md"), QStringLiteral("bench/README.md")};
    for (const QString& page : QDir(SourceDir + QStringLiteral("docs")).entryList({QStringLiteral("*.md")}, QDir::Files))
        pages << QStringLiteral("docs/") + page;
    ASSERT_GT(pages.size(), 10);
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)\\s]+)\\)"));
    static const QRegularExpression code(QStringLiteral("`[^`]*`"));
    for (const QString& page : pages) {
        const QString text = TextOf(SourceDir + page);
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        for (QString line : ProseLines(text))
            for (const QRegularExpressionMatch& match : link.globalMatch(line.remove(code))) {
                const QString target = match.captured(1);
                if (target.contains(QLatin1Char(':')))
                    continue; // a web address
                const QString file = target.section(QLatin1Char('#'), 0, 0);
                const QString heading = target.section(QLatin1Char('#'), 1);
                const QString path = file.isEmpty() ? SourceDir + page : QFileInfo(SourceDir + page).dir().filePath(file);
                ASSERT_TRUE(QFileInfo::exists(path)) << page.toStdString() << ": " << target.toStdString();
                if (!heading.isEmpty()) {
                    EXPECT_TRUE(AnchorsOf(TextOf(path)).contains(heading)) << page.toStdString() << ": " << target.toStdString();
                }
            }
    }
}

} // namespace
} // namespace varnhold
