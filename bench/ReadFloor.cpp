// The least a program that reads a library can cost, as a whole process: it lists every folder
// directly inside the library folder and opens, reads and closes each regular file in them once
// (one read for a file that fits its buffer), with no decoding and no Qt. A headless load in a
// fresh process is held against it: both pay the process's start and the files' reading, and
// whatever else the load pays is what it adds.

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes read from the regular files of folder, or -1 when one cannot be read.
long long ReadFolder(const std::string& folder)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return 0;
    static char buffer[64 * 1024];
    long long total = 0;
    const int folderHandle = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_type != DT_REG)
            continue;
        const int file = ::openat(folderHandle, entry->d_name, O_RDONLY | O_CLOEXEC);
        if (file < 0) {
            total = -1;
            break;
        }
        // A short read of a regular file is its end: a file that fits the buffer is read once.
        for (ssize_t n = ssize_t(sizeof buffer); n == ssize_t(sizeof buffer);) {
            n = ::read(file, buffer, sizeof buffer);
            if (n > 0)
                total += n;
        }
        ::close(file);
    }
    ::closedir(listing);
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string library = argv[1];
    DIR* root = ::opendir(library.c_str());
    if (!root)
        return 1;
    long long total = 0;
    while (const dirent* entry = ::readdir(root)) {
        if (entry->d_type != DT_DIR || entry->d_name[0] == '.')
            continue;
        const long long bytes = ReadFolder(library + '/' + entry->d_name);
        if (bytes < 0)
            return 1;
        total += bytes;
    }
    ::closedir(root);
    // Nothing is printed: the report times this process with its output going where its own goes.
    return total > 0 ? 0 : 1;
}
