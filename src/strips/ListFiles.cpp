#include "strips/ListFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace varnhold {
namespace {

// Compares two digit runs by value without converting them, so any length is fine.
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

int NaturalCompare(const QString& a, const QString& b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const int startI = i;
            const int startJ = j;
            while (i < a.size() && a[i].isDigit())
                ++i;
            while (j < b.size() && b[j].isDigit())
                ++j;
            if (const int order = CompareDigitRuns(QStringView(a).mid(startI, i - startI),
                                                   QStringView(b).mid(startJ, j - startJ)))
                return order;
            continue;
        }
        // One UTF-16 unit each, compared by value: sorting a folder of thousands of names
        // must not allocate a string per character, and names that share a long prefix should
        // not look each shared character up in the case tables.
        if (a[i] != b[j]) {
            const char16_t foldedA = a[i].toCaseFolded().unicode();
            const char16_t foldedB = b[j].toCaseFolded().unicode();
            if (foldedA != foldedB)
                return foldedA < foldedB ? -1 : 1;
        }
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

QDir MatchingEntries(const QString& mask)
{
    const QFileInfo maskInfo(mask);
    QDir folder(maskInfo.path());
    folder.setNameFilters({maskInfo.fileName()});
    folder.setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    folder.setSorting(QDir::Unsorted);
    return folder;
}

} // namespace

bool NaturalLess(const QString& a, const QString& b)
{
    if (const int order = NaturalCompare(a, b))
        return order < 0;
    return a < b; // "Arm.bmp" and "arm.bmp", "7" and "07": still one fixed order
}

QStringList ListFileNames(const QString& mask)
{
    QStringList names = MatchingEntries(mask).entryList();
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

std::vector<ListedEntry> ListEntries(const QString& mask)
{
    // Straight from the directory iterator: QDir would first gather every entry in lists of its
    // own, which for a folder of a thousand variants costs as much again.
    const QFileInfo maskInfo(mask);
    QDirIterator iterator(maskInfo.path(), {maskInfo.fileName()}, MatchingEntries(mask).filter());
    std::vector<ListedEntry> entries;
    while (iterator.hasNext()) {
        const QFileInfo info = iterator.nextFileInfo();
        entries.push_back({info.fileName(), info.isFile()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) { return NaturalLess(a.Name, b.Name); });
    return entries;
}

QString ListFiles(const QString& mask)
{
    QString text;
    for (const QString& name : ListFileNames(mask))
        text += name + QStringLiteral("\r\n");
    return text;
}

} // namespace varnhold
