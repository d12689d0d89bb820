#include "strips/PartStrips.h"

#include "catalogue/Catalogue.h"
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
PartFiles ReadPartFiles(const QString& folder, long long maxPixels)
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
        if (pixelsHeld > maxPixels) {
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

Strip AssembleStrip(const QString& folder, Part part, const PartFiles& files, long long maxPixels,
                    std::vector<StartupProblem>& problems)
{
    if (files.TooLarge) {
        problems.push_back({part, folder, TooLargeMessage(QStringLiteral("more than %1 pixels").arg(maxPixels))});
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
    if (stripWidth > std::numeric_limits<std::int32_t>::max() || stripWidth * cellHeight > maxPixels) {
        problems.push_back({part, folder, TooLargeMessage(QStringLiteral("%1 × %2 pixels").arg(stripWidth).arg(cellHeight))});
        return {};
    }

    Strip strip;
    strip.CellWidth = std::int32_t(cellWidth);
    strip.Pixels = Image(int(stripWidth), int(cellHeight));
    strip.CellFiles.resize(files.Entries.size() + 1);
    int cell = 1;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].What != Variant::Kind::Loaded)
            continue; // takes no cell: the cells after it shift left and the last stays white
        DrawCentred(variants[i].Pixels, strip.Pixels, cell * int(cellWidth), int(cellWidth), int(cellHeight));
        strip.CellFiles[std::size_t(cell)] = files.Entries[i].Name;
        ++cell;
    }
    return strip;
}

} // namespace

QString Strip::FileOfCell(int cell) const
{
    if (cell < 0 || cell >= CellCount())
        return {};
    return CellFiles[std::size_t(cell)];
}

int Strip::CellOfFile(const QString& fileName) const
{
    if (fileName.isEmpty())
        return 0;
    for (int cell = 1; cell < CellCount(); ++cell)
        if (CellFiles[std::size_t(cell)] == fileName)
            return cell;
    return 0;
}

Strip BuildStrip(const QString& folder, Part part, std::vector<StartupProblem>& problems, long long maxPixels)
{
    return AssembleStrip(folder, part, ReadPartFiles(folder, maxPixels), maxPixels, problems);
}

Strip LoadPartStrip(const QString& programFolder, Part part, std::vector<StartupProblem>& problems)
{
    const QString folder = WithTrailingSeparator(programFolder + QLatin1String(PartNames[part]));
    if (!DirectoryExists(folder)) {
        problems.push_back({part, folder, QStringLiteral("The part folder is missing")});
        return {};
    }
    return BuildStrip(folder, part, problems);
}

std::vector<StartupProblem> LoadPartStrips(PartStrips& strips, const QString& programFolder,
                                           const PartLoaded& partLoaded)
{
    std::vector<StartupProblem> problems;
    for (Part part : AllParts) {
        // The old strip goes first, so that a part read again never holds two strips at once.
        strips[part] = Strip();
        strips[part] = LoadPartStrip(programFolder, part, problems);
        if (partLoaded)
            partLoaded(part);
    }
    return problems;
}

} // namespace varnhold
