#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace varnhold {

// One entry of a folder listing. IsFile is what FileExists would answer for it, read from the
// listing itself, so that a folder of thousands of variants costs no system call per entry.
struct ListedEntry {
    QString Name;
    bool IsFile = false;
};
// Every entry of a folder whose name matches one of mask's wildcard patterns (separated by
// spaces), letter case ignored: files, hidden files and folders alike, never "." or "..". Sorted
// as a file manager shows them (see NaturalLess), so the order is the same on every machine and
// locale.
std::vector<ListedEntry> ListEntries(const QString& mask);

// Case-insensitive order in which runs of ASCII digits compare by value: "arm2" before "arm10";
// everything else compares by code point after case folding. Independent of the locale; names
// equal but for case or leading zeros still get a fixed order. A strict total order for any
// names, so sorting gives one result whatever order the file system lists them in.
bool NaturalLess(const QString& a, const QString& b);

// The order NaturalLess sorts names into, as their indexes. Each name is read once into a key
// whose plain order is NaturalLess's, instead of from its start again at every comparison: a
// folder of thousands of numbered names shares long prefixes, and sorting it compared them
// tens of thousands of times.
std::vector<std::size_t> NaturalOrderOf(const std::vector<QStringView>& names);

} // namespace varnhold
