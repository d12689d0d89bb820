/*
 * Stops an export when one of its outputs already exists as a file the export reads. The existing
 * outputs are gathered in a map keyed by device and inode; compositions, variants, backgrounds,
 * credits and palettes are then looked up in it one after another, and the first match throws.
 */
#include "strips/ExportGuard.h"

#include "catalogue/Catalogue.h"
#include "credits/Credits.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ImageFile.h"
#include "strips/ListFiles.h"
#include "strips/ReadParts.h"

#include <QFile>

#include <map>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace varnhold {
namespace {

// Which file a path leads to, links followed: the same pair is the same file, whatever names
// and links lead to it.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    struct stat status {};
    // stat follows links, so a link gives the identity of the file it leads to. A missing path or
    // a broken link has none.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace

void RefuseWritingOverWhatIsRead(const QStringList& outputs, const QStringList& compositions,
                                 const QString& libraryFolder, const QString& written)
{
    // The value is the output's path as given, for the message. When two outputs lead to the same
    // file, emplace keeps the first.
    std::map<FileIdentity, QString> outputOf;
    for (const QString& output : outputs)
        if (const std::optional<FileIdentity> identity = IdentityOf(output))
            outputOf.emplace(*identity, output);
    if (outputOf.empty())
        return; // every tile is a new file: the library need not be looked at

    // A path without an identity, such as a background the library does not have, can match no
    // output and is passed over.
    const auto refuseIfWritten = [&](const QString& read, const QString& whatItIs) {
        const std::optional<FileIdentity> identity = IdentityOf(read);
        if (!identity)
            return;
        const auto output = outputOf.find(*identity);
        if (output != outputOf.end())
            throw Error(QStringLiteral("%1 is not written to %2: that file is %3 %4")
                            .arg(written, output->second, whatItIs, read),
                        output->second);
    };
    for (const QString& composition : compositions)
        refuseIfWritten(composition, QStringLiteral("the composition"));
    // Listed entries carry only their names, so the folder, with its separator, is put before each
    // again.
    for (Part part : AllParts) {
        const QString folder = WithTrailingSeparator(libraryFolder + PartName(part));
        for (const ListedEntry& entry : ListEntries(folder + PictureFilePatterns))
            refuseIfWritten(folder + entry.Name, QStringLiteral("the variant"));
    }
    for (const QString& name : {BackgroundFileName, BackgroundPngFileName})
        refuseIfWritten(libraryFolder + name, QStringLiteral("the background"));
    // The credits files, in any letter case, as they are read.
    const auto refuseCreditsIn = [&](const QString& folder) {
        for (const ListedEntry& entry : ListEntries(folder + CreditsFileName))
            refuseIfWritten(folder + entry.Name, QStringLiteral("the credits file"));
    };
    refuseCreditsIn(libraryFolder);
    for (Part part : AllParts)
        refuseCreditsIn(WithTrailingSeparator(libraryFolder + PartName(part)));
    // The palettes: each part's, and each ramp's in the library's own Palettes folder.
    const auto refusePalettesIn = [&](const QString& folder) {
        for (const ListedEntry& entry : ListEntries(folder + QStringLiteral("*.gpl")))
            refuseIfWritten(folder + entry.Name, QStringLiteral("the palette"));
    };
    // Takes the folder's name from the listing instead of assuming it, and skips a plain file of
    // that name. An empty result means there is no such folder, and callers must test for it:
    // joined to a pattern, it would no longer point into the library.
    const auto palettesFolderIn = [](const QString& folder) {
        for (const ListedEntry& entry : ListEntries(folder + PalettesFolderName))
            if (!entry.IsFile)
                return folder + entry.Name + QLatin1Char('/');
        return QString();
    };
    for (Part part : AllParts) {
        const QString palettes = palettesFolderIn(WithTrailingSeparator(libraryFolder + PartName(part)));
        if (!palettes.isEmpty())
            refusePalettesIn(palettes);
    }
    // The library's own palettes lie one level deeper than a part's: each ramp is a folder, and
    // the *.gpl files inside it are checked.
    const QString ramps = palettesFolderIn(libraryFolder);
    if (!ramps.isEmpty())
        for (const ListedEntry& ramp : ListEntries(ramps + QLatin1Char('*')))
            if (!ramp.IsFile)
                refusePalettesIn(ramps + ramp.Name + QLatin1Char('/'));
}

} // namespace varnhold
