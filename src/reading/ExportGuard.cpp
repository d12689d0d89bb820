#include "reading/ExportGuard.h"

#include "animation/LibraryLayout.h"
#include "catalogue/Catalogue.h"
#include "credits/Credits.h"
#include "library/ListFiles.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ImageFile.h"
#include "reading/ReadParts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace varnhold {
namespace {

// Which file a path leads to, links followed: the same pair is the same file, whatever names
// and links lead to it.
using FileIdentity = std::pair<dev_t, ino_t>;

struct Status {
    FileIdentity Identity;
    // Other names lead to it too (hard links), which may lie anywhere.
    bool HasOtherNames = false;
};

std::optional<Status> StatusOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Status{{status.st_dev, status.st_ino}, !S_ISDIR(status.st_mode) && status.st_nlink > 1};
}

std::optional<FileIdentity> IdentityOf(const QString& path)
{
    const std::optional<Status> status = StatusOf(path);
    return status ? std::optional<FileIdentity>(status->Identity) : std::nullopt;
}

bool IsGplName(const QString& name)
{
    return name.endsWith(QLatin1String(".gpl"), Qt::CaseInsensitive);
}

bool IsCreditsName(const QString& name)
{
    return name.compare(CreditsFileName, Qt::CaseInsensitive) == 0;
}

// An output that exists: the path it was given as, and the file it is.
struct ExistingOutput {
    QString Path;
    Status Is;
};

[[noreturn]] void Refuse(const QString& written, const QString& output, const QString& whatItIs, const QString& read)
{
    throw Error(QCoreApplication::translate("varnhold::Reading", "%1 is not written to %2: that file is %3 %4")
                    .arg(written, output, whatItIs, read),
                output);
}

// Every file in the folders of the library under libraryFolder that it reads, with what it is:
// the variants, the credits files and the palettes. Lists every part folder, so it costs what the
// library holds: only for an output that other names lead to.
void ForEveryFileRead(const QString& libraryFolder, const std::function<void(const QString&, const QString&)>& visit)
{
    for (Part part : AllParts) {
        const QString folder = WithTrailingSeparator(libraryFolder + PartName(part));
        for (const ListedEntry& entry : ListEntries(folder + PictureFilePatterns))
            visit(folder + entry.Name, QCoreApplication::translate("varnhold::Reading", "the variant"));
    }
    const auto creditsIn = [&](const QString& folder) {
        for (const ListedEntry& entry : ListEntries(folder + CreditsFileName))
            visit(folder + entry.Name, QCoreApplication::translate("varnhold::Reading", "the credits file"));
    };
    creditsIn(libraryFolder);
    visit(libraryFolder + LibraryLayoutFileName, QCoreApplication::translate("varnhold::Reading", "the library file"));
    for (Part part : AllParts)
        creditsIn(WithTrailingSeparator(libraryFolder + PartName(part)));
    const auto palettesIn = [&](const QString& folder) {
        for (const ListedEntry& entry : ListEntries(folder + QStringLiteral("*.gpl")))
            visit(folder + entry.Name, QCoreApplication::translate("varnhold::Reading", "the palette"));
    };
    for (Part part : AllParts)
        for (const QString& palettes : PalettesFoldersIn(WithTrailingSeparator(libraryFolder + PartName(part))))
            palettesIn(palettes);
    for (const QString& palettes : PalettesFoldersIn(libraryFolder))
        for (const QString& ramp : RampNamesIn(palettes))
            palettesIn(palettes + ramp + QLatin1Char('/'));
}

// The folders of the library under libraryFolder, each looked up once and only when asked about.
class LibraryFolders {
public:
    explicit LibraryFolders(const QString& libraryFolder) : root_(libraryFolder) {}

    const QString& Root() const { return root_; }
    bool IsRoot(const FileIdentity& folder) { return Identity(root_, rootIdentity_) == folder; }

    // The part folder that folder is, or null.
    std::optional<Part> PartAt(const FileIdentity& folder)
    {
        for (Part part : AllParts)
            if (Identity(PartFolder(part), parts_[part]) == folder)
                return part;
        return std::nullopt;
    }
    QString PartFolder(Part part) const { return WithTrailingSeparator(root_ + PartName(part)); }

    // The folder of palettes (a part's, or a ramp's) that folder is, or empty. Every Palettes
    // folder counts, in any letter case, whether or not it is the one read: writing into one the
    // artist took for it is as wrong.
    QString PalettesAt(const FileIdentity& folder) const
    {
        const auto matches = [&](const QString& path) { return IdentityOf(path) == folder; };
        for (Part part : AllParts)
            for (const QString& palettes : PalettesFoldersIn(PartFolder(part)))
                if (matches(palettes))
                    return palettes;
        for (const QString& palettes : PalettesFoldersIn(root_))
            for (const QString& ramp : RampNamesIn(palettes))
                if (matches(palettes + ramp + QLatin1Char('/')))
                    return palettes + ramp + QLatin1Char('/');
        return {};
    }

private:
    using Cached = std::optional<std::optional<FileIdentity>>;
    static std::optional<FileIdentity> Identity(const QString& path, Cached& cached)
    {
        if (!cached)
            cached = IdentityOf(path);
        return *cached;
    }

    QString root_;
    Cached rootIdentity_;
    PerPart<Cached> parts_;
};

// What the library reads at the place output lies, if anything: the file is taken where every
// link leads, and the folder it lies in is compared with the library's folders as the folder it
// is, so that a linked folder on the way or a link named as the output changes nothing. Only the
// library's own folders and that one file are looked at, whatever the library holds.
void RefuseIfReadByLibrary(const ExistingOutput& output, LibraryFolders& library, const QString& written)
{
    const QFileInfo resolved(QFileInfo(output.Path).canonicalFilePath());
    if (resolved.filePath().isEmpty())
        return; // gone since: it cannot be anything read
    const std::optional<FileIdentity> folder = IdentityOf(resolved.absolutePath());
    if (!folder)
        return;
    const QString name = resolved.fileName();
    if (library.IsRoot(*folder)) {
        if (IsCreditsName(name))
            Refuse(written, output.Path, QCoreApplication::translate("varnhold::Reading", "the credits file"),
                   library.Root() + name);
        if (name == LibraryLayoutFileName)
            Refuse(written, output.Path, QCoreApplication::translate("varnhold::Reading", "the library file"),
                   library.Root() + name);
        return;
    }
    if (const std::optional<Part> part = library.PartAt(*folder)) {
        if (IsPictureName(name))
            Refuse(written, output.Path, QCoreApplication::translate("varnhold::Reading", "the variant"),
                   library.PartFolder(*part) + name);
        if (IsCreditsName(name))
            Refuse(written, output.Path, QCoreApplication::translate("varnhold::Reading", "the credits file"),
                   library.PartFolder(*part) + name);
        return;
    }
    // Palettes are looked for only for a palette's name: finding every Palettes folder lists the
    // part folders.
    if (IsGplName(name)) {
        const QString palettes = library.PalettesAt(*folder);
        if (!palettes.isEmpty())
            Refuse(written, output.Path, QCoreApplication::translate("varnhold::Reading", "the palette"),
                   palettes + name);
    }
}

// What the library would read a new file at output as: its name is one the library reads (credits,
// the library file, a palette) and its folder one it reads that name in. The folder is taken
// where every link leads, as for a file that exists; names the library never reads cost no look.
void RefuseIfReadWhenNew(const QString& output, LibraryFolders& library, const QString& written)
{
    const QFileInfo info(output);
    const QString name = info.fileName();
    if (!IsCreditsName(name) && name != LibraryLayoutFileName && !IsGplName(name))
        return;
    const std::optional<FileIdentity> folder = IdentityOf(info.absolutePath());
    if (!folder)
        return;
    const auto refuse = [&](const QString& readAs) {
        throw Error(QCoreApplication::translate(
                        "varnhold::Reading", "%1 is not written to %2: the library would read a new file there as %3")
                        .arg(written, output, readAs),
                    output);
    };
    if (library.IsRoot(*folder)) {
        if (IsCreditsName(name))
            refuse(QCoreApplication::translate("varnhold::Reading", "its credits file"));
        if (name == LibraryLayoutFileName)
            refuse(QCoreApplication::translate("varnhold::Reading", "its library file"));
        return;
    }
    if (const std::optional<Part> part = library.PartAt(*folder)) {
        if (IsCreditsName(name))
            refuse(QCoreApplication::translate("varnhold::Reading", "the credits file of \"%1\"").arg(PartName(*part)));
        return;
    }
    if (IsGplName(name) && !library.PalettesAt(*folder).isEmpty())
        refuse(QCoreApplication::translate("varnhold::Reading", "a palette"));
}

} // namespace

void RefuseWritingOverWhatIsRead(const QStringList& outputs, const QStringList& compositions,
                                 const QString& libraryFolder, const QString& written)
{
    LibraryFolders library(libraryFolder);
    std::vector<ExistingOutput> existing;
    for (const QString& output : outputs)
        if (const std::optional<Status> status = StatusOf(output))
            existing.push_back({output, *status});
        else
            RefuseIfReadWhenNew(output, library, written);
    if (existing.empty())
        return; // every tile is a new file: the library need not be looked at further

    const auto refuseIfWritten = [&](const QString& read, const QString& whatItIs) {
        const std::optional<FileIdentity> identity = IdentityOf(read);
        if (!identity)
            return;
        for (const ExistingOutput& output : existing)
            if (output.Is.Identity == *identity)
                Refuse(written, output.Path, whatItIs, read);
    };
    for (const QString& composition : compositions)
        refuseIfWritten(composition, QCoreApplication::translate("varnhold::Reading", "the composition"));
    // The background, wherever a link named as it leads.
    for (const QString& name : {BackgroundFileName, BackgroundPngFileName})
        refuseIfWritten(libraryFolder + name, QCoreApplication::translate("varnhold::Reading", "the background"));

    for (const ExistingOutput& output : existing)
        RefuseIfReadByLibrary(output, library, written);

    // A file other names lead to may be a file of the library by one of them, wherever the
    // output's own name lies: only then is every file the library reads compared with it.
    const bool anyHardLinked
        = std::any_of(existing.begin(), existing.end(), [](const ExistingOutput& output) { return output.Is.HasOtherNames; });
    if (anyHardLinked)
        ForEveryFileRead(libraryFolder, refuseIfWritten);
}

} // namespace varnhold
