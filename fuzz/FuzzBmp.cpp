// Feeds arbitrary bytes to the BMP decoder, and, when the input holds several bitmaps one after
// another, writes them as the files of one part folder and builds that folder's strip.

#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "strips/PartStrips.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace varnhold;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// What every image the core holds must be: within the bound, every pixel opaque.
void CheckImage(const Image& image)
{
    Require(static_cast<long long>(image.Width()) * image.Height() <= MaxImagePixels);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            Require((image.ScanLine(y)[x] >> 24) == 0xFF);
}

// Splits the input before every "BM" after its start, into at most three files.
std::vector<QByteArray> SplitIntoFiles(const QByteArray& bytes)
{
    std::vector<QByteArray> files;
    qsizetype start = 0;
    while (files.size() < 2) {
        const qsizetype next = bytes.indexOf("BM", start + 1);
        if (next < 0)
            break;
        files.push_back(bytes.mid(start, next - start));
        start = next;
    }
    files.push_back(bytes.mid(start));
    return files;
}

const QString& Folder()
{
    static const QString folder = [] {
        QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/varnhold-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr);
        return QString::fromLocal8Bit(pattern) + QLatin1Char('/');
    }();
    return folder;
}

void BuildStripOf(const std::vector<QByteArray>& files)
{
    QDir folder(Folder());
    for (const QString& name : folder.entryList(QDir::Files))
        folder.remove(name);
    for (std::size_t i = 0; i < files.size(); ++i) {
        QFile file(Folder() + QString::number(i) + QStringLiteral(".bmp"));
        Require(file.open(QIODevice::WriteOnly) && file.write(files[i]) == files[i].size());
    }
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(Folder(), 1, problems);
    CheckImage(strip.Pixels);
    Require(problems.size() <= files.size());
    Require(strip.Pixels.IsEmpty() == (strip.CellWidth == 0));
    if (!strip.Pixels.IsEmpty())
        Require(strip.Pixels.Width() == strip.CellWidth * static_cast<int>(files.size() + 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        CheckImage(DecodeBmp(bytes, QStringLiteral("fuzz.bmp")));
    } catch (const Error& error) {
        Require(!error.Message().isEmpty());
    }
    const std::vector<QByteArray> files = SplitIntoFiles(bytes);
    if (files.size() > 1)
        BuildStripOf(files);
    return 0;
}
