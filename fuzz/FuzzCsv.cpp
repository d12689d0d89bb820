// Feeds arbitrary bytes to the CSV reader a library's credits files are read with, and every
// record it reads through the writer the sheets' credits are written with: what is written must
// read back as the same records, field for field, and without a fault. The reader is also given
// a bound on rows, which must cut the records read and nothing else.

#include "credits/Csv.h"

#include "Require.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using varnhold::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace varnhold;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CsvText read = ReadCsv(bytes);
    Require(read.UnreadFromLine == 0);
    QByteArray written;
    for (const CsvRecord& record : read.Records) {
        Require(record.Line >= 1 && !record.Fields.isEmpty());
        written += CsvLine(record.Fields);
    }
    const CsvText again = ReadCsv(written);
    Require(again.Faults.empty());
    Require(again.Records.size() == read.Records.size());
    for (std::size_t index = 0; index < read.Records.size(); ++index)
        Require(again.Records[index].Fields == read.Records[index].Fields);

    // Bounded by rows, what is read is the start of what is read unbounded.
    const CsvText cut = ReadCsv(bytes, 3);
    Require(cut.Records.size() + cut.Faults.size() <= 3);
    Require(cut.Records.size() <= read.Records.size());
    for (std::size_t index = 0; index < cut.Records.size(); ++index)
        Require(cut.Records[index].Fields == read.Records[index].Fields);
    return 0;
}
