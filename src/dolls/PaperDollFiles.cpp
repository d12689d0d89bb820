#include "dolls/PaperDollFiles.h"

#include "catalogue/Catalogue.h"
#include "platform/core/FileSystem.h"

namespace varnhold {

QStringList PaperDollFiles::All() const
{
    QStringList all{Manifest, Scene};
    for (const PaperDollPart& part : Parts)
        all << part.Sheet << part.Frames;
    return all;
}

PaperDollFiles PaperDollFilesOf(const QString& folder, const QString& name, const std::vector<Part>& parts)
{
    // Part names hold no dot, so no part's files can be taken for another character's manifest.
    const QString stem = WithTrailingSeparator(folder) + name + QLatin1Char('.');
    PaperDollFiles files{stem + QStringLiteral("layers.json"), stem + QStringLiteral("layers.tscn"), {}};
    for (Part part : parts)
        files.Parts.push_back({part, stem + PartName(part) + QStringLiteral(".png"), stem + PartName(part) + QStringLiteral(".tres")});
    return files;
}

} // namespace varnhold
