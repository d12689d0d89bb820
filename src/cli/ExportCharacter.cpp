#include "cli/ExportCharacter.h"

namespace varnhold {

std::vector<ExportJob> PlanCharacterExport(const CommandLine& command)
{
    if (command.Format == TileFormat::Bmp)
        throw UsageError(QStringLiteral("an animated character's sheet is written as PNG: --format bmp cannot be"));
    if (!command.OutputFile.isEmpty() && FormatOfPath(command.OutputFile) == TileFormat::Bmp)
        throw UsageError(QStringLiteral("-o %1: an animated character's sheet is written as PNG; name it .png")
                             .arg(command.OutputFile));
    CommandLine asPng = command;
    asPng.Format = TileFormat::Png;
    std::vector<ExportJob> jobs = PlanExport(asPng);
    const InputFiles compositions(command.Compositions);
    const InputFiles credits(command.Credits.isEmpty() ? QStringList() : QStringList{command.Credits});
    for (const ExportJob& job : jobs)
        for (const auto& [format, path] : CharacterFilesOf(job.Output, command.Meta).Meta) {
            if (const QString overwritten = compositions.At(path); !overwritten.isEmpty())
                throw UsageError(QStringLiteral("the metadata of %1 would be written over the composition %2")
                                     .arg(job.Composition, overwritten));
            if (!credits.At(path).isEmpty())
                throw UsageError(QStringLiteral("the credits and the metadata of %1 would both be written to %2")
                                     .arg(job.Composition, path));
        }
    return jobs;
}

} // namespace varnhold
