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

Variant ReadVariant(const QString& path, std::atomic<long long>& pixelsHeld)
{
    Variant variant;
    if (!FileExists(path)) {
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
std::vector<Variant> ReadVariants(const QString& folder, const QStringList& names)
{
    std::vector<Variant> variants(names.size());
    std::atomic<long long> pixelsHeld{0};
    std::atomic<int> next{0};
    std::atomic<bool> tooLarge{false};
    auto work = [&] {
        for (int i = next++; i < names.size() && !tooLarge; i = next++) {
            try {
                variants[i] = ReadVariant(folder + names[i], pixelsHeld);
            } catch (const TooLarge&) {
                tooLarge = true;
            }
        }
    };
    const int threads = names.size() < 16 ? 1 : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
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

} // namespace

Strip BuildStrip(const QString& folder, int part, std::vector<StartupProblem>& problems)
{
    const QStringList names = ListFileNames(folder + QStringLiteral("*.bmp"));
    std::vector<Variant> variants;
    try {
        variants = ReadVariants(folder, names);
    } catch (const TooLarge&) {
        problems.push_back({part, folder, TooLargeMessage(QStringLiteral("more than %1 pixels").arg(MaxImagePixels))});
        return {};
    }

    int widest = 0;
    int tallest = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].What == Variant::Kind::Failed)
            problems.push_back({part, folder + names[int(i)], variants[i].Message});
        widest = std::max(widest, variants[i].Pixels.Width());
        tallest = std::max(tallest, variants[i].Pixels.Height());
    }
    if (widest == 0 || tallest == 0)
        return {};

    // One white column and row on every side of the largest variant, so that no two variants
    // touch and each cell's non-white box is its own variant's.
    const long long cellWidth = widest + 2LL;
    const long long cellHeight = tallest + 2LL;
    const long long stripWidth = cellWidth * (static_cast<long long>(names.size()) + 1);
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

std::vector<StartupProblem> LoadPartStrips(PartState& state, const QString& programFolder,
                                           const PartLoaded& partLoaded)
{
    std::vector<StartupProblem> problems;
    for (int part = 1; part <= PartCount; ++part) {
        state.Strips[part] = Image();
        state.CellWidth[part] = 0;
        const QString folder = WithTrailingSeparator(programFolder + QLatin1String(PartNames[part]));
        if (!DirectoryExists(folder)) {
            problems.push_back({part, folder, QStringLiteral("The part folder is missing")});
        } else {
            Strip strip = BuildStrip(folder, part, problems);
            state.Strips[part] = std::move(strip.Pixels);
            state.CellWidth[part] = strip.CellWidth;
        }
        if (partLoaded)
            partLoaded(part);
    }
    return problems;
}

} // namespace varnhold
