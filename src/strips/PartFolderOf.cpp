#include "strips/PartFolderOf.h"

#include "catalogue/Catalogue.h"

#include <QFileInfo>

namespace varnhold {

std::optional<Part> PartFolderOf(const QString& path, const QString& libraryFolder)
{
    // Only the folder the file lands in is compared, so this costs the same in any library.
    const QString landsIn = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (landsIn.isEmpty())
        return std::nullopt;
    for (Part part : AllParts) {
        const QString folder = QFileInfo(libraryFolder + PartName(part)).canonicalFilePath();
        if (!folder.isEmpty() && folder == landsIn)
            return part;
    }
    return std::nullopt;
}

} // namespace varnhold
