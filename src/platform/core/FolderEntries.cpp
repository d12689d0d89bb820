/*
 * Lists a folder through the POSIX directory calls, or holds its descriptor open for an object's
 * lifetime, encoding paths for the system and decoding the names it returns.
 */
#include "platform/core/FolderEntries.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnhold {

std::vector<FolderEntry> ReadFolderEntries(const QString& folder)
{
    std::vector<FolderEntry> entries;
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return entries;
    const int folderHandle = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        bool isFile = entry->d_type == DT_REG;
        // For a link, d_type describes the link itself; fstatat with flags 0 follows it, so a
        // broken link fails and counts as no file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFile = ::fstatat(folderHandle, name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        // Decoding copies the name, which the next readdir may overwrite.
        entries.push_back({QFile::decodeName(name), isFile});
    }
    ::closedir(listing);
    return entries;
}

OpenFolder::OpenFolder(const QString& path)
    : handle_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

OpenFolder::~OpenFolder()
{
    // Descriptor 0 is valid; only a failed open's -1 is skipped.
    if (handle_ >= 0)
        ::close(handle_);
}

} // namespace varnhold
