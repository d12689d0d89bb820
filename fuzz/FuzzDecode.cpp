// Feeds arbitrary bytes to the BMP and PNG decoders and nothing else: no files, no folders, so a
// long campaign spends every execution in the code that reads what an artist drops into a folder.
// Both see every input: each turns away the other's files at their first bytes, so the cost is
// one decode, and an input mutated out of one format into the other is still read.

#include "ImageChecks.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace varnhold;
using fuzz::CheckImage;
using fuzz::Require;
using fuzz::Whites;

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
        CheckImage(DecodeBmp(bytes, QStringLiteral("fuzz.bmp")), Whites::KeyOnly);
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.bmp"));
    }
    try {
        CheckImage(DecodePng(bytes, QStringLiteral("fuzz.png")), Whites::KeyAndDrawn);
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.png"));
    }
    return 0;
}
