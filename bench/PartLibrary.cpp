/*
 * Generates reproducible part libraries for the benchmarks, adds or removes their palettes, and
 * lists their bitmaps. A single seeded generator feeds the background first and then the variants
 * part by part, so the contents of each file depend on how many numbers were drawn before it.
 * Folder names come from the catalogue's parts throughout, which keeps writing and listing on the
 * same folders. A failed write of a picture or palette throws and leaves behind what was already
 * written.
 */
#include "PartLibrary.h"

#include "catalogue/Catalogue.h"
#include "library/ListFiles.h"
#include "platform/core/BmpFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Image.h"
#include "platform/core/PngFile.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace varnhold::bench {
namespace {

// splitmix64: the same numbers from the same seed with every compiler and standard library,
// which std::uniform_int_distribution does not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        // The state advances by a fixed odd step, wrapping modulo 2^64; the lines below mix a
        // copy, so the state itself stays a plain counter.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from low to high, both included.
    int Between(int low, int high) { return low + int(Next() % std::uint64_t(high - low + 1)); }

private:
    std::uint64_t state_;
};

// Picks the picture's size, then a figure no larger than it, then an offset that keeps the figure
// inside: a width of 20 with a figure of 12 allows a left edge from 0 to 8. A full variant skips
// the four size draws but still uses two numbers for its offsets, both of which come out as 0.
Image RandomVariant(Random& random, bool full)
{
    const int width = full ? 32 : random.Between(1, 32);
    const int height = full ? 32 : random.Between(1, 32);
    const int figureWidth = full ? width : random.Between(1, width);
    const int figureHeight = full ? height : random.Between(1, height);
    const int left = random.Between(0, width - figureWidth);
    const int top = random.Between(0, height - figureHeight);
    Image variant(width, height, KeyColour);
    for (int y = top; y < top + figureHeight; ++y)
        for (int x = left; x < left + figureWidth; ++x)
            variant.SetPixel(x, y, Rgb(random.Next() % KeyColour)); // never pure white
    return variant;
}

// The PNG of the picture the bitmap shows: its white margins held as white that is drawn, since
// EncodePng leaves transparent what the keyed white of a bitmap is.
QByteArray OpaquePng(Image variant)
{
    // The image was passed by value, so the caller's keeps its key pixels.
    for (int y = 0; y < variant.Height(); ++y)
        for (int x = 0; x < variant.Width(); ++x)
            if (IsKeyPixel(variant.ScanLine(y)[x]))
                variant.ScanLine(y)[x] = VisibleWhite;
    return EncodePng(variant);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void GeneratePartLibrary(const QString& libraryFolder, int variantsPerPart, std::uint64_t seed, VariantFormat format)
{
    // Adding, dropping or reordering a draw changes every picture after it. The format takes no
    // draws, which is why both formats show the same pictures.
    Random random(seed);
    // A background, so that a pick redraws the test views over something, as it does for artists.
    Image background(96, 96);
    for (int y = 0; y < background.Height(); ++y)
        for (int x = 0; x < background.Width(); ++x)
            background.SetPixel(x, y, Rgb(random.Next() % KeyColour));
    if (!QDir().mkpath(libraryFolder))
        throw std::runtime_error("cannot create " + libraryFolder.toStdString());
    // The name is appended directly, so libraryFolder must end in a separator.
    WriteFile(libraryFolder + QStringLiteral("Background.bmp"), EncodeBmp(background));
    for (Part part : AllParts) {
        const QString folder = WithTrailingSeparator(libraryFolder + PartName(part));
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create " + folder.toStdString());
        const bool png = format == VariantFormat::Png;
        for (int i = 0; i < variantsPerPart; ++i) {
            // Padding to four digits makes name order match number order up to 9999.
            const QString name = QStringLiteral("variant %1.%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(png ? "png" : "bmp");
            const Image variant = RandomVariant(random, i == 0);
            WriteFile(folder + name, png ? OpaquePng(variant) : EncodeBmp(variant));
        }
    }
}

void WritePalettes(const QString& libraryFolder, bool with)
{
    QStringList folders;
    for (Part part : AllParts)
        folders << libraryFolder + PartName(part) + QStringLiteral("/Palettes");
    folders << libraryFolder + QStringLiteral("Palettes/Skin") << libraryFolder + QStringLiteral("Palettes/Hair");
    for (const QString& folder : folders) {
        // Old palettes go in either case, so files from an earlier run don't mix with the new
        // ones.
        QDir(folder).removeRecursively();
        if (!with)
            continue;
        QDir().mkpath(folder);
        for (int palette = 0; palette < 7; ++palette) {
            QByteArray text = "GIMP Palette\nName: bench\nColumns: 4\n#\n";
            // The channels stay within 0 to 255: the last colour of the last palette is 201, 105,
            // 119.
            for (int colour = 0; colour < 16; ++colour)
                text += QByteArray::number(colour * 13 + palette) + ' ' + QByteArray::number(colour * 7) + ' '
                        + QByteArray::number(200 - colour * 5 - palette) + "\tcolour\n";
            QFile file(folder + (palette == 0 ? QStringLiteral("/Base.gpl") : QStringLiteral("/Metal %1.gpl").arg(palette)));
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                throw std::runtime_error("cannot write a palette into the generated library");
        }
    }
    QDir(libraryFolder).rmdir(QStringLiteral("Palettes")); // only when no ramp of the artist is in it
}

QStringList VariantPaths(const QString& libraryFolder)
{
    QStringList paths;
    for (Part part : AllParts) {
        const QString folder = WithTrailingSeparator(libraryFolder + PartName(part));
        // Names keep the order ListEntries gives them; nothing is sorted here.
        for (const ListedEntry& entry : ListEntries(folder + QStringLiteral("*.bmp")))
            paths.append(folder + entry.Name);
    }
    return paths;
}

} // namespace varnhold::bench
