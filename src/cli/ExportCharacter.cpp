/*
 * Plans and runs the export of animated characters. PlanCharacterExport settles the files up
 * front, throwing before any sheet is written. ExportCharacters then reads, composes and writes
 * the jobs in parallel, turning each Error into that job's outcome so that one bad composition
 * does not stop the others. It does no reporting itself: the caller walks the returned outcomes.
 */
#include "cli/ExportCharacter.h"

#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace varnhold {

std::vector<ExportJob> PlanCharacterExport(const CommandLine& command)
{
    // Both bitmap cases are refused before the format is forced to PNG below; otherwise -o
    // hero.bmp would fail in PlanExport as contradicting a --format png that nobody gave.
    if (command.Format == TileFormat::Bmp)
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "an animated character's sheet is written as PNG: --format bmp cannot be"));
    if (!command.OutputFile.isEmpty() && FormatOfPath(command.OutputFile) == TileFormat::Bmp)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "-o %1: an animated character's sheet is written as PNG; name it .png")
                .arg(command.OutputFile));
    CommandLine asPng = command;
    // Without this, PlanExport falls back to BMP, and -o hero would become hero.bmp instead of
    // hero.png.
    asPng.Format = TileFormat::Png;
    std::vector<ExportJob> jobs = PlanExport(asPng);
    const InputFiles compositions(command.Compositions);
    const InputFiles credits(command.Credits.isEmpty() ? QStringList() : QStringList{command.Credits});
    // PlanExport has checked the sheets themselves; only the metadata files beside them are left
    // to compare.
    for (const ExportJob& job : jobs)
        for (const auto& [format, path] : CharacterFilesOf(job.Output, command.Meta).Meta) {
            if (const QString overwritten = compositions.At(path); !overwritten.isEmpty())
                throw UsageError(
                    QCoreApplication::translate("varnhold::CommandLine",
                                                "the metadata of %1 would be written over the composition %2")
                        .arg(job.Composition, overwritten));
            if (!credits.At(path).isEmpty())
                throw UsageError(
                    QCoreApplication::translate("varnhold::CommandLine",
                                                "the credits and the metadata of %1 would both be written to %2")
                        .arg(job.Composition, path));
        }
    return jobs;
}

std::vector<CharacterExported> ExportCharacters(const std::vector<ExportJob>& jobs,
                                                const std::function<Composition(const ExportJob&)>& read,
                                                const PartStrips& strips, const LibraryLayout& layout,
                                                const LibraryPalettes& palettes,
                                                const std::vector<AnimationMetaFormat>& formats, int scale)
{
    std::vector<CharacterExported> outcomes(jobs.size());
    // The map runs over indexes rather than jobs, so each call can find both its job and its own
    // slot in outcomes. The slots exist beforehand and no two calls share one, so no lock is
    // needed. read, however, is called from several threads at once.
    std::vector<std::size_t> indexes(jobs.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
        const ExportJob& job = jobs[index];
        try {
            if (DirectoryExists(job.Output))
                throw Error(QCoreApplication::translate("varnhold::CommandLine",
                                                        "%1: cannot write its tile to %2, which is a folder")
                                .arg(job.Composition, job.Output),
                            job.Output);
            Composition composition = read(job);
            ExportCharacter(composition, strips, layout, palettes, CharacterFilesOf(job.Output, formats), scale);
            // Set only after the files are written, so a job that throws on the way leaves Written
            // empty and Failure filled.
            outcomes[index].Written = std::move(composition);
        } catch (const Error& error) {
            outcomes[index].Failure = error.Message();
        }
    });
    return outcomes;
}

} // namespace varnhold
