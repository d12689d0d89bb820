#pragma once

#include "platform/core/Image.h"
#include "strips/ListFiles.h"

#include <QString>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace varnhold {

// What reading made of one listed name.
struct Variant {
    enum class Kind { NotAFile, Loaded, Failed };
    Kind What = Kind::NotAFile;
    Image Pixels;
    QString Message;
};

// A part folder's listing and every variant decoded from it, in listing order: all a strip is
// built from. TooLarge: the variants together hold more pixels than any strip may, and reading
// stopped.
struct PartFiles {
    std::vector<ListedEntry> Entries;
    std::vector<Variant> Variants;
    bool TooLarge = false;
};

// Lists and decodes the "*.bmp" files of a row of part folders on every core of the machine, each
// file once. The folders are taken in order; while one is taken and made into a strip, the next
// is already being read, and never more than that one, so at most two parts' variants are held.
// One pool of threads for the whole row, so that no core waits for the last file of a part before
// it can start on the next.
class PartReader {
public:
    // folders end in a separator; an empty one stands for a folder that is not to be read.
    explicit PartReader(std::vector<QString> folders);
    ~PartReader();
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    // Waits, reading meanwhile, until folder `index` is read, and hands its files over. Indices
    // must come in order, 0 first. Rethrows what a reading thread failed with (memory).
    PartFiles Take(int index);

private:
    struct Job;
    struct Work {
        int JobIndex;
        int File; // -1: list the folder
    };

    std::optional<Work> ClaimLocked();
    bool IsReadLocked(const Job& job) const;
    void Do(const Work& work);
    void WorkUntilStopped();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Job>> jobs_;
    int current_ = 0; // the folder being waited for or made into a strip
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

} // namespace varnhold
