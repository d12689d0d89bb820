// Animated characters, measured as an artist meets them: one character exported with all three
// metadata files, in this process (warm) and in a fresh one, and as paper dolls; a cast of 1,000 animated characters
// then exported to a folder; and start-up on an animated library against a classic library of the
// same pictures. Prints one JSON object of rows for varnhold_bench_report:
//   {"rows": [{"label": ..., "value": seconds, "unit": "s", "target": ..., "limit": ...}, ...]}
//
//   varnhold_bench_animated ROOT             every row, the libraries written under ROOT
//   varnhold_bench_animated --load LIBRARY   one start-up's load of LIBRARY (the layout, then the
//                                            strips), for the report to time in a fresh process

#include "AnimatedLibrary.h"
#include "ChildRun.h"
#include "Median.h"
#include "Rows.h"

#include "animation/LibraryLayout.h"
#include "libraryfile/LibraryFile.h"
#include "catalogue/Catalogue.h"
#include "cli/ExportCharacter.h"
#include "compose/ComposeFrame.h"
#include "compose/Composition.h"
#include "compose/CompositionFile.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sched.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>


namespace varnhold::bench {
namespace {

// 48 × 48 cells, four directions of nine frames: a sheet of 9 × 4 cells, 432 × 192 pixels.
const QByteArray LibraryFile = R"({"format": "varnhold-library", "version": 1, "tile": [48, 48], "animations": [
    {"name": "walk", "directions": ["down", "left", "right", "up"], "frames": 9, "ms": 100, "loop": true}]})";
// Columns and Rows restate the nine frames and four directions in LibraryFile and DrawOnceFile.
// The sheets are drawn from these constants and the layout is read from the JSON, so a change to
// one needs the same change in the other.
constexpr int Columns = 9;
constexpr int Rows = 4;
constexpr int Tile = 48;
// Eleven parts of 6 variants make the 66 pictures that the start-up row names in its label. That
// label holds the number as text, so it has to be changed along with this.
constexpr int VariantsPerPart = 6;
// The row label spells out "1,000", so it does not follow this constant.
constexpr int CastSize = 1000;
constexpr int FreshRuns = 9;
// The cast judged on every core, against one core: the cast of the target.
constexpr int LargeCastSize = 10000;
// An upper bound: FirstCores returns fewer on a machine that allows fewer, and the row's label
// lists the cores really used.
constexpr int LargeCastCores = 4;
constexpr int LargeCastRuns = 3;
// A sheet of a few characters of an animated library much larger than they draw.
constexpr int SheetVariantsPerPart = 100;
constexpr int SheetCharacters = 10;

// Ends the whole measurement by exception. Measure prints its rows as its last step, so a failed
// check leaves no partial JSON behind.
[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// Each variant a whole sheet: in every cell a block of its own colour, moved a pixel a frame and
// placed by direction, so that no two frames, variants or parts draw the same pixels.
void WriteAnimatedParts(const QString& libraryFolder)
{
    // The state starts from the same number on each call, so two calls write the same pictures.
    // The comparison of the animated with the classic library depends on that.
    std::uint32_t state = 20261216;
    // A linear congruential step, wrapping modulo 2^32. The low bits of such a generator repeat
    // after short periods, so the lowest eight are dropped and 24 remain, just enough for a
    // colour.
    const auto next = [&] {
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    for (Part part : AllParts) {
        const QString folder = libraryFolder + PartName(part) + QLatin1Char('/');
        // QImage::save does not create folders, so the part's folder has to exist before the first
        // sheet is saved.
        QDir().mkpath(folder);
        for (int variant = 1; variant <= VariantsPerPart; ++variant) {
            QImage sheet(Columns * Tile, Rows * Tile, QImage::Format_ARGB32);
            sheet.fill(Qt::transparent);
            // Five numbers are drawn per variant, in the order colour, width, height, left, top.
            // Adding or reordering a draw changes this sheet and the ones after it.
            const QRgb colour = 0xFF000000 | (next() & 0xFFFFFF);
            // Width and height each fall between 6 and 25 pixels, so the remainders taken below
            // for left and top are never by zero.
            const int width = 6 + int(next() % 20);
            const int height = 6 + int(next() % 20);
            // Leaves room for the unshifted block: a width of 25 gives a left of 0 to 22, so its
            // last column is at most 22 + 24 = 46, inside the 48 pixel cell.
            const int left = int(next() % std::uint32_t(Tile - width));
            const int top = int(next() % std::uint32_t(Tile - height));
            // The diagonal gaps change with each column, and the block steps right every third
            // column and down with each row. With left 10 and top 5, the pixel x = y = 0 in column
            // 4, row 2 lands at 4 × 48 + 10 + 1 = 203, 2 × 48 + 5 + 2 = 103. The shift can pass
            // the cell's edge (22 + 24 + 2 = 48), so the minimum holds it at 47 and out of the
            // neighbouring cell.
            for (int row = 0; row < Rows; ++row)
                for (int column = 0; column < Columns; ++column)
                    for (int y = 0; y < height; ++y)
                        for (int x = 0; x < width; ++x)
                            if ((x + y + column) % 3 != 0)
                                sheet.setPixel(column * Tile + std::min(Tile - 1, left + x + column / 3),
                                               row * Tile + std::min(Tile - 1, top + y + row), colour);
            // The number is padded to two digits, "variant 01.png", which is the name the
            // compositions below pick by.
            if (!sheet.save(folder + QStringLiteral("variant %1.png").arg(variant, 2, 10, QLatin1Char('0'))))
                Fail(QStringLiteral("cannot write %1").arg(folder));
        }
    }
}

// Replaces whatever the file held. A short write counts as a failure as much as a file that cannot
// be opened.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

// Picks by file name, so it fits any library whose part folders were filled by WriteAnimatedParts,
// including the one drawn once, which keeps the same names.
Composition FirstOfEveryPart()
{
    Composition composition;
    for (Part part : AllParts)
        composition.Parts[part].Variant = QStringLiteral("variant 01.png");
    return composition;
}

// The same library drawn once: its right row never drawn but the left one mirrored, and Item right
// a 9 × 24 picture drawn once a variant, on a hand marked in Points.png that moves a pixel a
// frame.
const QByteArray DrawOnceFile = R"({"format": "varnhold-library", "version": 1, "tile": [48, 48], "animations": [
    {"name": "walk", "directions": ["down", "left", "right", "up"], "frames": 9, "ms": 100, "loop": true}],
    "mirror": {"right": "left"}, "points": {"hand_right": "#ff0000", "hand_left": "#0000ff"},
    "attach": {"Item right": "hand_right"}})";
// The place of "right" in the directions of DrawOnceFile, counted from 0: down 0, left 1, right 2,
// up 3. Its mirror source is therefore row 1.
constexpr int RightRow = 2;

void WriteDrawOnceLibrary(const QString& libraryFolder)
{
    // Starts from the full set of sheets and then changes them in place, so the parts other than
    // Item right keep their drawn rows as in the animated library.
    WriteAnimatedParts(libraryFolder);
    for (Part part : AllParts) {
        const QString folder = libraryFolder + PartName(part) + QLatin1Char('/');
        for (int variant = 1; variant <= VariantsPerPart; ++variant) {
            const QString path = folder + QStringLiteral("variant %1.png").arg(variant, 2, 10, QLatin1Char('0'));
            // Item right is attached to a hand, so its sheet is replaced under the same name by
            // one small picture, and there is no row to clear.
            if (part == Part::ItemRight) {
                QImage sword(9, 24, QImage::Format_ARGB32);
                sword.fill(Qt::transparent);
                // A stripe three pixels wide down the middle. The colour differs by variant and by
                // line: variant 1 starts at 0x203040 and its next line is 0x203041, while variant
                // 6 starts at 0xC12180.
                for (int y = 0; y < 24; ++y)
                    for (int x = 3; x < 6; ++x)
                        sword.setPixel(x, y, 0xFF000000 | QRgb(0x203040 * variant + y));
                if (!sword.save(path))
                    Fail(QStringLiteral("cannot write %1").arg(path));
                continue;
            }
            QImage sheet(path);
            for (int y = RightRow * Tile; y < (RightRow + 1) * Tile; ++y)
                for (int x = 0; x < sheet.width(); ++x)
                    sheet.setPixel(x, y, 0);
            if (!sheet.save(path))
                Fail(QStringLiteral("cannot write %1").arg(path));
        }
    }
    // A format without alpha on plain white, so the two mark colours named in DrawOnceFile are the
    // only other pixels in the picture.
    QImage points(Columns * Tile, Rows * Tile, QImage::Format_RGB32);
    points.fill(Qt::white);
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (row != RightRow) {
                points.setPixel(column * Tile + 12 + column, row * Tile + 30, 0xFFFF0000);
                points.setPixel(column * Tile + 34 - column, row * Tile + 30, 0xFF0000FF);
            }
    if (!points.save(libraryFolder + QStringLiteral("Points.png")))
        Fail(QStringLiteral("cannot write %1Points.png").arg(libraryFolder));
    WriteFile(libraryFolder + LibraryLayoutFileName, DrawOnceFile);
}

// The median time to compose one frame of each composition in its row, the two taking turns a
// batch at a time, so that a burst of load elsewhere falls on both.
std::pair<double, double> MedianFrameSeconds(const PartStrips& strips, const LibraryLayout& layout,
                                             const Composition& first, int firstRow, const Composition& second,
                                             int secondRow)
{
    // One frame is too short to time by itself, so 512 are timed together and the time divided.
    // The frame number runs through the nine columns: columns 0 to 7 come up 57 times and column 8
    // comes up 56 times, the same mix for both compositions.
    constexpr int Batch = 512;
    const LibraryPalettes palettes;
    // One image is drawn into throughout, so its allocation is not part of any sample.
    Image frame(layout.TileWidth, layout.TileHeight);
    std::vector<double> firstSamples;
    std::vector<double> secondSamples;
    for (int round = 0; round < 41; ++round)
        for (int which = 0; which < 2; ++which) {
            // The choice between first and second is made inside the timed loop for both sides
            // alike, so it does not favour either.
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < Batch; ++i)
                ComposeFrame(frame, strips, layout, which == 0 ? first : second, palettes, which == 0 ? firstRow : secondRow,
                             i % Columns);
            (which == 0 ? firstSamples : secondSamples).push_back(timer.nsecsElapsed() * 1e-9 / Batch);
        }
    return {Median(firstSamples), Median(secondSamples)};
}

// A program run to its end in a process of its own; its wall time.
double RunWall(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // RunTimed throws unless the program ends with status 0, so the time of a failed run never
    // becomes a sample. The time includes starting the process.
    return RunTimed(program, arguments, workingFolder).Seconds;
}

// The limit is in seconds whatever unit the target's text uses: "≤ 20 ms" goes with 0.020. A row
// held to no target leaves both at their defaults.
QJsonObject SecondsRow(const QString& label, double value, const QString& target = {}, double limit = 0)
{
    return Row(label, value, QStringLiteral("s"), target, limit);
}

// The first count processors this process may run on, as taskset takes them ("0,1,2,3"): fewer
// on a machine with fewer, so that a run held to two cores stays on them.
QString FirstCores(int count)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Asks for the processors allowed to this process, not those of the machine, because a
    // container or an outer taskset may permit fewer.
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        Fail(QStringLiteral("cannot ask which processors this process may use"));
    QStringList cores;
    // With processors 2, 3, 6 and 7 allowed, a count of 2 gives "2,3" and a count of 8 gives
    // "2,3,6,7".
    for (int cpu = 0; cpu < CPU_SETSIZE && int(cores.size()) < count; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cores << QString::number(cpu);
    return cores.join(QLatin1Char(','));
}

// Every file of the folder, by name, with its bytes.
std::map<QString, QByteArray> FilesOf(const QString& folder)
{
    // Keyed by name, so comparing two of these maps compares the names and the contents at once.
    // The whole folder is held in memory.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            Fail(QStringLiteral("cannot read ") + file.fileName());
        files[name] = file.readAll();
    }
    return files;
}

// The work of one --load process. The problems found are not reported; the exit status alone tells
// the parent whether strips were loaded.
int LoadOnce(const QString& libraryFolder)
{
    std::vector<StartupProblem> problems;
    const std::optional<LibraryLayout> layout = ReadLibraryLayout(libraryFolder, problems);
    PartStrips strips;
    // A library without a layout is loaded with a null one, the classic way.
    LoadPartStrips(strips, libraryFolder, layout ? &*layout : nullptr);
    // Status 1 makes RunTimed throw in the parent, so a load that found no head variants cannot
    // pass for a fast start-up.
    return strips[Part::Head].CellCount() > 1 ? 0 : 1;
}

// Runs the measurements one after another, each in a block of its own so that its strips are
// released before the next. The animated library written first serves most of them. The child
// processes run in folders under ROOT and are given its path unchanged, so a relative ROOT would
// be looked up from there.
int Measure(const QString& root)
{
    // The program measured is expected one folder above the one holding this benchmark.
    const QString varnhold = QCoreApplication::applicationDirPath() + QStringLiteral("/../varnhold");
    const QString self = QCoreApplication::applicationFilePath();
    // The closing slash is needed: the writers append part and file names directly to this path.
    const QString animated = root + QStringLiteral("/animated/");
    const QString classic = root + QStringLiteral("/classic/");
    Progress(QStringLiteral("writing an animated library of 11 × %1 sheets of 9 × 4 cells of 48 × 48").arg(VariantsPerPart));
    WriteAnimatedParts(animated);
    WriteFile(animated + LibraryLayoutFileName, LibraryFile);
    // The same pictures without the library file: a classic library of the same bytes.
    WriteAnimatedParts(classic);
    QJsonArray rows;

    Progress(QStringLiteral("one animated character exported with three metadata files, in this process"));
    {
        std::vector<StartupProblem> problems;
        const LibraryLayout layout = *ReadLibraryLayout(animated, problems);
        PartStrips strips;
        LoadPartStrips(strips, animated, &layout);
        const LibraryPalettes palettes;
        // The output paths are worked out once, outside the timing, and each run writes to the
        // same ones.
        const CharacterFiles files = CharacterFilesOf(
            root + QStringLiteral("/warm/knight.png"),
            {AnimationMetaFormat::Json, AnimationMetaFormat::Godot, AnimationMetaFormat::Tiled});
        QDir().mkpath(root + QStringLiteral("/warm"));
        const Composition knight = FirstOfEveryPart();
        std::vector<double> samples;
        // Reading the library and building the composition are already done, so a sample holds the
        // export alone, files included. The first run is not left out, but one slow sample barely
        // moves a median of 31.
        for (int run = 0; run < 31; ++run) {
            QElapsedTimer timer;
            timer.start();
            ExportCharacter(knight, strips, layout, palettes, files);
            samples.push_back(timer.nsecsElapsed() * 1e-9);
        }
        rows.append(SecondsRow(QStringLiteral("export of one animated character, 4 directions × 9 frames at 48×48, "
                                       "PNG + JSON + Godot + Tiled, warm (median of 31)"),
                        Median(samples), QStringLiteral("≤ 20 ms"), 0.020));
    }

    Progress(QStringLiteral("the same in fresh processes, %1 runs").arg(FreshRuns));
    {
        const QString work = root + QStringLiteral("/fresh");
        QDir().mkpath(work);
        // Saved in the folder the commands run in, so they can name the character and their
        // outputs without a path.
        SaveCompositionFile(FirstOfEveryPart(), work + QStringLiteral("/knight.varnhold"));
        const QStringList exportOne{QStringLiteral("export"), QStringLiteral("--library"), animated,
                                    QStringLiteral("knight.varnhold"), QStringLiteral("-o"), QStringLiteral("knight.png"),
                                    QStringLiteral("--meta"), QStringLiteral("json,godot,tiled")};
        // The same character as paper dolls: eleven part sheets, their SpriteFrames, the manifest
        // and the scene.
        QDir().mkpath(work + QStringLiteral("/dolls"));
        const QStringList dollsOne{QStringLiteral("export"), QStringLiteral("--library"), animated,
                                   QStringLiteral("knight.varnhold"), QStringLiteral("--layers"), QStringLiteral("dolls")};
        // One untimed run of each command first, so that the samples do not include a first read
        // of the program and library from disk. The second also leaves the dolls that the check
        // below counts.
        RunWall(varnhold, exportOne, work);
        RunWall(varnhold, dollsOne, work);
        // Two files a part, its sheet and its SpriteFrames, plus the manifest and the scene: 2 ×
        // 11 + 2 = 24.
        if (QDir(work + QStringLiteral("/dolls")).entryList(QDir::Files).size() != 2 * PartCount + 2)
            Fail(QStringLiteral("the paper dolls are not %1 files").arg(2 * PartCount + 2));
        // Taking turns, so that any drift of the machine hits both alike.
        std::vector<double> samples;
        std::vector<double> dollSamples;
        for (int run = 0; run < FreshRuns; ++run) {
            samples.push_back(RunWall(varnhold, exportOne, work));
            dollSamples.push_back(RunWall(varnhold, dollsOne, work));
        }
        rows.append(SecondsRow(QStringLiteral("  the same, \"varnhold export\" in a fresh process (median of %1)").arg(FreshRuns),
                        Median(samples), QStringLiteral("≤ 60 ms"), 0.060));
        rows.append(SecondsRow(QStringLiteral("  its paper dolls, \"varnhold export --layers\": 11 part sheets + SpriteFrames, manifest, "
                                       "scene, fresh (median of %1)")
                            .arg(FreshRuns),
                        Median(dollSamples)));
        // A ratio of two medians from the same alternating runs, which depends less on the
        // machine's speed than either time does: 45 ms against 36 ms would give 1.25.
        rows.append(QJsonObject{{QStringLiteral("label"), QStringLiteral("  paper dolls ÷ the character's export")},
                                {QStringLiteral("value"), Median(dollSamples) / Median(samples)},
                                {QStringLiteral("unit"), QStringLiteral("×")},
                                {QStringLiteral("target"), QStringLiteral("≤ 1.5×")},
                                {QStringLiteral("limit"), 1.5}});
    }

    Progress(QStringLiteral("varnhold cast %1, then export --out-dir of them with three metadata files").arg(CastSize));
    {
        const QString work = root + QStringLiteral("/crowd");
        QDir().mkpath(work + QStringLiteral("/cast"));
        QDir().mkpath(work + QStringLiteral("/out"));
        // The fixed seed asks for the same cast each time, and --overwrite lets the benchmark run
        // again under the same ROOT.
        const double cast = RunWall(varnhold,
                                     {QStringLiteral("cast"), QString::number(CastSize), QStringLiteral("--library"), animated,
                                      QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--out-dir"),
                                      QStringLiteral("cast"), QStringLiteral("--overwrite")},
                                     work);
        // These three words come before the characters, which is why the check below expects 3 +
        // CastSize entries before the remaining options are added.
        QStringList exportAll{QStringLiteral("export"), QStringLiteral("--library"), animated};
        for (const QString& name : QDir(work + QStringLiteral("/cast")).entryList({QStringLiteral("*.varnhold")}, QDir::Files, QDir::Name))
            exportAll << QStringLiteral("cast/") + name;
        // Also stops on files left under ROOT by a larger cast, which would otherwise be exported
        // and timed too.
        if (exportAll.size() != 3 + CastSize)
            Fail(QStringLiteral("the cast wrote %1 characters, not %2").arg(exportAll.size() - 3).arg(CastSize));
        exportAll << QStringLiteral("--out-dir") << QStringLiteral("out") << QStringLiteral("--meta")
                  << QStringLiteral("json,godot,tiled");
        // A single process exports all the characters, so the cost of starting it is spread over
        // the thousand.
        const double exported = RunWall(varnhold, exportAll, work);
        const qsizetype written = QDir(work + QStringLiteral("/out")).entryList(QDir::Files).size();
        // The sheet, its JSON, SpriteFrames, Godot scene and Tiled tileset.
        if (written != 5 * CastSize)
            Fail(QStringLiteral("the export wrote %1 files, not %2").arg(written).arg(5 * CastSize));
        rows.append(SecondsRow(QStringLiteral("1,000 animated characters: cast, then export --out-dir with three metadata files"),
                        cast + exported, QStringLiteral("≤ 10 s"), 10));
        rows.append(SecondsRow(QStringLiteral("  of which cast"), cast));
        rows.append(SecondsRow(QStringLiteral("  of which export"), exported));
    }

    Progress(QStringLiteral("drawn once: a mirrored row, and a part on a hand, composed beside drawn ones"));
    {
        const QString drawOnce = root + QStringLiteral("/drawonce/");
        WriteDrawOnceLibrary(drawOnce);
        std::vector<StartupProblem> problems;
        const std::optional<LibraryLayout> layout = ReadLibraryLayout(drawOnce, problems);
        PartStrips strips;
        const std::vector<StartupProblem> stripProblems = LoadPartStrips(strips, drawOnce, layout ? &*layout : nullptr);
        // Stops unless the library reads without any problem and row 2 takes its pixels from row
        // 1. Otherwise the rows below would time something other than mirroring and attaching.
        if (!layout || !problems.empty() || !stripProblems.empty() || layout->MirrorSourceRow(RightRow) != 1)
            Fail(QStringLiteral("the library drawn once does not read as written"));
        // Row 1 is the very row that the right one mirrors, so both sides compose the same
        // pictures and the difference is the cost of mirroring.
        const auto [drawn, mirrored] = MedianFrameSeconds(strips, *layout, FirstOfEveryPart(), 1, FirstOfEveryPart(), RightRow);
        rows.append(SecondsRow(QStringLiteral("a frame of eleven parts at 48×48, drawn row (median of 41 batches)"), drawn));
        rows.append(SecondsRow(QStringLiteral("  the same frame in a mirrored row, never drawn"), mirrored));
        rows.append(Row(QStringLiteral("  mirrored ÷ drawn row"), mirrored / drawn, QStringLiteral("×"), QStringLiteral("≤ 1.1×"), 1.1));
        // Each composition picks a single part: Item left has an ordinary sheet, Item right the
        // small picture placed by the hand's mark. Both are drawn in row 0, which is not mirrored.
        Composition sheetPart;
        sheetPart.Parts[Part::ItemLeft].Variant = QStringLiteral("variant 01.png");
        Composition attachedPart;
        attachedPart.Parts[Part::ItemRight].Variant = QStringLiteral("variant 01.png");
        const auto [sheet, attached] = MedianFrameSeconds(strips, *layout, sheetPart, 0, attachedPart, 0);
        rows.append(SecondsRow(QStringLiteral("a part drawn in its sheet, composed alone per frame (median of 41 batches)"), sheet));
        rows.append(SecondsRow(QStringLiteral("  a 9×24 picture drawn once, following the hand, per frame"), attached));
        rows.append(Row(QStringLiteral("  attached ÷ drawn part"), attached / sheet, QStringLiteral("×"), QStringLiteral("≤ 1.2×"), 1.2));
    }

    Progress(QStringLiteral("varnhold cast %1 of the animated library on %2 cores and on one, taking turns")
                 .arg(LargeCastSize).arg(LargeCastCores));
    {
        const QString work = root + QStringLiteral("/large-cast");
        // On a machine that allows one processor this equals the list below, and the ratio of the
        // two casts then says nothing about sharing the work.
        const QString many = FirstCores(LargeCastCores);
        const QString one = FirstCores(1);
        std::vector<double> manySeconds;
        std::vector<double> oneSeconds;
        // A folder for each side, so that the two results can be compared afterwards.
        for (const QString& folder : {QStringLiteral("many"), QStringLiteral("one")})
            QDir().mkpath(work + QLatin1Char('/') + folder);
        // taskset limits the processors and then becomes varnhold in the same process. Its own
        // small start-up cost is in both sides' times.
        const auto cast = [&](const QString& cores, const QString& folder) {
            return RunWall(QStringLiteral("/usr/bin/taskset"),
                           {QStringLiteral("-c"), cores, varnhold, QStringLiteral("cast"), QString::number(LargeCastSize),
                            QStringLiteral("--library"), animated, QStringLiteral("--seed"), QStringLiteral("1"),
                            QStringLiteral("--out-dir"), folder, QStringLiteral("--overwrite")},
                           work);
        };
        for (int run = 0; run < LargeCastRuns; ++run) {
            manySeconds.push_back(cast(many, QStringLiteral("many")));
            oneSeconds.push_back(cast(one, QStringLiteral("one")));
        }
        // Compares what the last run on each side left. The seed is the same, so the number of
        // cores must not change a single byte; files left over from a larger cast fail the count.
        const std::map<QString, QByteArray> onMany = FilesOf(work + QStringLiteral("/many"));
        if (int(onMany.size()) != LargeCastSize || onMany != FilesOf(work + QStringLiteral("/one")))
            Fail(QStringLiteral("the cast on %1 cores did not write the same %2 files as on one").arg(many).arg(LargeCastSize));
        rows.append(SecondsRow(QStringLiteral("animated cast of 10,000 (11 × 6 sheets of 432×192), on cores %1, fresh (median of %2)")
                                   .arg(many)
                                   .arg(LargeCastRuns),
                               Median(manySeconds)));
        rows.append(SecondsRow(QStringLiteral("  the same on one core, the same files byte for byte (median of %1)").arg(LargeCastRuns),
                               Median(oneSeconds)));
        // Held to no target here: the target is against the cast before it judged on every core,
        // which judged on one whatever the cores, and is measured against that build (README).
        rows.append(Row(QStringLiteral("  one core ÷ those cores"), Median(oneSeconds) / Median(manySeconds),
                        QStringLiteral("×")));
    }

    Progress(QStringLiteral("varnhold sheet of %1 characters of an animated library of 11 × %2 sheets")
                 .arg(SheetCharacters).arg(SheetVariantsPerPart));
    {
        const QString work = root + QStringLiteral("/few-of-many");
        const QString library = work + QStringLiteral("/library/");
        // 11 × 100 = 1,100 sheets, of which ten characters can use at most 110.
        GenerateAnimatedLibrary(library, SheetVariantsPerPart, Tile);
        QDir().mkpath(work + QStringLiteral("/cast"));
        // Casting the ten characters is preparation and is not timed.
        RunWall(varnhold, {QStringLiteral("cast"), QString::number(SheetCharacters), QStringLiteral("--library"), library,
                           QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--out-dir"), QStringLiteral("cast"),
                           QStringLiteral("--overwrite")},
                work);
        std::vector<double> seconds;
        double peak = 0;
        for (int run = 0; run < FreshRuns; ++run) {
            // Calls RunTimed directly, because the peak memory is wanted here as well as the time.
            const ChildRun sheet = RunTimed(varnhold, {QStringLiteral("sheet"), QStringLiteral("--library"), library,
                                                       QStringLiteral("cast"), QStringLiteral("-o"), QStringLiteral("sheet.png")},
                                            work);
            seconds.push_back(sheet.Seconds);
            // The worst run is kept, not the median, since the limit is on the most memory any run
            // needs.
            peak = std::max(peak, sheet.PeakBytes);
        }
        // Every sheet of the library as the loader holds it: 4 × 8 cells of 48 × 48, four bytes a pixel.
        const double everySheet = 11.0 * SheetVariantsPerPart * (4 * Tile) * (8 * Tile) * 4;
        rows.append(SecondsRow(QStringLiteral("sheet of %1 animated characters of a library of 11 × %2 sheets, fresh (median of %3)")
                                   .arg(SheetCharacters)
                                   .arg(SheetVariantsPerPart)
                                   .arg(FreshRuns),
                               Median(seconds)));
        rows.append(Row(QStringLiteral("  its peak RSS (worst of %1)").arg(FreshRuns), peak, QStringLiteral("B")));
        rows.append(Row(QStringLiteral("  every sheet of the library, decoded"), everySheet, QStringLiteral("B")));
        rows.append(Row(QStringLiteral("  that peak ÷ every sheet decoded: only what it packs is read"), peak / everySheet,
                        QStringLiteral("×"), QStringLiteral("≤ 0.5×"), 0.5));
    }

    Progress(QStringLiteral("start-up's load of the animated and the classic library of the same pictures, %1 fresh processes each")
                 .arg(FreshRuns));
    {
        // Taking turns, so that any drift of the machine hits both alike.
        std::vector<double> animatedSeconds;
        std::vector<double> classicSeconds;
        for (int run = 0; run < FreshRuns; ++run) {
            // This same program is started again with --load, so a sample covers a process start
            // and one load, with nothing kept from an earlier run.
            classicSeconds.push_back(RunWall(self, {QStringLiteral("--load"), classic}, root));
            animatedSeconds.push_back(RunWall(self, {QStringLiteral("--load"), animated}, root));
        }
        rows.append(SecondsRow(QStringLiteral("start-up's load, classic library of 66 pictures of 432×192, fresh (median of %1)").arg(FreshRuns),
                        Median(classicSeconds)));
        rows.append(SecondsRow(QStringLiteral("  the same pictures as an animated library (median of %1)").arg(FreshRuns),
                        Median(animatedSeconds)));
        // Both libraries hold the same picture bytes, so the ratio shows what reading the layout
        // and treating the sheets as animated adds to a load.
        rows.append(Row(QStringLiteral("  animated ÷ classic start-up"), Median(animatedSeconds) / Median(classicSeconds),
                        QStringLiteral("×"), QStringLiteral("≤ 1.1×"), 1.1));
    }
    // Reached only when each check above has passed, so the report gets either the complete set of
    // rows or none.
    PrintRows(rows);
    return 0;
}

} // namespace
} // namespace varnhold::bench

int main(int argc, char** argv)
{
    // Has to exist before Measure asks for the application's folder and file path.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    return varnhold::bench::RunReportingFailure([&] {
        // The count includes the program's own name. The load is handled first, since it is the
        // mode the benchmark starts itself in.
        if (arguments.size() == 3 && arguments[1] == QLatin1String("--load"))
            return varnhold::bench::LoadOnce(arguments[2]);
        if (arguments.size() != 2)
            throw std::runtime_error("usage: varnhold_bench_animated ROOT | --load LIBRARY");
        return varnhold::bench::Measure(arguments[1]);
    });
}
