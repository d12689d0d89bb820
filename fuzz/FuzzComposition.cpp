// Feeds arbitrary bytes to the composition reader, which reads files an artist saved, edited by
// hand or was sent. What it reads must be what the writer writes it as: decode, encode, decode
// gives the same composition, and encoding that again the same bytes.

#include "compose/CompositionFile.h"
#include "platform/core/Error.h"

#include "Require.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

using varnhold::fuzz::Require;

// Qt's JSON parser says nothing, but a warning elsewhere would be printed for most inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnhold;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Composition read;
    try {
        read = DecodeComposition(bytes, QStringLiteral("fuzz.varnhold"));
    } catch (const Error& error) {
        Require(!error.Message().isEmpty() && error.Path() == QLatin1String("fuzz.varnhold"));
        return 0;
    }
    const QByteArray written = EncodeComposition(read);
    Composition again;
    try {
        again = DecodeComposition(written, QStringLiteral("again.varnhold"));
    } catch (const Error&) {
        // What the writer wrote, the reader refused.
        std::abort();
    }
    Require(again == read);
    Require(EncodeComposition(again) == written);
    return 0;
}
