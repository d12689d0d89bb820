// Times one load of a library in a fresh process, as an artist meets it at start-up, and prints
// it as one JSON object. "floor" opens, reads and closes every file LoadPartStrips reads, on one
// thread, with no decoding: the least any loader pays. "load" is LoadPartStrips itself. A median
// of repeated loads in one process would reuse memory the first load already faulted in and hide
// part of the cost, so the report runs this program once for every sample. "write" writes the
// benchmark's library of N variants per part there, for scripts that need one.

#include "PartLibrary.h"

#include "catalogue/Catalogue.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The time this thread ran, which another process taking the processor does not add to.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

// The bytes read, so that the reads cannot be left out.
long long ReadEveryFile(const std::vector<QByteArray>& paths)
{
    static char buffer[64 * 1024];
    long long total = 0;
    for (const QByteArray& path : paths) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            total += n;
        ::close(fd);
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace varnhold;
    QCoreApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        bench::GeneratePartLibrary(QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/'), std::atoi(argv[3]));
        return 0;
    }
    if (argc != 3 || (std::strcmp(argv[1], "floor") != 0 && std::strcmp(argv[1], "load") != 0)) {
        std::fprintf(stderr, "usage: %s floor|load LIBRARY_FOLDER, or %s write LIBRARY_FOLDER N\n", argv[0], argv[0]);
        return 2;
    }
    const QString libraryFolder = QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + QLatin1Char('/');

    if (std::strcmp(argv[1], "floor") == 0) {
        // The names are known before the clock starts: listing the folders is the loader's work.
        std::vector<QByteArray> paths;
        for (const QString& path : bench::VariantPaths(libraryFolder))
            paths.push_back(QFile::encodeName(path));
        const double startCpu = ThreadSeconds();
        const auto start = Clock::now();
        const long long bytes = ReadEveryFile(paths);
        const std::chrono::duration<double> seconds = Clock::now() - start;
        const double cpu = ThreadSeconds() - startCpu;
        std::printf("{\"seconds\": %.9f, \"cpu_seconds\": %.9f, \"files\": %zu, \"bytes\": %lld}\n", seconds.count(),
                    cpu, paths.size(), bytes);
        return bytes < 0 ? 1 : 0;
    }

    PartStrips parts;
    const double startCpu = ThreadSeconds();
    const auto start = Clock::now();
    const auto problems = LoadPartStrips(parts, libraryFolder);
    const std::chrono::duration<double> seconds = Clock::now() - start;
    const double cpu = ThreadSeconds() - startCpu;
    std::printf("{\"seconds\": %.9f, \"cpu_seconds\": %.9f, \"problems\": %zu}\n", seconds.count(), cpu, problems.size());
    return problems.empty() ? 0 : 1;
}
