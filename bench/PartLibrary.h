#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace varnhold::bench {

// The seed every run uses, so that every machine measures the same files.
constexpr std::uint64_t LibrarySeed = 20200512;

enum class VariantFormat { Bmp, Png };

// Writes the eleven part folders under libraryFolder, each with variantsPerPart 24-bit BMP files
// of random sizes up to 32×32: a figure of random colours inside random white margins. The first
// variant of every part is a full 32×32 figure, so every library has the largest cells and the
// composer has a worst-case piece to cut from every part. A 96×96 "Background.bmp" lies beside
// the part folders. As PNG, the same pictures from the same seed, every pixel opaque (the margins
// drawn white), named "variant 0001.png" and so on.
void GeneratePartLibrary(const QString& libraryFolder, int variantsPerPart, std::uint64_t seed = LibrarySeed,
                         VariantFormat format = VariantFormat::Bmp);

// Palettes for every part and two ramps of the character ("Skin" and "Hair"), each a base of 16
// colours and six alternatives named "Metal 1" to "Metal 6", as a well-kept library would have
// them; or none, when with is false. A Palettes folder of the library's own is left as it is.
void WritePalettes(const QString& libraryFolder, bool with);

// Every file LoadPartStrips reads under libraryFolder, in the order it reads them.
QStringList VariantPaths(const QString& libraryFolder);

} // namespace varnhold::bench
