// Feeds arbitrary bytes to the BMP decoder, and, when the input holds several bitmaps one after
// another, writes them as the files of one part folder and builds that folder's strip.

#include "ImageChecks.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Error.h"
#include "strips/PartStrips.h"

#include <QByteArray>
#include <QtGlobal>
#include <QDir>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace varnhold;
using fuzz::CheckImage;
using fuzz::Require;
using fuzz::Whites;

constexpr std::size_t MaxFiles = 3;

// Splits the input before every "BM" after its start, into at most three files.
std::vector<QByteArray> SplitIntoFiles(const QByteArray& bytes)
{
    std::vector<QByteArray> files;
    qsizetype start = 0;
    while (files.size() < MaxFiles - 1) {
        const qsizetype next = bytes.indexOf("BM", start + 1);
        if (next < 0)
            break;
        files.push_back(bytes.mid(start, next - start));
        start = next;
    }
    files.push_back(bytes.mid(start));
    return files;
}

std::string FileIn(const std::string& folder, std::size_t i)
{
    return folder + std::to_string(i) + ".bmp";
}

// Whether every file that decodes holds at most 128 × 128 pixels. A strip of larger pictures
// costs its allocation and adds nothing worth fuzzing: cells, their order and the failures
// between them come out the same for small pictures, and the bound on a strip's size is tested
// directly. Decoding in memory first costs far less than the files and the strip.
bool AllSmall(const std::vector<QByteArray>& files)
{
    constexpr long long Largest = 128 * 128;
    for (const QByteArray& file : files) {
        try {
            const Image image = DecodeBmp(file, QStringLiteral("part.bmp"));
            if (static_cast<long long>(image.Width()) * image.Height() > Largest)
                return false;
        } catch (const Error&) {
        }
    }
    return true;
}

// The part folder the strip inputs are written to: made once, and emptied and removed when the
// run ends, so that a campaign leaves nothing behind in the temp folder.
const std::string& Folder()
{
    // Never destroyed: the exit handler below runs after static objects are gone.
    static const std::string* const folder = [] {
        std::string pattern = QDir::tempPath().toStdString() + "/varnhold-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr);
        return new std::string(pattern + "/");
    }();
    static const bool removedAtExit = [] {
        return std::atexit([] {
            for (std::size_t i = 0; i < MaxFiles; ++i)
                ::unlink(FileIn(Folder(), i).c_str());
            ::rmdir(Folder().c_str());
        }) == 0;
    }();
    Require(removedAtExit);
    return *folder;
}

void BuildStripOf(const std::vector<QByteArray>& files)
{
    for (std::size_t i = 0; i < MaxFiles; ++i) {
        // Removed and made again rather than truncated: ext4 writes a truncated file's old data
        // out before it takes new data, which would cost more than everything else done here.
        const std::string path = FileIn(Folder(), i);
        ::unlink(path.c_str());
        if (i >= files.size())
            continue;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        Require(fd >= 0);
        const QByteArray& bytes = files[i];
        Require(::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size());
        ::close(fd);
    }
    std::vector<StartupProblem> problems;
    const Strip strip = BuildStrip(QString::fromStdString(Folder()), Part::Head, problems);
    CheckImage(strip.Pixels, Whites::KeyOnly);
    Require(problems.size() <= files.size());
    Require(strip.Pixels.IsEmpty() == (strip.CellWidth == 0));
    if (!strip.Pixels.IsEmpty())
        Require(strip.Pixels.Width() == strip.CellWidth * static_cast<int>(files.size() + 1));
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        CheckImage(DecodeBmp(bytes, QStringLiteral("fuzz.bmp")), Whites::KeyOnly);
    } catch (const Error& error) {
        Require(!error.Message().isEmpty());
    }
    const std::vector<QByteArray> files = SplitIntoFiles(bytes);
    if (files.size() > 1 && AllSmall(files))
        BuildStripOf(files);
    return 0;
}
