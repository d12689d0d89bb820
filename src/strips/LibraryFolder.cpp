/*
 * Picks the folder the parts are read from and builds the user's own library on disk. At start-up
 * PrepareLibraryFolder locates a folder and, when the choice falls on the user folder, has
 * CreateUserLibrary fill a staging folder and rename it into place. The order of preference sits
 * in ChooseLibraryFolder, which LocateLibraryFolder feeds with what the disk says. Nothing is
 * remembered between calls, and a folder that cannot be made or copied ends in a thrown Error.
 */
#include "strips/LibraryFolder.h"

#include "catalogue/Catalogue.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace varnhold {
namespace {

// Copies the folders and regular files under source into target, which exists. Links are not
// followed: a sample library holds none, and following one could copy half a disk.
void CopyFolderContents(const QString& source, const QString& target)
{
    // Without NoDotAndDotDot the recursion below would enter the same folder again through ".".
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!QDir().mkpath(copy))
                throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot create folder %1").arg(copy), copy);
            CopyFolderContents(entry.filePath(), copy);
            continue;
        }
        QFile file(entry.filePath());
        // QFile::copy refuses to overwrite, so target must not hold the name yet; the staging
        // folder starts out empty.
        if (!file.copy(copy))
            throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot copy %1 to %2: %3")
                            .arg(entry.filePath(), copy, file.errorString()),
                        entry.filePath());
        // An installed sample is read-only to the artist; their copy is theirs to change.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
    }
}

} // namespace

LibraryChoice ChooseLibraryFolder(const QString& argument, const QString& programFolder,
                                  bool programFolderHasParts, const QString& userDataFolder)
{
    if (!argument.isEmpty())
        return {WithTrailingSeparator(QDir::cleanPath(argument)), LibrarySource::CommandLine};
    if (programFolderHasParts)
        return {WithTrailingSeparator(programFolder), LibrarySource::ProgramFolder};
    // "/home/u/.local/share" gives "/home/u/.local/share/varnhold/library/". The source returned
    // with it is what lets PrepareLibraryFolder make this folder and no other.
    return {WithTrailingSeparator(userDataFolder) + QStringLiteral("varnhold/library/"), LibrarySource::UserFolder};
}

bool HoldsAnyPartFolder(const QString& folder)
{
    const QString prefix = WithTrailingSeparator(folder);
    // Asks only for the spelling PartName gives, whereas InspectLibraryFolder also accepts other
    // letter case.
    for (Part part : AllParts)
        if (DirectoryExists(prefix + PartName(part)))
            return true;
    return false;
}

LibraryChoice LocateLibraryFolder(const QString& argument, const QString& programFolder,
                                  const QString& userDataFolder)
{
    if (argument.isEmpty())
        return ChooseLibraryFolder({}, programFolder, HoldsAnyPartFolder(programFolder), userDataFolder);

    const QFileInfo named(argument);
    // Made absolute at once, so the folder returned still holds if the working folder changes
    // later.
    const QString path = named.absoluteFilePath();
    if (!named.exists())
        throw Error(QCoreApplication::translate("varnhold::Strips", "The library folder %1 does not exist").arg(path),
                    path);
    if (!named.isDir())
        throw Error(QCoreApplication::translate("varnhold::Strips", "The library folder %1 is not a folder").arg(path),
                    path);
    // The false is never looked at: path is not empty, so ChooseLibraryFolder returns at its first
    // test and the program folder need not be probed.
    return ChooseLibraryFolder(path, programFolder, false, userDataFolder);
}

LibraryChoice LocateLibraryForComposition(const QString& compositionPath, const QString& programFolder,
                                          const QString& userDataFolder)
{
    const QString folder = QFileInfo(compositionPath).absolutePath();
    if (HoldsAnyPartFolder(folder))
        return {WithTrailingSeparator(folder), LibrarySource::CompositionFolder};
    // Creates nothing: when this falls through to the user folder, that folder may not exist yet.
    return LocateLibraryFolder({}, programFolder, userDataFolder);
}

LibraryFolderState InspectLibraryFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // Tested before isDir, which is false for a missing path too and would report it as
    // NotAFolder.
    if (!info.exists())
        return LibraryFolderState::Missing;
    if (!info.isDir())
        return LibraryFolderState::NotAFolder;
    for (Part part : AllParts)
        if (DirectoryExists(WithTrailingSeparator(folder) + PartName(part)) || !PartFolderInOtherCase(folder, part).isEmpty())
            return LibraryFolderState::Usable;
    return LibraryFolderState::WithoutPartFolders;
}

void MakePartFolders(const QString& folder)
{
    for (Part part : AllParts) {
        const QString partFolder = WithTrailingSeparator(folder) + PartName(part);
        // mkpath also succeeds on a folder that already exists, so this can be run again. A
        // failure leaves the folders made before it.
        if (!QDir().mkpath(partFolder))
            throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot create folder %1").arg(partFolder),
                        partFolder);
    }
}

QString PartFolderInOtherCase(const QString& libraryFolder, Part part)
{
    const QString name = PartName(part);
    const QStringList folders = QDir(libraryFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& folder : folders)
        if (folder != name && folder.compare(name, Qt::CaseInsensitive) == 0)
            return folder;
    return {};
}

QString InstalledSampleLibrary(const QString& executableFolder)
{
    // The ".." is resolved in the text alone: "/usr/bin" gives "/usr/share/varnhold/library/",
    // whether or not that folder exists.
    return WithTrailingSeparator(QDir::cleanPath(executableFolder + QStringLiteral("/../share/varnhold/library")));
}

bool CreateUserLibrary(const QString& folder, const QString& sampleLibrary)
{
    // cleanPath drops the trailing separator; with it, fileName() would be empty and
    // absolutePath() would be the library itself instead of its parent.
    const QFileInfo target(QDir::cleanPath(folder));
    if (target.exists())
        return false;

    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot create folder %1").arg(parent), parent);
    // Made in the same parent so that the final rename normally stays within one file system.
    QTemporaryDir staging(parent + QLatin1Char('/') + target.fileName() + QStringLiteral(".new-XXXXXX"));
    if (!staging.isValid())
        throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot create a folder in %1: %2")
                        .arg(parent, staging.errorString()),
                    parent);

    if (DirectoryExists(sampleLibrary))
        CopyFolderContents(sampleLibrary, staging.path());
    // Runs after the copy to add the part folders the sample lacks; those already copied are left
    // alone.
    for (Part part : AllParts) {
        const QString partFolder = staging.path() + QLatin1Char('/') + PartName(part);
        if (!QDir().mkpath(partFolder))
            throw Error(QCoreApplication::translate("varnhold::Strips", "Cannot create folder %1").arg(partFolder),
                        partFolder);
    }

    if (!QDir().rename(staging.path(), target.absoluteFilePath())) {
        // Another Varnhold starting at the same moment got there first: its library is as good.
        if (QFileInfo(target.absoluteFilePath()).isDir())
            return false;
        throw Error(
            QCoreApplication::translate("varnhold::Strips", "Cannot create folder %1").arg(target.absoluteFilePath()),
            target.absoluteFilePath());
    }
    // Only after the rename: until then, a return or throw leaves the destructor to delete the
    // half-filled staging folder.
    staging.setAutoRemove(false);
    return true;
}

LibraryChoice PrepareLibraryFolder(const QString& argument, const QString& executableFolder,
                                   const QString& userDataFolder)
{
    const LibraryChoice choice = LocateLibraryFolder(argument, executableFolder, userDataFolder);
    if (choice.Source == LibrarySource::UserFolder)
        CreateUserLibrary(choice.Folder, InstalledSampleLibrary(executableFolder));
    return choice;
}

QString ExportStartFolder(const QString& libraryFolder, bool libraryWritable, const QString& picturesFolder)
{
    // Takes libraryWritable on the caller's word and returns libraryFolder as given, so that one
    // must already end in a separator.
    return libraryWritable ? libraryFolder : WithTrailingSeparator(picturesFolder);
}

} // namespace varnhold
