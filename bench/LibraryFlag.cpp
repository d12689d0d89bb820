/*
 * Locates the generated libraries on disk: the root folder comes from the command line, and each
 * library below it sits in a folder named by its size in decimal, the form that both building a
 * path and listing the sizes rely on.
 */
#include "LibraryFlag.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace varnhold::bench {

QString LibraryRootFromArguments(int argc, char** argv, const char* usage)
{
    // sizeof counts the terminating null, so the comparisons and the skip past the prefix use one
    // less.
    const char prefix[] = "--library=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
            return QDir(QString::fromLocal8Bit(argv[i] + sizeof prefix - 1)).absolutePath();
    std::fprintf(stderr, "usage: %s --library=FOLDER [benchmark flags]\n%s\n", argv[0], usage);
    std::exit(2);
}

QString LibraryFolder(const QString& root, int n)
{
    return root + QLatin1Char('/') + QString::number(n) + QLatin1Char('/');
}

std::vector<int> LibrarySizes(const QString& root)
{
    std::vector<int> sizes;
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int n = name.toInt(&isNumber);
        if (isNumber && n > 0)
            sizes.push_back(n);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

} // namespace varnhold::bench
