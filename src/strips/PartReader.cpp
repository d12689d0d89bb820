#include "strips/PartReader.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"

#include <algorithm>
#include <atomic>

namespace varnhold {

struct PartReader::Job {
    QString Folder;
    enum class Stage { Unlisted, Listing, Listed } Step = Stage::Unlisted;
    PartFiles Files;
    int NextFile = 0;
    int InFlight = 0;
    std::atomic<long long> PixelsHeld{0};
};

namespace {

class TooLarge : public std::exception {};

Variant ReadVariant(const QString& path, bool isFile, std::atomic<long long>& pixelsHeld)
{
    Variant variant;
    if (!isFile) {
        // A folder named like a bitmap is an ordinary thing to find here; anything else that is
        // not a file (a broken link, a device) is worth telling the artist about.
        if (!DirectoryExists(path)) {
            variant.What = Variant::Kind::Failed;
            variant.Message = QStringLiteral("Not a file that can be read");
        }
        return variant;
    }
    try {
        variant.Pixels = LoadBmp(path);
        variant.What = Variant::Kind::Loaded;
    } catch (const Error& error) {
        variant.What = Variant::Kind::Failed;
        variant.Message = error.Message();
        return variant;
    }
    // Every variant ends up in its own cell of the strip, so the strip has at least as many
    // pixels as all its variants together: past the bound the strip cannot be built anyway.
    const long long pixels = static_cast<long long>(variant.Pixels.Width()) * variant.Pixels.Height();
    if (pixelsHeld.fetch_add(pixels) + pixels > MaxImagePixels)
        throw TooLarge();
    return variant;
}

} // namespace

PartReader::PartReader(std::vector<QString> folders)
{
    for (QString& folder : folders) {
        auto job = std::make_unique<Job>();
        job->Folder = std::move(folder);
        if (job->Folder.isEmpty())
            job->Step = Job::Stage::Listed;
        jobs_.push_back(std::move(job));
    }
    // The calling thread reads too, whenever it waits, so one helper fewer than cores.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned t = 1; t < cores; ++t)
        workers_.emplace_back([this] { WorkUntilStopped(); });
}

PartReader::~PartReader()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

PartFiles PartReader::Take(int index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    current_ = index;
    changed_.notify_all(); // the folder after this one may be started now
    Job& job = *jobs_[std::size_t(index)];
    while (!IsReadLocked(job)) {
        if (failure_)
            std::rethrow_exception(failure_);
        if (const std::optional<Work> work = ClaimLocked()) {
            lock.unlock();
            Do(*work);
            lock.lock();
        } else {
            changed_.wait(lock);
        }
    }
    if (failure_)
        std::rethrow_exception(failure_);
    return std::move(job.Files);
}

bool PartReader::IsReadLocked(const Job& job) const
{
    return job.Step == Job::Stage::Listed && job.InFlight == 0
        && (job.Files.TooLarge || job.NextFile == int(job.Files.Entries.size()));
}

std::optional<PartReader::Work> PartReader::ClaimLocked()
{
    if (stopping_ || failure_)
        return std::nullopt;
    const int last = std::min(current_ + 1, int(jobs_.size()) - 1);
    for (int index = current_; index <= last; ++index) {
        Job& job = *jobs_[std::size_t(index)];
        if (job.Step == Job::Stage::Unlisted) {
            job.Step = Job::Stage::Listing;
            return Work{index, -1};
        }
        if (job.Step == Job::Stage::Listed && !job.Files.TooLarge && job.NextFile < int(job.Files.Entries.size())) {
            ++job.InFlight;
            return Work{index, job.NextFile++};
        }
    }
    return std::nullopt;
}

void PartReader::Do(const Work& work)
{
    Job& job = *jobs_[std::size_t(work.JobIndex)];
    try {
        if (work.File < 0) {
            std::vector<ListedEntry> entries = ListEntries(job.Folder + QStringLiteral("*.bmp"));
            const std::lock_guard<std::mutex> lock(mutex_);
            job.Files.Variants.resize(entries.size());
            job.Files.Entries = std::move(entries);
            job.Step = Job::Stage::Listed;
        } else {
            const ListedEntry& entry = job.Files.Entries[std::size_t(work.File)];
            bool tooLarge = false;
            try {
                // Each file has its own slot, written by the one thread that claimed it.
                job.Files.Variants[std::size_t(work.File)] = ReadVariant(job.Folder + entry.Name, entry.IsFile, job.PixelsHeld);
            } catch (const TooLarge&) {
                tooLarge = true;
            }
            const std::lock_guard<std::mutex> lock(mutex_);
            --job.InFlight;
            if (tooLarge)
                job.Files.TooLarge = true;
        }
    } catch (...) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (work.File >= 0)
            --job.InFlight;
        else
            job.Step = Job::Stage::Listed; // nothing to read; the failure is what counts
        if (!failure_)
            failure_ = std::current_exception();
    }
    changed_.notify_all();
}

void PartReader::WorkUntilStopped()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (const std::optional<Work> work = ClaimLocked()) {
            lock.unlock();
            Do(*work);
            lock.lock();
        } else {
            changed_.wait(lock);
        }
    }
}

} // namespace varnhold
