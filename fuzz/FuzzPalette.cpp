// Feeds arbitrary bytes to the GIMP palette reader, which reads what an artist, or a palette
// site, drops into a Palettes folder: it gives a bounded list of colours or an error naming the
// file, never anything else.

#include "palettes/GimpPalette.h"
#include "platform/core/Error.h"

#include "Require.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using varnhold::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnhold;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const std::vector<Rgb> colours = DecodeGimpPalette(bytes, QStringLiteral("fuzz.gpl"));
        Require(colours.size() <= std::size_t(MaxPaletteColours));
        for (const Rgb colour : colours)
            Require(colour <= 0xFFFFFF);
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.gpl"));
    }
    return 0;
}
