/*
 * Writes a library.json and then one bitmap for each variant of each part, all drawn from a single
 * random sequence. Parts, variants, cells and pixels take their numbers in a fixed order, so one
 * draw more or less changes everything after it. A folder or file that cannot be written throws
 * std::runtime_error and leaves what was written before.
 */
#include "AnimatedLibrary.h"

#include "PartLibrary.h"

#include "catalogue/Catalogue.h"
#include "platform/core/BmpFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Image.h"

#include <QDir>
#include <QFile>

#include <random>
#include <stdexcept>

namespace varnhold::bench {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

void GenerateAnimatedLibrary(const QString& libraryFolder, int variantsPerPart, int tile)
{
    // Two animations of four directions give 8 rows, and the longer one gives 4 columns. These
    // must agree with the JSON below.
    constexpr int Rows = 8;
    constexpr int Columns = 4;
    // The raw numbers of mt19937 are the same everywhere; its distributions are not, so none is used.
    std::mt19937 random(static_cast<std::uint32_t>(LibrarySeed));
    const auto below = [&random](int n) { return int(random() % std::uint32_t(n)); };
    if (!QDir().mkpath(libraryFolder))
        throw std::runtime_error("cannot create " + libraryFolder.toStdString());
    // The name is appended directly, so libraryFolder must end with a separator.
    WriteFile(libraryFolder + QStringLiteral("library.json"),
              QStringLiteral(R"({"format": "varnhold-library", "version": 1, "tile": [%1, %1], "animations": [
    {"name": "walk", "directions": ["down", "left", "right", "up"], "frames": 4, "ms": 120},
    {"name": "idle", "directions": ["down", "left", "right", "up"], "frames": 2, "ms": [600, 200]}]})")
                  .arg(tile)
                  .toUtf8());
    for (Part part : AllParts) {
        const QString folder = WithTrailingSeparator(libraryFolder + PartName(part));
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create " + folder.toStdString());
        for (int i = 0; i < variantsPerPart; ++i) {
            Image sheet(tile * Columns, tile * Rows, KeyColour);
            for (int row = 0; row < Rows; ++row)
                for (int column = 0; column < Columns; ++column) {
                    // Each draw has its own statement, which fixes their order. With a tile of 48,
                    // left is 0 to 23 and width 1 to 48 - left, so a figure is never empty and
                    // stays in its cell. Pixel colours are taken below KeyColour, so none equals
                    // the background.
                    const int left = below(tile / 2);
                    const int top = below(tile / 2);
                    const int width = 1 + below(tile - left);
                    const int height = 1 + below(tile - top);
                    for (int y = top; y < top + height; ++y)
                        for (int x = left; x < left + width; ++x)
                            sheet.SetPixel(column * tile + x, row * tile + y, Rgb(random() % KeyColour));
                }
            WriteFile(folder + QStringLiteral("variant %1.bmp").arg(i + 1, 4, 10, QLatin1Char('0')), EncodeBmp(sheet));
        }
    }
}

} // namespace varnhold::bench
