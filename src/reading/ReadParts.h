#pragma once

#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace varnhold {

// One part read again: its new strip, its palettes, and everything in its folder that could not
// be read.
struct PartRead {
    Part Of = Part::Head;
    Strip NewStrip;
    PaletteSet NewPalettes;
    std::vector<StartupProblem> Problems;
};

// What one reload made of the parts it was asked for, in the order asked. Generation is the
// number the caller gave when it started the reload (see ReloadGenerations).
struct PartsRead {
    std::uint64_t Generation = 0;
    std::vector<PartRead> Parts;
    // The library file as read at the start of this reload: the strips were read by its layout,
    // and its rules are the ones Random draws by from then on.
    LibraryFile File;
};

// "Background.bmp" read again. Pixels is empty when there is none or it cannot be read; the
// reason is then in Problems.
struct BackgroundRead {
    std::uint64_t Generation = 0;
    Image Pixels;
    std::vector<StartupProblem> Problems;
};

// The character's ramps read again, and the palettes among them that could not be used.
struct RampsRead {
    std::uint64_t Generation = 0;
    std::vector<Ramp> Ramps;
    std::vector<StartupProblem> Problems;
};

// The file beside the part folders that the views draw the tile on: the bitmap, or when there is
// none, the PNG image.
inline const QString BackgroundFileName = QStringLiteral("Background.bmp");
inline const QString BackgroundPngFileName = QStringLiteral("Background.png");
// The background's path under libraryFolder, or empty when there is none.
QString FindBackground(const QString& libraryFolder);

// Reads the parts' folders under libraryFolder (which ends in a separator) exactly as
// LoadPartStrips does at start-up: the same strips, the same problems. Once stop is requested the
// reading ends at the next file, and what it returns is incomplete, only to be thrown away.
PartsRead ReadParts(const QString& libraryFolder, const QList<Part>& parts, std::uint64_t generation = 0,
                    const std::stop_token& stop = {});
BackgroundRead ReadBackground(const QString& libraryFolder, std::uint64_t generation = 0);
RampsRead ReadRampsAgain(const QString& libraryFolder, std::uint64_t generation = 0);

// The same, on a thread of Qt's global pool. Nothing is shared with the caller: the folder and
// the list are copied, and the value comes back whole through the future. Files may change while
// they are read; whatever was read is still a consistent strip, and the change is told again by
// the watcher, so a newer reload follows and the caller drops this one's stale parts.
QFuture<PartsRead> ReadPartsAsync(const QString& libraryFolder, const QList<Part>& parts, std::uint64_t generation,
                                  std::stop_token stop = {});
QFuture<BackgroundRead> ReadBackgroundAsync(const QString& libraryFolder, std::uint64_t generation);
QFuture<RampsRead> ReadRampsAsync(const QString& libraryFolder, std::uint64_t generation);

// Which reload of each part (and of the background) is the newest one started, so that the UI
// thread swaps in only the newest read of each. Reloads may finish in any order: one started for
// a change, then another for a later change, may come back second-first.
//
//   const std::uint64_t generation = generations.Start(parts);
//   watcher->setFuture(ReadPartsAsync(libraryFolder, parts, generation));
//   ... when it has finished, on the UI thread:
//   for (PartRead& read : result.Parts)
//       if (generations.IsNewest(read.Of, result.Generation))
//           swap read.NewStrip in, show read.Problems;
class ReloadGenerations {
public:
    // A new generation, from now on the newest for each of these parts.
    std::uint64_t Start(const QList<Part>& parts);
    std::uint64_t StartBackground();
    std::uint64_t StartRamps();

    bool IsNewest(Part part, std::uint64_t generation) const { return newest_[part] == generation; }
    bool IsNewestBackground(std::uint64_t generation) const { return newestBackground_ == generation; }
    bool IsNewestRamps(std::uint64_t generation) const { return newestRamps_ == generation; }

private:
    std::uint64_t last_ = 0;
    PerPart<std::uint64_t> newest_;
    std::uint64_t newestBackground_ = 0;
    std::uint64_t newestRamps_ = 0;
};

} // namespace varnhold
