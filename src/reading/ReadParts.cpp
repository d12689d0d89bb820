/*
 * Reads parts, the background and the ramps into plain values stamped with the caller's generation
 * number; the Async forms run the same functions on a pool thread. ReloadGenerations hands out
 * those numbers from one counter and remembers the latest for each target. It takes no lock, so
 * its calls belong on one thread.
 */
#include "reading/ReadParts.h"

#include "platform/core/ImageFile.h"

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"

#include <QtConcurrent/QtConcurrentRun>

namespace varnhold {

PartsRead ReadParts(const QString& libraryFolder, const QList<Part>& parts, std::uint64_t generation,
                    const std::stop_token& stop)
{
    PartsRead read;
    read.Generation = generation;
    read.Parts.reserve(std::size_t(parts.size()));
    read.File = ReadLibraryFile(libraryFolder);
    // Points into read.File, so it holds for the whole loop; null when the file gave no layout.
    const LibraryLayout* layout = read.File.Layout ? &*read.File.Layout : nullptr;
    for (Part part : parts) {
        // A stop between two parts leaves read.Parts shorter than the list asked for.
        if (stop.stop_requested())
            break;
        PartRead& one = read.Parts.emplace_back();
        one.Of = part;
        one.NewStrip = LoadPartStrip(libraryFolder, part, one.Problems, stop, layout);
        one.NewPalettes = ReadPartPalettes(libraryFolder, part, one.Problems);
    }
    return read;
}

QString FindBackground(const QString& libraryFolder)
{
    for (const QString& name : {BackgroundFileName, BackgroundPngFileName})
        if (FileExists(libraryFolder + name))
            return libraryFolder + name;
    return {};
}

BackgroundRead ReadBackground(const QString& libraryFolder, std::uint64_t generation)
{
    BackgroundRead read;
    read.Generation = generation;
    // As at start-up: no background is no problem; one that cannot be read is.
    const QString path = FindBackground(libraryFolder);
    if (!path.isEmpty()) {
        try {
            // When this throws, Pixels stays empty and the problem is noted without a part.
            read.Pixels = LoadPictureFile(path);
        } catch (const Error& error) {
            read.Problems.push_back({std::nullopt, path, error.Message()});
        }
    }
    return read;
}

RampsRead ReadRampsAgain(const QString& libraryFolder, std::uint64_t generation)
{
    RampsRead read;
    read.Generation = generation;
    read.Ramps = ReadRamps(libraryFolder, read.Problems);
    return read;
}

QFuture<PartsRead> ReadPartsAsync(const QString& libraryFolder, const QList<Part>& parts, std::uint64_t generation,
                                  std::stop_token stop)
{
    // The copied token shares its state with the caller's stop source, so a later request still
    // reaches this read.
    return QtConcurrent::run(
        [libraryFolder, parts, generation, stop] { return ReadParts(libraryFolder, parts, generation, stop); });
}

QFuture<BackgroundRead> ReadBackgroundAsync(const QString& libraryFolder, std::uint64_t generation)
{
    return QtConcurrent::run(ReadBackground, libraryFolder, generation);
}

QFuture<RampsRead> ReadRampsAsync(const QString& libraryFolder, std::uint64_t generation)
{
    return QtConcurrent::run(ReadRampsAgain, libraryFolder, generation);
}

std::uint64_t ReloadGenerations::Start(const QList<Part>& parts)
{
    // Start for A and B gives 1, then Start for A alone gives 2: result 1 is now stale for A but
    // still the newest for B.
    ++last_;
    for (Part part : parts)
        newest_[part] = last_;
    return last_;
}

std::uint64_t ReloadGenerations::StartBackground()
{
    // Draws on the shared counter but marks only the background, so part reads under way stay
    // valid.
    newestBackground_ = ++last_;
    return last_;
}

std::uint64_t ReloadGenerations::StartRamps()
{
    newestRamps_ = ++last_;
    return last_;
}

} // namespace varnhold
