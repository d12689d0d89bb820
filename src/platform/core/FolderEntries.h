#pragma once

#include <QString>

#include <vector>

namespace varnhold {

// One entry of a folder as the system lists it. IsFile is what QFileInfo::isFile() says: a
// regular file, or a link that leads to one.
struct FolderEntry {
    QString Name;
    bool IsFile = false;
};

// Every entry of the folder but "." and "..", in the order the system lists them; none when the
// folder cannot be read. Whether an entry is a file comes from the listing itself wherever the
// file system says, so a folder of thousands of files costs no call per file; only links (and
// entries of file systems that do not say) are looked up.
std::vector<FolderEntry> ReadFolderEntries(const QString& folder);

// A folder held open while the files in it are read, so that each is opened by its name alone.
// Handle() is below 0 when the folder could not be opened.
class OpenFolder {
public:
    explicit OpenFolder(const QString& path);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    int Handle() const { return handle_; }

private:
    int handle_ = -1;
};

} // namespace varnhold
