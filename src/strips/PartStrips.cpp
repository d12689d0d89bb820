#include "strips/PartStrips.h"

#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "strips/DrawCentred.h"
#include "strips/ListFiles.h"
#include "strips/PartReader.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace varnhold {
namespace {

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
    PartReader reader({folder});
    return AssembleStrip(folder, part, reader.Take(0), problems);
}

std::vector<StartupProblem> LoadPartStrips(PartState& state, const QString& programFolder,
                                           const PartLoaded& partLoaded)
{
    std::vector<StartupProblem> problems;
    std::vector<QString> folders;
    PerPart<bool> missing;
    for (int part = 1; part <= PartCount; ++part) {
        folders.push_back(WithTrailingSeparator(programFolder + QLatin1String(PartNames[part])));
        missing[part] = !DirectoryExists(folders.back());
    }
    std::vector<QString> toRead = folders;
    for (int part = 1; part <= PartCount; ++part)
        if (missing[part])
            toRead[std::size_t(part - 1)].clear();

    PartReader reader(std::move(toRead));
    for (int part = 1; part <= PartCount; ++part) {
        const QString& folder = folders[std::size_t(part - 1)];
        state.Strips[part] = Image();
        state.CellWidth[part] = 0;
        if (missing[part]) {
            reader.Take(part - 1);
            problems.push_back({part, folder, QStringLiteral("The part folder is missing")});
        } else {
            // The variants live only until they are in the strip.
            Strip strip = AssembleStrip(folder, part, reader.Take(part - 1), problems);
            state.Strips[part] = std::move(strip.Pixels);
            state.CellWidth[part] = strip.CellWidth;
        }
        if (partLoaded)
            partLoaded(part);
    }
    return problems;
}

} // namespace varnhold
