// Start-up and composition costs on generated libraries: LoadPartStrips against the cost of
// decoding the same files once with nothing else done, the same load of a PNG library, ComposeTile
// with every part picked, and a composition file opened over a loaded library.

#include "LibraryFlag.h"
#include "Median.h"
#include "PartLibrary.h"

#include "catalogue/Catalogue.h"
#include "compose/Composition.h"
#include "compose/Commands.h"
#include "compose/ComposeTile.h"
#include "compose/CompositionFile.h"
#include "layered/LayeredExport.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "recovery/RecoveryKeeper.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace varnhold::bench {
namespace {

using Clock = std::chrono::steady_clock;

void LoadStrips(benchmark::State& state, const QString& libraryFolder, int n)
{
    for (auto _ : state) {
        auto parts = std::make_unique<PartStrips>();
        const auto problems = LoadPartStrips(*parts, libraryFolder);
        benchmark::DoNotOptimize((*parts)[Part::ItemRight].Pixels.ToQImage().constBits());
        // Start-up keeps its strips until the window closes: releasing them is not its cost.
        state.PauseTiming();
        parts.reset();
        if (!problems.empty())
            state.SkipWithError("the generated library has files LoadPartStrips cannot read");
        state.ResumeTiming();
    }
    state.counters["files"] = double(PartCount) * n;
}

// What start-up reads: every strip, and every palette and ramp.
void StartUp(benchmark::State& state, const QString& libraryFolder, bool withPalettes)
{
    WritePalettes(libraryFolder, withPalettes);
    for (auto _ : state) {
        auto parts = std::make_unique<PartStrips>();
        auto problems = LoadPartStrips(*parts, libraryFolder);
        const LibraryPalettes palettes = ReadLibraryPalettes(libraryFolder, problems);
        benchmark::DoNotOptimize(palettes.Ramps.data());
        state.PauseTiming();
        if (!problems.empty() || palettes.Ramps.size() != (withPalettes ? 2u : 0u))
            state.SkipWithError("the generated library or its palettes could not all be read");
        parts.reset();
        state.ResumeTiming();
    }
    WritePalettes(libraryFolder, false);
}

// The least any loader has to do: read and decode every file once, one after the other.
void DecodeOnce(benchmark::State& state, const QStringList& paths)
{
    for (auto _ : state) {
        for (const QString& path : paths) {
            QImageReader reader(path, "bmp");
            QImage image;
            if (!reader.read(&image))
                state.SkipWithError("a generated file does not decode");
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.counters["files"] = double(paths.size());
}

// Median of batches, so that one call (a few microseconds) is not lost in the clock's own cost
// and a batch interrupted by another process on the machine does not move the result.
void Compose(benchmark::State& state, const PartStrips& parts, const Composition& composition)
{
    constexpr int Batch = 64;
    Image tile(TileSize, TileSize);
    std::vector<double> perCall;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            ComposeTile(tile, parts, composition);
            benchmark::DoNotOptimize(tile.ScanLine(0));
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        perCall.push_back(elapsed.count() / Batch);
    }
    state.counters["median_per_call_s"] = Median(perCall);
    state.counters["calls_per_iteration"] = Batch;
}

PartStrips LoadedStrips(const QString& libraryFolder)
{
    PartStrips parts;
    if (!LoadPartStrips(parts, libraryFolder).empty())
        throw std::runtime_error("the generated library has files LoadPartStrips cannot read");
    return parts;
}

Composition PickedEverywhere()
{
    Composition composition;
    for (Part part : AllParts)
        composition.Parts[part].Variant = QStringLiteral("variant 0001.bmp"); // the generator's full 32×32 figure
    return composition;
}

// What opening a saved composition costs once the library is loaded: the file read and parsed,
// its picks found by name among the strips, the tile composed. Timed one by one: each is tens of
// microseconds, well above the clock's own cost.
void OpenComposition(benchmark::State& state, const PartStrips& parts, const QString& path)
{
    Image tile(TileSize, TileSize);
    std::vector<double> perOpen;
    for (auto _ : state) {
        const auto start = Clock::now();
        const Composition composition = ReadCompositionFile(path);
        ComposeTile(tile, parts, composition);
        benchmark::DoNotOptimize(tile.ScanLine(0));
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        perOpen.push_back(elapsed.count());
        state.PauseTiming();
        for (Part part : AllParts)
            if (PickedCell(composition, part, parts[part]) != 1)
                state.SkipWithError("the opened composition did not find its picks");
        state.ResumeTiming();
    }
    state.counters["median_per_call_s"] = Median(perOpen);
}

// A character exported as a layered file in a warm process: its eleven layers composed, encoded
// and the file written beside its target and moved into place. Timed one by one.
void ExportLayeredFile(benchmark::State& state, const PartStrips& parts, const Composition& composition,
                       LayeredFormat format)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/character.") + Extension(format);
    const LibraryPalettes palettes;
    PieceBoxes boxes(parts);
    std::vector<double> perExport;
    for (auto _ : state) {
        const auto start = Clock::now();
        ExportLayered(path, format, parts, nullptr, composition, palettes, boxes, 1);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        perExport.push_back(elapsed.count());
    }
    state.counters["median_per_call_s"] = Median(perExport);
}

// One write of the recovery file as the window's timer makes it: what the UI thread does (the
// character encoded and handed to the writing thread), and apart from it the whole write until
// the file is in place. Timed one by one; the first write, which makes the folder and takes the
// lock, is left out.
void KeepForRecovery(benchmark::State& state, const Composition& composition)
{
    QTemporaryDir folder;
    const RecoveredCharacter character{composition, QStringLiteral("/home/artist/characters/knight.varnhold"),
                                       QStringLiteral("/home/artist/library/"), QDateTime::currentDateTime()};
    RecoveryKeeper keeper(folder.path(), [&] { return std::optional<RecoveredCharacter>(character); });
    keeper.keepNow();
    keeper.waitForWrites();
    std::vector<double> onUiThread;
    std::vector<double> written;
    for (auto _ : state) {
        const auto start = Clock::now();
        keeper.keepNow();
        const auto handedOver = Clock::now();
        keeper.waitForWrites();
        const auto done = Clock::now();
        onUiThread.push_back(std::chrono::duration<double>(handedOver - start).count());
        written.push_back(std::chrono::duration<double>(done - start).count());
    }
    if (!QFile::exists(keeper.path()))
        state.SkipWithError("no recovery file was written");
    state.counters["median_per_call_s"] = Median(onUiThread);
    state.counters["max_per_call_s"] = *std::max_element(onUiThread.begin(), onUiThread.end());
    state.counters["median_written_s"] = Median(written);
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    using namespace varnhold::bench;
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QString root = LibraryRootFromArguments(argc, argv, "FOLDER holds one generated library per size: 10/, 100/, ...");
    const std::vector<int> sizes = LibrarySizes(root);
    if (sizes.empty())
        return 2;

    for (int n : sizes) {
        const QString folder = LibraryFolder(root, n);
        // Floor first, then the loader, at each size: any drift of the machine hits both alike.
        benchmark::RegisterBenchmark(("DecodeOnce/" + std::to_string(n)).c_str(), DecodeOnce, VariantPaths(folder))
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("LoadPartStrips/" + std::to_string(n)).c_str(), LoadStrips, folder, n)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
    }
    // The same library written as PNG, where the report has written one (png/1000/ and so on).
    const QString pngRoot = root + QStringLiteral("/png");
    if (QDir(pngRoot).exists())
        for (int n : LibrarySizes(pngRoot))
            benchmark::RegisterBenchmark(("LoadPartStripsPng/" + std::to_string(n)).c_str(), LoadStrips,
                                         LibraryFolder(pngRoot, n), n)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
    // With and without palettes taking turns, so that a drift of the machine hits both alike.
    for (const bool withPalettes : {false, true, false, true})
        benchmark::RegisterBenchmark(withPalettes ? "StartUpWithPalettes" : "StartUpWithoutPalettes", StartUp,
                                     LibraryFolder(root, sizes.back()), withPalettes)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
    const varnhold::PartStrips strips = LoadedStrips(LibraryFolder(root, sizes.back()));
    benchmark::RegisterBenchmark("ComposeTile/eleven parts picked", Compose, strips, PickedEverywhere())
        ->Unit(benchmark::kMicrosecond)->UseManualTime();
    const QString compositionPath = root + QStringLiteral("/eleven parts.") + varnhold::CompositionSuffix;
    varnhold::SaveCompositionFile(PickedEverywhere(), compositionPath);
    benchmark::RegisterBenchmark(("OpenComposition/" + std::to_string(sizes.back())).c_str(), OpenComposition, strips,
                                 compositionPath)
        ->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("KeepForRecovery/eleven parts", KeepForRecovery, PickedEverywhere())
        ->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(200);
    benchmark::RegisterBenchmark("LayeredExportOra/eleven layers", ExportLayeredFile, strips, PickedEverywhere(),
                                 varnhold::LayeredFormat::OpenRaster)
        ->Unit(benchmark::kMicrosecond)->UseRealTime();
    benchmark::RegisterBenchmark("LayeredExportAseprite/eleven layers", ExportLayeredFile, strips, PickedEverywhere(),
                                 varnhold::LayeredFormat::Aseprite)
        ->Unit(benchmark::kMicrosecond)->UseRealTime();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
