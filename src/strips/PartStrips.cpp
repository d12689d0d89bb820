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
#include <limits>

namespace varnhold {
namespace {

// What reading made of one listed name.
struct Variant {
    enum class Kind { NotAFile, Loaded, Failed };
    Kind What = Kind::NotAFile;
    Image Pixels;
    QString Message;
};

// A part folder's listing and every variant decoded from it, in listing order: all a strip is
// built from. TooLarge: the variants together hold more pixels than any strip may, and reading
// stopped there.
struct PartFiles {
    std::vector<ListedEntry> Entries;
    std::vector<Variant> Variants;
    bool TooLarge = false;
};

Variant ReadVariant(const QString& path, bool isFile)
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
    }
    return variant;
}

// Decodes each listed file once, in listing order, on the calling thread: on the two-core
// machine Varnhold is measured on, decoding on a second thread made loading slower, not faster
// (Qt's image reader looks each format up under a lock shared by the whole process).
PartFiles ReadPartFiles(const QString& folder)
{
    PartFiles files;
    files.Entries = ListEntries(folder + QStringLiteral("*.bmp"));
    files.Variants.reserve(files.Entries.size());
    long long pixelsHeld = 0;
    for (const ListedEntry& entry : files.Entries) {
        files.Variants.push_back(ReadVariant(folder + entry.Name, entry.IsFile));
        // Every variant ends up in its own cell of the strip, so the strip has at least as many
        // pixels as all its variants together: past the bound the strip cannot be built anyway.
        const Image& pixels = files.Variants.back().Pixels;
        pixelsHeld += static_cast<long long>(pixels.Width()) * pixels.Height();
        if (pixelsHeld > MaxImagePixels) {
            files.TooLarge = true;
            files.Variants.clear();
            break;
        }
    }
    return files;
}

QString TooLargeMessage(const QString& size)
{
    return QStringLiteral("The strip of this part would be too large (%1); none of its variants were loaded")
        .arg(size);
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

} // namespace

Strip BuildStrip(const QString& folder, int part, std::vector<StartupProblem>& problems)
{
    return AssembleStrip(folder, part, ReadPartFiles(folder), problems);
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
            // The variants live only until they are in the strip.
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
