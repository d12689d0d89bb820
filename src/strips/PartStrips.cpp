#include "strips/PartStrips.h"

#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "strips/DrawCentred.h"
#include "strips/ListFiles.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <optional>
#include <thread>

namespace varnhold {
namespace {

// What the first pass made of one listed name.
struct Variant {
    enum class Kind { NotAFile, Loaded, Failed };
    Kind What = Kind::NotAFile;
    Image Pixels;
    QString Message;
};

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

// Decodes every listed file once, on every core the machine has, keeping the listing order.
std::vector<Variant> ReadVariants(const QString& folder, const std::vector<ListedEntry>& entries)
{
    const int count = int(entries.size());
    std::vector<Variant> variants(entries.size());
    std::atomic<long long> pixelsHeld{0};
    std::atomic<int> next{0};
    std::atomic<bool> tooLarge{false};
    auto work = [&] {
        for (int i = next++; i < count && !tooLarge; i = next++) {
            try {
                variants[i] = ReadVariant(folder + entries[i].Name, entries[i].IsFile, pixelsHeld);
            } catch (const TooLarge&) {
                tooLarge = true;
            }
        }
    };
    const int threads = count < 16 ? 1 : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    if (tooLarge)
        throw TooLarge();
    return variants;
}

QString TooLargeMessage(const QString& size)
{
    return QStringLiteral("The strip of this part would be too large (%1); none of its variants were loaded")
        .arg(size);
}

// A part folder's listing and every variant decoded from it: all a strip is built from.
struct PartFiles {
    std::vector<ListedEntry> Entries;
    std::vector<Variant> Variants;
    bool TooLarge = false;
};

PartFiles ReadPartFiles(const QString& folder)
{
    PartFiles files;
    files.Entries = ListEntries(folder + QStringLiteral("*.bmp"));
    try {
        files.Variants = ReadVariants(folder, files.Entries);
    } catch (const TooLarge&) {
        files.TooLarge = true;
    }
    return files;
}

Strip AssembleStrip(const QString& folder, int part, const PartFiles& files, std::vector<StartupProblem>& problems)
{
    if (files.TooLarge) {
        problems.push_back({part, folder, TooLargeMessage(QStringLiteral("more than %1 pixels").arg(MaxImagePixels))});
        return {};
    }
    const std::vector<Variant>& variants = files.Variants;

    int widest = 0;
    int tallest = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].What == Variant::Kind::Failed)
            problems.push_back({part, folder + files.Entries[i].Name, variants[i].Message});
        widest = std::max(widest, variants[i].Pixels.Width());
        tallest = std::max(tallest, variants[i].Pixels.Height());
    }
    if (widest == 0 || tallest == 0)
        return {};

    // One white column and row on every side of the largest variant, so that no two variants
    // touch and each cell's non-white box is its own variant's.
    const long long cellWidth = widest + 2LL;
    const long long cellHeight = tallest + 2LL;
    const long long stripWidth = cellWidth * (static_cast<long long>(files.Entries.size()) + 1);
    if (stripWidth > std::numeric_limits<std::int32_t>::max() || stripWidth * cellHeight > MaxImagePixels) {
        problems.push_back({part, folder, TooLargeMessage(QStringLiteral("%1 × %2 pixels").arg(stripWidth).arg(cellHeight))});
        return {};
    }

    Strip strip;
    strip.CellWidth = std::int32_t(cellWidth);
    strip.Pixels = Image(int(stripWidth), int(cellHeight));
    int x = int(cellWidth);
    for (const Variant& variant : variants) {
        if (variant.What != Variant::Kind::Loaded)
            continue; // takes no cell: the cells after it shift left and the last stays white
        DrawCentred(variant.Pixels, strip.Pixels, x, int(cellWidth), int(cellHeight));
        x += int(cellWidth);
    }
    return strip;
}

// A part whose files are being read while the part before it is finished.
struct PendingPart {
    QString Folder;
    bool Missing = false;
    std::future<PartFiles> Files;
};

PendingPart StartReading(const QString& programFolder, int part)
{
    PendingPart pending;
    pending.Folder = WithTrailingSeparator(programFolder + QLatin1String(PartNames[part]));
    pending.Missing = !DirectoryExists(pending.Folder);
    if (!pending.Missing)
        pending.Files = std::async(std::launch::async, ReadPartFiles, pending.Folder);
    return pending;
}

} // namespace

Strip BuildStrip(const QString& folder, int part, std::vector<StartupProblem>& problems)
{
    return AssembleStrip(folder, part, ReadPartFiles(folder), problems);
}

std::vector<StartupProblem> LoadPartStrips(PartState& state, const QString& programFolder,
                                           const PartLoaded& partLoaded)
{
    std::vector<StartupProblem> problems;
    // The next part's files are read while this part's strip is assembled and its picker made,
    // so that filling strips and making pickers hide behind the decoding; only one part read
    // ahead, so that at most two parts' decoded variants are held at once.
    PendingPart next = StartReading(programFolder, 1);
    for (int part = 1; part <= PartCount; ++part) {
        PendingPart current = std::move(next);
        PartFiles files;
        if (!current.Missing)
            files = current.Files.get();
        if (part < PartCount)
            next = StartReading(programFolder, part + 1);

        state.Strips[part] = Image();
        state.CellWidth[part] = 0;
        if (current.Missing) {
            problems.push_back({part, current.Folder, QStringLiteral("The part folder is missing")});
        } else {
            Strip strip = AssembleStrip(current.Folder, part, files, problems);
            state.Strips[part] = std::move(strip.Pixels);
            state.CellWidth[part] = strip.CellWidth;
        }
        files = {}; // this part's variants are in its strip now
        if (partLoaded)
            partLoaded(part);
    }
    return problems;
}

} // namespace varnhold
