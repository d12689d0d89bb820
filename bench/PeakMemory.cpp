// Loads one library once in a fresh process and prints, as one JSON object, how much memory the
// process held at its peak: a process of its own, so no earlier load's pages are counted.

#include "catalogue/Catalogue.h"
#include "strips/PartStrips.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

long PeakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

} // namespace

int main(int argc, char** argv)
{
    using namespace varnhold;
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const long beforeKib = PeakResidentKib();
    PartStrips parts;
    const auto problems = LoadPartStrips(parts, QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/'));
    const long peakKib = PeakResidentKib();
    long long stripBytes = 0;
    for (Part part : AllParts)
        stripBytes += parts[part].Pixels.ToQImage().sizeInBytes();
    std::printf("{\"before_kib\": %ld, \"peak_kib\": %ld, \"strip_bytes\": %lld, \"problems\": %zu}\n", beforeKib,
                peakKib, stripBytes, problems.size());
    return problems.empty() ? 0 : 1;
}
