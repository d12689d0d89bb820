// Feeds arbitrary bytes to the BMP and PNG decoders and nothing else: no files, no folders, so a
// long campaign spends every execution in the code that reads what an artist drops into a folder.
// Both see every input: each turns away the other's files at their first bytes, so the cost is
// one decode, and an input mutated out of one format into the other is still read.

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace varnhold;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// What every image the core holds must be: within the bound, every pixel opaque but for white that
// a PNG draws, held apart from the transparent white of a bitmap. Left without coverage counters
// or address checks: it reads only the image's own rows, and counting and checking every pixel
// would cost more than decoding it.
__attribute__((no_sanitize("address", "coverage"))) void CheckImage(const Image& image)
{
    // Width, height and each row taken once: the image's own accessors are counted and checked.
    const int width = image.Width();
    const int height = image.Height();
    Require(static_cast<long long>(width) * height <= MaxImagePixels);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = image.ScanLine(y);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xFF && row[x] != VisibleWhite)
                std::abort();
    }
}

} // namespace

// Qt's warnings about broken palettes would be printed for most inputs, and printing costs more
// than decoding.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Borrowed, not copied: the decoder only reads.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        CheckImage(DecodeBmp(bytes, QStringLiteral("fuzz.bmp")));
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.bmp"));
    }
    try {
        CheckImage(DecodePng(bytes, QStringLiteral("fuzz.png")));
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.png"));
    }
    return 0;
}
