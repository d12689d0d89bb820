#include "strips/PartStrips.h"

#include "catalogue/Catalogue.h"
#include "library/ListFiles.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/FolderEntries.h"
#include "platform/core/ImageFile.h"
#include "platform/core/LargeImage.h"
#include "platform/core/PictureBytes.h"
#include "platform/core/PngFile.h"
#include "points/BodyPoints.h"
#include "strips/DrawCentred.h"
#include "strips/FlipFrames.h"
#include "strips/LibraryFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <system_error>
#include <thread>

namespace varnhold {
namespace {

// What reading made of one listed name. A loaded bitmap is nearly always a plain 24- or 32-bit
// file, kept as its headers and rows and copied straight into its cell; any other is decoded on
// its own. A PNG is left to the folder's decoders, which open it themselves.
struct Variant {
    enum class Kind { NotAFile, Loaded, Failed };
    Kind What = Kind::NotAFile;
    bool UndecodedPng = false;
    QByteArray Bytes; // a direct-colour bitmap's headers and rows
    Image Pixels;     // any other file, decoded
    int Width = 0;
    int Height = 0;
    QString Message;
};

// A part folder's listing and every variant read from it, in listing order: all a strip is
// built from. TooLarge: the variants together hold more pixels than any strip may, and reading
// stopped there.
struct PartFiles {
    std::vector<ListedEntry> Entries;
    std::vector<Variant> Variants;
    bool TooLarge = false;
};

void Fail(Variant& variant, const QString& message)
{
    variant = Variant();
    variant.What = Variant::Kind::Failed;
    variant.Message = message;
}

Variant ReadVariant(const OpenFolder& folder, const QString& name, const QString& path, bool isFile)
{
    Variant variant;
    if (!isFile) {
        // A folder named like a bitmap is an ordinary thing to find here; anything else that is
        // not a file (a broken link, a device) is worth telling the artist about.
        if (!DirectoryExists(path))
            Fail(variant, QCoreApplication::translate("varnhold::Strips", "Not a file that can be read"));
        return variant;
    }
    variant.What = Variant::Kind::Loaded;
    if (IsPngName(name)) {
        variant.UndecodedPng = true;
        return variant;
    }
    try {
        const PictureFile file(folder.Handle(), name, path);
        const BmpShape shape = ReadBmpShape(file);
        if (shape.Direct) {
            variant.Bytes = ReadDirectBmp(file);
            variant.Width = shape.Width;
            variant.Height = shape.Height;
        } else {
            variant.Pixels = DecodeBmp(file);
            variant.Width = variant.Pixels.Width();
            variant.Height = variant.Pixels.Height();
        }
    } catch (const Error& error) {
        Fail(variant, error.Message());
    }
    return variant;
}

// The threads PNGs are decoded on. A pool of their own: reads of parts run on Qt's global pool
// and wait there for their decoding, which would never start if it queued behind them. Kept for
// the life of the program, like the global pool; idle threads end on their own.
QThreadPool& PngDecoders()
{
    static QThreadPool* const pool = new QThreadPool;
    return *pool;
}

// Inflating a PNG costs far more than reading it, where a bitmap costs little beyond its reading:
// the folder's PNGs are opened and decoded on every core at once, once its bitmaps are read.
// Together their pictures may hold at most budget pixels, and only pictures that decode count:
// each decoder takes its picture's pixels from the budget before decoding and gives them back
// when the file fails, so that memory never holds more than the budget, and a file that
// declares a huge picture it cannot fill fails alone. A picture that finds the budget taken
// waits until every other is done; if it still does not fit, the folder is too large, but only
// if the picture can be had at all, which is checked a row at a time. True when too large.
bool DecodePngs(std::vector<Variant>& variants, const OpenFolder& open, const QString& folder,
                const std::vector<ListedEntry>& entries, long long budget, const std::stop_token& stop)
{
    std::vector<std::size_t> pngs;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (variants[i].UndecodedPng)
            pngs.push_back(i);
    if (pngs.empty())
        return false; // a folder of bitmaps wakes no other thread
    std::atomic<long long> left{budget};
    const auto take = [&left](long long pixels) {
        long long now = left.load();
        while (now >= pixels)
            if (left.compare_exchange_weak(now, now - pixels))
                return true;
        return false;
    };
    std::vector<std::uint8_t> waiting(variants.size(), 0);
    bool tooLarge = false;
    const auto decode = [&](std::size_t i, bool mayWait) {
        Variant& variant = variants[i];
        // Left undecoded, it would take a cell it cannot fill: it is no variant at all.
        if (stop.stop_requested()) {
            variant = Variant();
            return;
        }
        try {
            const PictureFile file(open.Handle(), entries[i].Name, folder + entries[i].Name);
            const PngShape shape = ReadPngShape(file);
            const long long pixels = static_cast<long long>(shape.Width) * shape.Height;
            if (!take(pixels)) {
                if (mayWait) {
                    waiting[i] = 1;
                    return;
                }
                CheckPngDecodes(file);
                tooLarge = true;
                return;
            }
            try {
                variant.Pixels = DecodePng(file);
            } catch (const Error&) {
                left += pixels;
                throw;
            }
            variant.Width = variant.Pixels.Width();
            variant.Height = variant.Pixels.Height();
            variant.UndecodedPng = false;
        } catch (const Error& error) {
            Fail(variant, error.Message());
        }
    };
    QtConcurrent::blockingMap(&PngDecoders(), pngs, [&](std::size_t i) { decode(i, true); });
    for (std::size_t i : pngs)
        if (waiting[i]) {
            decode(i, false);
            if (tooLarge)
                return true;
        }
    return false;
}

// Reads each listed file once, in listing order; of the files named in only, when given.
PartFiles ReadPartFiles(const QString& folder, long long maxPixels, const std::stop_token& stop,
                        const QSet<QString>* only = nullptr)
{
    PartFiles files;
    files.Entries = ListEntries(folder + PictureFilePatterns);
    if (only)
        std::erase_if(files.Entries, [only](const ListedEntry& entry) { return !only->contains(entry.Name); });
    files.Variants.reserve(files.Entries.size());
    const OpenFolder open(folder);
    long long pixelsHeld = 0;
    for (const ListedEntry& entry : files.Entries) {
        if (stop.stop_requested())
            break;
        files.Variants.push_back(ReadVariant(open, entry.Name, folder + entry.Name, entry.IsFile));
        // Every variant ends up in its own cell of the strip, so the strip has at least as many
        // pixels as all its variants together: past the bound the strip cannot be built anyway.
        const Variant& variant = files.Variants.back();
        pixelsHeld += static_cast<long long>(variant.Width) * variant.Height;
        if (pixelsHeld > maxPixels) {
            files.TooLarge = true;
            files.Variants.clear();
            return files;
        }
    }
    if (DecodePngs(files.Variants, open, folder, files.Entries, maxPixels - pixelsHeld, stop)) {
        files.TooLarge = true;
        files.Variants.clear();
    }
    // A read told to stop may have left files unread or undecoded: nothing of it is kept.
    if (stop.stop_requested())
        return {};
    return files;
}

QString TooLargeMessage(const QString& size)
{
    return QCoreApplication::translate(
               "varnhold::Strips", "The strip of this part would be too large (%1); none of its variants were loaded")
        .arg(size);
}

Strip AssembleStrip(const QString& folder, Part part, const PartFiles& files, long long maxPixels,
                    LargeImageArena& memory, std::vector<StartupProblem>& problems)
{
    if (files.TooLarge) {
        problems.push_back(
            {part, folder,
             TooLargeMessage(QCoreApplication::translate("varnhold::Strips", "more than %1 pixels").arg(maxPixels))});
        return {};
    }
    const std::vector<Variant>& variants = files.Variants;

    int widest = 0;
    int tallest = 0;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].What == Variant::Kind::Failed)
            problems.push_back({part, folder + files.Entries[i].Name, variants[i].Message});
        widest = std::max(widest, variants[i].Width);
        tallest = std::max(tallest, variants[i].Height);
    }
    if (widest == 0 || tallest == 0)
        return {};

    // One white column and row on every side of the largest variant, so that no two variants
    // touch and each cell's non-white box is its own variant's.
    const long long cellWidth = widest + 2LL;
    const long long cellHeight = tallest + 2LL;
    const long long stripWidth = cellWidth * (static_cast<long long>(files.Entries.size()) + 1);
    if (stripWidth > std::numeric_limits<std::int32_t>::max() || stripWidth * cellHeight > maxPixels) {
        problems.push_back(
            {part, folder,
             TooLargeMessage(
                 QCoreApplication::translate("varnhold::Strips", "%1 × %2 pixels").arg(stripWidth).arg(cellHeight))});
        return {};
    }

    Strip strip;
    strip.CellWidth = std::int32_t(cellWidth);
    strip.Pixels = memory.MakeWhiteImage(int(stripWidth), int(cellHeight));
    std::vector<QString> cellFiles(files.Entries.size() + 1);
    strip.VariantWidths.assign(cellFiles.size(), 0);
    int cell = 1;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        if (variants[i].What != Variant::Kind::Loaded)
            continue; // takes no cell: the cells after it shift left and the last stays white
        const Variant& variant = variants[i];
        strip.VariantWidths[std::size_t(cell)] = variant.Width;
        if (variant.Bytes.isEmpty()) {
            DrawCentred(variant.Pixels, strip.Pixels, cell * int(cellWidth), int(cellWidth), int(cellHeight));
        } else {
            const CellCorner corner = CentredCorner(variant.Width, variant.Height, cell * int(cellWidth),
                                                    int(cellWidth), int(cellHeight));
            CopyBmpPixels(variant.Bytes, strip.Pixels, corner.Left, corner.Top);
        }
        cellFiles[std::size_t(cell)] = files.Entries[i].Name;
        ++cell;
    }
    strip.SetCellFiles(std::move(cellFiles));
    return strip;
}

// The variant's own pixels as an image of its size.
Image PixelsOf(const Variant& variant)
{
    if (variant.Bytes.isEmpty())
        return variant.Pixels;
    Image pixels(variant.Width, variant.Height);
    CopyBmpPixels(variant.Bytes, pixels, 0, 0);
    return pixels;
}

// The picture cut to the box of its pixels that are not transparent; empty when it has none.
Image TrimmedToInk(const Image& picture)
{
    Rect box{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* line = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            if (!IsKeyPixel(line[x]))
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    }
    if (box.IsEmpty())
        return {};
    if (box == picture.Bounds())
        return picture;
    Image trimmed(box.Width(), box.Height());
    trimmed.CopyRect(0, 0, picture, box);
    return trimmed;
}

// What the sheets of one part are drawn with besides their files: for each row the row it is
// mirrored from, and for an attached part the point it follows, found in every frame.
struct SheetDrawing {
    const LibraryLayout& Layout;
    std::vector<std::optional<int>> MirroredFrom;
    std::vector<int> Frames;
    const BodyPoints* Points = nullptr; // for an attached part only
    QString Point;
    bool Flips = false; // some frame may be taken flipped

    SheetDrawing(const LibraryLayout& layout, Part part, const BodyPoints* points) : Layout(layout)
    {
        for (int row = 0; row < layout.RowCount(); ++row) {
            MirroredFrom.push_back(layout.MirrorSourceRow(row));
            Frames.push_back(layout.AnimationOfRow(row).Frames);
            Flips = Flips || MirroredFrom.back().has_value();
        }
        if (points && layout.Attach[part]) {
            Points = points;
            Point = layout.Attach[part]->Point;
        }
    }
};

bool IsEmptyFrame(const Image& pixels, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y) {
        const std::uint32_t* line = pixels.ScanLine(y);
        for (int x = left; x < left + width; ++x)
            if (!IsKeyPixel(line[x]))
                return false;
    }
    return true;
}

// Draws a picture of at most one cell into the frame at (left, top), its grip (its bottom row's
// middle pixel) on at, flipped or not, clipped to the frame.
void DrawOnPoint(Image& pixels, const Image& picture, QPoint at, bool flipped, int left, int top, Image& frame)
{
    const QPoint grip = BottomCentre(picture.Width(), picture.Height());
    frame.FillRect(frame.Bounds(), KeyColour);
    if (flipped)
        DrawFlippedKeyed(frame, at.x() - MirroredPixel(grip, picture.Width()).x(), at.y() - grip.y(), picture,
                         picture.Bounds());
    else
        frame.DrawKeyed(at.x() - grip.x(), at.y() - grip.y(), picture);
    pixels.CopyRect(left, top, frame, frame.Bounds());
}

// Draws variant into the strip's cell at cellLeft and marks the frames it takes flipped in flags
// (rows × columns of the cell). A whole sheet is drawn once, and each empty frame of a mirrored
// row taken flipped from the row it mirrors; a picture of one cell is drawn into every tile; a
// smaller one with its grip on the origin in every tile, or, in a part that follows a point, on
// the point in every frame, flipped in the mirrored rows, where the point is the other side's.
void DrawIntoSheetCell(Image& pixels, const Variant& variant, bool isSheet, int cellLeft, const SheetDrawing& drawing,
                       std::uint8_t* flags)
{
    const LibraryLayout& layout = drawing.Layout;
    const int width = layout.TileWidth;
    const int height = layout.TileHeight;
    const int columns = layout.ColumnCount();
    const int rows = layout.RowCount();
    const bool isTile = variant.Width == width && variant.Height == height;
    if (isSheet || (isTile && !drawing.Points)) {
        for (int row = 0; row < (isSheet ? 1 : rows); ++row)
            for (int column = 0; column < (isSheet ? 1 : columns); ++column) {
                const int left = cellLeft + column * width;
                const int top = row * height;
                if (variant.Bytes.isEmpty())
                    pixels.CopyRect(left, top, variant.Pixels, variant.Pixels.Bounds());
                else
                    CopyBmpPixels(variant.Bytes, pixels, left, top);
            }
        if (!isSheet)
            return;
        for (int row = 0; row < rows; ++row) {
            if (!drawing.MirroredFrom[std::size_t(row)])
                continue;
            const int source = *drawing.MirroredFrom[std::size_t(row)];
            for (int column = 0; column < drawing.Frames[std::size_t(row)]; ++column) {
                const int left = cellLeft + column * width;
                if (!IsEmptyFrame(pixels, left, row * height, width, height))
                    continue; // drawn for this side: used as drawn
                DrawFlippedKeyed(pixels, left, row * height, pixels,
                                 Rect{left, source * height, left + width, source * height + height});
                if (flags)
                    flags[std::size_t(row) * std::size_t(columns) + std::size_t(column)] = 1;
            }
        }
        return;
    }
    // Trimmed to what is drawn, so that a picture with a white margin, as classic variants have,
    // is held by its own bottom row and not by the margin under it.
    const Image picture = TrimmedToInk(PixelsOf(variant));
    if (picture.IsEmpty())
        return;
    Image frame(width, height);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int left = cellLeft + column * width;
            const int top = row * height;
            if (!drawing.Points) {
                DrawOnPoint(pixels, picture, layout.OriginPixel(), false, left, top, frame);
                continue;
            }
            if (column >= drawing.Frames[std::size_t(row)])
                continue;
            const std::optional<QPoint> at = drawing.Points->At(drawing.Point, row, column);
            if (!at)
                continue; // the point is not marked here: told once, by the points picture
            const bool flipped = drawing.MirroredFrom[std::size_t(row)].has_value();
            DrawOnPoint(pixels, picture, *at, flipped, left, top, frame);
            if (flipped && flags)
                flags[std::size_t(row) * std::size_t(columns) + std::size_t(column)] = 1;
        }
}

// In an animated library each cell of the strip holds one variant's whole sheet, drawn where it
// stands: cell 0 empty, then each loadable variant of exactly the sheet's size, or of at most one
// tile's size, which is drawn into every tile of its sheet so that it shows on every frame, or
// follows the point its part is attached to. No white border parts the sheets: nothing is
// trimmed, so nothing needs to tell them apart.
Strip AssembleSheetStrip(const QString& folder, Part part, const PartFiles& files, const LibraryLayout& layout,
                         const BodyPoints* points, long long maxPixels, LargeImageArena& memory,
                         std::vector<StartupProblem>& problems)
{
    if (files.TooLarge) {
        problems.push_back(
            {part, folder,
             TooLargeMessage(QCoreApplication::translate("varnhold::Strips", "more than %1 pixels").arg(maxPixels))});
        return {};
    }
    const int sheetWidth = layout.SheetWidth();
    const int sheetHeight = layout.SheetHeight();
    const auto isSheet = [&](const Variant& v) { return v.Width == sheetWidth && v.Height == sheetHeight; };
    const auto isCell = [&](const Variant& v) {
        return v.Width > 0 && v.Height > 0 && v.Width <= layout.TileWidth && v.Height <= layout.TileHeight;
    };
    long long drawn = 0;
    for (std::size_t i = 0; i < files.Variants.size(); ++i) {
        const Variant& variant = files.Variants[i];
        if (variant.What == Variant::Kind::Failed)
            problems.push_back({part, folder + files.Entries[i].Name, variant.Message});
        else if (variant.What == Variant::Kind::Loaded && !isSheet(variant) && !isCell(variant))
            problems.push_back({part, folder + files.Entries[i].Name,
                                QCoreApplication::translate(
                                    "varnhold::Strips", "%1 is %2 × %3 pixels; a variant of this library is %4 × %5 "
                                                        "(the whole sheet) or at most %6 × %7 (one cell, drawn on "
                                                        "every frame)")
                                    .arg(files.Entries[i].Name)
                                    .arg(variant.Width)
                                    .arg(variant.Height)
                                    .arg(sheetWidth)
                                    .arg(sheetHeight)
                                    .arg(layout.TileWidth)
                                    .arg(layout.TileHeight)});
        else if (variant.What == Variant::Kind::Loaded)
            ++drawn;
    }
    if (drawn == 0)
        return {};
    const long long stripWidth = static_cast<long long>(sheetWidth) * (drawn + 1);
    if (stripWidth > std::numeric_limits<std::int32_t>::max() || stripWidth * sheetHeight > maxPixels) {
        problems.push_back(
            {part, folder,
             TooLargeMessage(
                 QCoreApplication::translate("varnhold::Strips", "%1 × %2 pixels").arg(stripWidth).arg(sheetHeight))});
        return {};
    }

    const SheetDrawing drawing(layout, part, points);
    const std::size_t framesPerSheet = std::size_t(layout.RowCount()) * std::size_t(layout.ColumnCount());
    std::vector<std::uint8_t> flags;
    if (drawing.Flips)
        flags.assign(framesPerSheet * std::size_t(drawn + 1), 0);
    Strip strip;
    strip.CellWidth = sheetWidth;
    strip.Pixels = memory.MakeWhiteImage(int(stripWidth), sheetHeight);
    std::vector<QString> cellFiles(std::size_t(drawn) + 1);
    int cell = 1;
    for (std::size_t i = 0; i < files.Variants.size(); ++i) {
        const Variant& variant = files.Variants[i];
        if (variant.What != Variant::Kind::Loaded || (!isSheet(variant) && !isCell(variant)))
            continue;
        DrawIntoSheetCell(strip.Pixels, variant, isSheet(variant), cell * sheetWidth, drawing,
                          flags.empty() ? nullptr : flags.data() + std::size_t(cell) * framesPerSheet);
        cellFiles[std::size_t(cell)] = files.Entries[i].Name;
        ++cell;
    }
    strip.SetCellFiles(std::move(cellFiles));
    if (std::find(flags.begin(), flags.end(), 1) != flags.end())
        strip.SetFlippedFrames(std::move(flags), layout.RowCount(), layout.ColumnCount());
    return strip;
}

// The part's folder under libraryFolder, ending in a separator; empty, and a problem, when it is
// not there.
QString ExistingPartFolder(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems)
{
    const QString folder = WithTrailingSeparator(libraryFolder + QLatin1String(PartNames[part]));
    if (DirectoryExists(folder))
        return folder;
    // A folder named in another letter case is found by a file manager that ignores case, but
    // not here: said, so that the artist renames it rather than wonders.
    const QString otherCase = PartFolderInOtherCase(libraryFolder, part);
    problems.push_back(
        {part, folder,
         otherCase.isEmpty()
             ? QCoreApplication::translate("varnhold::Strips", "The part folder is missing")
             : QCoreApplication::translate("varnhold::Strips",
                                           "The part folder is missing; the folder \"%1\" beside it must be named "
                                           "\"%2\", in that letter case")
                   .arg(otherCase, PartName(part))});
    return {};
}

Strip BuildStripWith(const QString& folder, Part part, std::vector<StartupProblem>& problems, long long maxPixels,
                     LargeImageArena& memory, const std::stop_token& stop = {}, const LibraryLayout* layout = nullptr,
                     const QSet<QString>* only = nullptr, const BodyPoints* points = nullptr)
{
    if (layout)
        return AssembleSheetStrip(folder, part, ReadPartFiles(folder, maxPixels, stop, only), *layout, points,
                                  maxPixels, memory, problems);
    return AssembleStrip(folder, part, ReadPartFiles(folder, maxPixels, stop, only), maxPixels, memory, problems);
}

// The part the points picture's problems are told with: the first attached part in catalogue
// order, so that a start and a read of that part again tell them alike, and once.
std::optional<Part> PartTellingOfPoints(const LibraryLayout& layout)
{
    for (Part part : AllParts)
        if (layout.Attach[part])
            return part;
    return std::nullopt;
}

// The points of the body, when some part of the layout follows one; problems told with part when
// it is the one that tells them.
std::optional<BodyPoints> PointsFor(const QString& libraryFolder, const LibraryLayout* layout, std::optional<Part> part,
                                    std::vector<StartupProblem>& problems)
{
    const std::optional<Part> teller = layout ? PartTellingOfPoints(*layout) : std::nullopt;
    if (!teller || (part && !layout->Attach[*part]))
        return std::nullopt;
    std::vector<StartupProblem> found;
    BodyPoints points = ReadBodyPoints(libraryFolder, *layout, found);
    if (!part || part == teller)
        for (StartupProblem& problem : found) {
            problem.OfPart = teller;
            problems.push_back(std::move(problem));
        }
    return points;
}

} // namespace

Strip BuildStrip(const QString& folder, Part part, std::vector<StartupProblem>& problems, long long maxPixels)
{
    LargeImageArena memory;
    return BuildStripWith(folder, part, problems, maxPixels, memory);
}

Strip BuildSheetStrip(const QString& folder, Part part, const LibraryLayout& layout,
                      std::vector<StartupProblem>& problems, long long maxPixels)
{
    LargeImageArena memory;
    return BuildStripWith(folder, part, problems, maxPixels, memory, {}, &layout);
}

Strip LoadPartStrip(const QString& libraryFolder, Part part, std::vector<StartupProblem>& problems,
                    const std::stop_token& stop, const LibraryLayout* layout)
{
    const QString folder = ExistingPartFolder(libraryFolder, part, problems);
    if (folder.isEmpty())
        return {};
    const std::optional<BodyPoints> points = PointsFor(libraryFolder, layout, part, problems);
    LargeImageArena memory;
    return BuildStripWith(folder, part, problems, MaxStripPixels, memory, stop, layout, nullptr,
                          points ? &*points : nullptr);
}

std::vector<StartupProblem> LoadPartStrips(PartStrips& strips, const QString& libraryFolder,
                                           const LibraryLayout* layout, const PickedFiles* only)
{
    // Each core takes the next part not yet taken, so that a part of many variants does not keep
    // the other cores waiting. The strips of a core's parts lie end to end in memory, so that no
    // large page is cleared for one strip's last few bytes alone.
    PerPart<std::vector<StartupProblem>> problemsOf;
    std::vector<StartupProblem> pointProblems;
    const std::optional<BodyPoints> points = PointsFor(libraryFolder, layout, std::nullopt, pointProblems);
    for (StartupProblem& problem : pointProblems)
        problemsOf[*problem.OfPart].push_back(std::move(problem));
    std::atomic<int> nextPart{0};
    const auto readParts = [&] {
        LargeImageArena memory;
        for (int index; (index = nextPart++) < PartCount;) {
            const Part part = AllParts[std::size_t(index)];
            // The old strip goes first, so that a part read again never holds two strips at once.
            strips[part] = Strip();
            const QString folder = ExistingPartFolder(libraryFolder, part, problemsOf[part]);
            if (!folder.isEmpty())
                strips[part] = BuildStripWith(folder, part, problemsOf[part], MaxStripPixels, memory, {}, layout,
                                              only ? &(*only)[part] : nullptr, points ? &*points : nullptr);
        }
    };
    {
        std::vector<std::jthread> helpers;
        std::vector<std::exception_ptr> failures(std::size_t(std::clamp(QThread::idealThreadCount(), 1, 4) - 1));
        try {
            for (std::exception_ptr& failure : failures)
                helpers.emplace_back([&readParts, &failure] {
                    try {
                        readParts();
                    } catch (...) {
                        failure = std::current_exception();
                    }
                });
        } catch (const std::system_error&) {
            // No thread to be had: this one reads what is left.
        }
        readParts(); // the helpers are joined when they go, also when this throws
        helpers.clear();
        for (const std::exception_ptr& failure : failures)
            if (failure)
                std::rethrow_exception(failure);
    }
    std::vector<StartupProblem> problems;
    for (Part part : AllParts)
        problems.insert(problems.end(), problemsOf[part].begin(), problemsOf[part].end());
    return problems;
}

} // namespace varnhold
