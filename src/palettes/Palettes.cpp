/*
 * Finds the palette folders of a library and reads them into one PaletteSet for each part and one
 * for each ramp folder. ReadLibraryPalettes drives it: parts and ramps both locate their folder
 * through PalettesFolderIn and end in ReadPaletteSet, which takes the base first and then measures
 * every other palette against it. An unusable palette or base becomes an entry in problems and
 * reading goes on with the rest. Folder paths are joined by plain concatenation, so those passed
 * in must end in a separator.
 */
#include "palettes/Palettes.h"

#include "catalogue/Catalogue.h"
#include "library/ListFiles.h"
#include "palettes/GimpPalette.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderEntries.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace varnhold {
namespace {

const QString GplSuffix = QStringLiteral(".gpl");

} // namespace

std::vector<QString> PalettesFoldersIn(const QString& folder)
{
    std::vector<QString> names;
    // Where letter case matters to the file system, "Palettes" and "palettes" can both be here,
    // hence a list. Not being a file does not make an entry a folder (it may be a pipe), so
    // DirectoryExists has the last word.
    for (const FolderEntry& entry : ReadFolderEntries(folder))
        if (!entry.IsFile && entry.Name.compare(PalettesFolderName, Qt::CaseInsensitive) == 0
            && DirectoryExists(folder + entry.Name))
            names.push_back(entry.Name);
    std::sort(names.begin(), names.end(), NaturalLess);
    std::vector<QString> folders;
    for (const QString& name : names)
        folders.push_back(folder + name + QLatin1Char('/'));
    return folders;
}

QString PalettesFolderIn(const QString& folder)
{
    const std::vector<QString> folders = PalettesFoldersIn(folder);
    return folders.empty() ? QString() : folders.front();
}

std::vector<QString> RampNamesIn(const QString& palettesFolder)
{
    std::vector<QString> names;
    for (const FolderEntry& entry : ReadFolderEntries(palettesFolder))
        if (!entry.IsFile && DirectoryExists(palettesFolder + entry.Name))
            names.push_back(entry.Name);
    std::sort(names.begin(), names.end(), NaturalLess);
    return names;
}

const Palette* PaletteSet::Find(const QString& name) const
{
    const auto found = std::find_if(Palettes.begin(), Palettes.end(), [&](const Palette& palette) {
        return palette.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == Palettes.end() ? nullptr : &*found;
}

RampList::RampList(std::vector<Ramp> ramps) : ramps_(std::move(ramps))
{
    // Indexes are appended in ascending order, so the front of each list is the first ramp of that
    // name: "Skin", "Hair", "skin" gives "skin" the list 0, 2. Being indexes and not pointers,
    // they still hold when the RampList is copied or moved.
    for (std::size_t index = 0; index < ramps_.size(); ++index)
        byName_[ramps_[index].Name.toCaseFolded()].append(int(index));
}

const QList<int>& RampList::IndexesOf(const QString& name) const
{
    // The result is a reference, so a name that is not found needs an empty list that outlives the
    // call.
    static const QList<int> none;
    const auto found = byName_.constFind(name.toCaseFolded());
    return found == byName_.constEnd() ? none : found.value();
}

const Ramp* RampList::Find(const QString& name) const
{
    const QList<int>& indexes = IndexesOf(name);
    // The pointer leads into ramps_, so it is good only while this list lives and is not assigned
    // to.
    return indexes.isEmpty() ? nullptr : &ramps_[std::size_t(indexes.front())];
}

const Ramp* LibraryPalettes::FindRamp(const QString& name) const
{
    return Ramps.Find(name);
}

PaletteSet ReadPaletteSet(const QString& folder, std::optional<Part> part, std::vector<StartupProblem>& problems)
{
    std::vector<FolderEntry> files;
    for (FolderEntry& entry : ReadFolderEntries(folder))
        if (entry.IsFile && entry.Name.endsWith(GplSuffix, Qt::CaseInsensitive))
            files.push_back(std::move(entry));
    // This order becomes the order of set.Palettes and of the problems reported for single files.
    std::sort(files.begin(), files.end(), [](const FolderEntry& a, const FolderEntry& b) { return NaturalLess(a.Name, b.Name); });
    // Used twice: to find the base and to keep it out of the palettes offered. If "Base.gpl" and
    // "base.gpl" are both present, the first in sorted order is the base and the other is skipped
    // without a problem.
    const auto isBase = [](const FolderEntry& entry) {
        return entry.Name.compare(BasePaletteName + GplSuffix, Qt::CaseInsensitive) == 0;
    };

    PaletteSet set;
    const auto base = std::find_if(files.begin(), files.end(), isBase);
    if (base == files.end()) {
        problems.push_back(
            {part, folder,
             QCoreApplication::translate(
                 "varnhold::Palettes", "This palettes folder has no \"Base.gpl\"; none of its palettes can be used")});
        return {};
    }
    try {
        set.Base = ReadGimpPalette(folder + base->Name);
    } catch (const Error& error) {
        problems.push_back(
            {part, error.Path(),
             error.Message()
                 + QCoreApplication::translate("varnhold::Palettes", "; none of this folder's palettes can be used")});
        return {};
    }
    // Each base colour must say which colour it becomes: one listed twice could become two.
    std::set<Rgb> seen;
    // For a base of FF0000, 00FF00, FF0000 the third insert fails and the problem names ff0000 as
    // colour 3, counting from 1. Returning a fresh set drops the Base already read.
    for (std::size_t i = 0; i < set.Base.size(); ++i) {
        if (!seen.insert(set.Base[i]).second) {
            problems.push_back(
                {part, folder + base->Name,
                 QCoreApplication::translate(
                     "varnhold::Palettes",
                     "%1 lists the colour %2 twice (colour %3); none of this folder's palettes can be used")
                     .arg(base->Name)
                     .arg(set.Base[i], 6, 16, QLatin1Char('0'))
                     .arg(i + 1)});
            return {};
        }
    }

    for (const FolderEntry& file : files) {
        if (isBase(file))
            continue;
        const QString path = folder + file.Name;
        try {
            Palette palette{file.Name.chopped(GplSuffix.size()), ReadGimpPalette(path)};
            // Colours[i] replaces Base[i], so a palette of another length would leave colours
            // without a partner.
            if (palette.Colours.size() != set.Base.size()) {
                problems.push_back(
                    {part, path,
                     QCoreApplication::translate("varnhold::Palettes",
                                                 "%1 lists %2 colours where \"Base.gpl\" lists %3; it is not offered")
                         .arg(file.Name)
                         .arg(palette.Colours.size())
                         .arg(set.Base.size())});
                continue;
            }
            set.Palettes.push_back(std::move(palette));
        } catch (const Error& error) {
            // Caught inside the loop, so one bad file costs only itself, unlike a bad base.
            problems.push_back({part, path, error.Message()});
        }
    }
    return set;
}

PaletteSet ReadPartPalettes(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems)
{
    // PartName gives no folder path by itself, so the separator that PalettesFolderIn relies on is
    // added here.
    const QString palettes = PalettesFolderIn(WithTrailingSeparator(libraryFolder + PartName(part)));
    if (palettes.isEmpty())
        return {};
    return ReadPaletteSet(palettes, part, problems);
}

std::vector<Ramp> ReadRamps(const QString& libraryFolder, std::vector<StartupProblem>& problems)
{
    const QString folder = PalettesFolderIn(libraryFolder);
    if (folder.isEmpty())
        return {};
    std::vector<Ramp> ramps;
    for (const QString& name : RampNamesIn(folder)) {
        PaletteSet set = ReadPaletteSet(folder + name + QLatin1Char('/'), std::nullopt, problems);
        // A folder whose base is unusable, or that holds nothing but a base, offers no choice and
        // makes no ramp.
        if (!set.IsEmpty())
            ramps.push_back({name, std::move(set)});
    }
    return ramps;
}

LibraryPalettes ReadLibraryPalettes(const QString& libraryFolder, std::vector<StartupProblem>& problems)
{
    LibraryPalettes palettes;
    for (Part part : AllParts)
        palettes.Parts[part] = ReadPartPalettes(libraryFolder, part, problems);
    // The vector converts to a RampList here, which builds the index by name; the sorted order
    // from RampNamesIn is kept.
    palettes.Ramps = ReadRamps(libraryFolder, problems);
    return palettes;
}

} // namespace varnhold
