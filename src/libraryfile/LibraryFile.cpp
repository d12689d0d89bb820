#include "libraryfile/LibraryFile.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace varnhold {
namespace {

void TellRulesCannotBeUsed(LibraryFile& file, const QString& path, const QString& why)
{
    file.RuleProblems.push_back(
        {std::nullopt, path,
         QCoreApplication::translate("varnhold::LibraryFile", "%1 %2; Random draws without its rules")
             .arg(QFileInfo(path).fileName(), why)});
}

// The file's bytes, or nothing when it cannot be read whole; each half of the value then says
// what it does without the file.
std::optional<QByteArray> ReadBytes(const QString& path, const QFileInfo& info, LibraryFile& file)
{
    try {
        QFile opened(path);
        if (!info.isFile() || !opened.open(QIODevice::ReadOnly))
            RefuseLibraryFile(path, QCoreApplication::translate("varnhold::LibraryFile", "it cannot be read"));
        if (opened.size() > MaxLayoutFileBytes)
            RefuseLibraryFile(path, QCoreApplication::translate("varnhold::LibraryFile", "it is larger than %1 KiB")
                                        .arg(MaxLayoutFileBytes / 1024));
        return opened.read(MaxLayoutFileBytes + 1);
    } catch (const Error& error) {
        file.LayoutProblems.push_back({std::nullopt, error.Path(), error.Message()});
    }
    // A link that leads nowhere has no rules to lose: only the layout says it cannot be read.
    if (info.exists())
        TellRulesCannotBeUsed(file, path, QCoreApplication::translate("varnhold::LibraryFile", "cannot be read"));
    return std::nullopt;
}

} // namespace

LibraryFile ReadLibraryFile(const QString& libraryFolder)
{
    LibraryFile file;
    const QString path = libraryFolder + LibraryLayoutFileName;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return file;
    const std::optional<QByteArray> bytes = ReadBytes(path, info, file);
    if (!bytes)
        return file;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
    try {
        if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
            TellRulesCannotBeUsed(file, path,
                                  QCoreApplication::translate("varnhold::LibraryFile", "is not a JSON object"));
            // Says which of the two it is, and where.
            DecodeLibraryLayout(*bytes, path);
        }
        const QJsonObject object = document.object();
        file.Rules = DecodeRandomRules(object.value(QLatin1String("random")), path, file.RuleProblems);
        if (SaysAnythingOfTheLayout(object)) {
            file.Layout = DecodeLibraryLayout(object, path);
            // What the layout leaves out is told with its problems; the rest of it is used.
            file.LayoutProblems.insert(file.LayoutProblems.end(), file.Layout->LeftOut.begin(), file.Layout->LeftOut.end());
        }
    } catch (const Error& error) {
        file.LayoutProblems.push_back({std::nullopt, error.Path(), error.Message()});
    }
    return file;
}

std::optional<LibraryLayout> ReadLibraryLayout(const QString& libraryFolder, std::vector<StartupProblem>& problems)
{
    LibraryFile file = ReadLibraryFile(libraryFolder);
    problems.insert(problems.end(), file.LayoutProblems.begin(), file.LayoutProblems.end());
    return std::move(file.Layout);
}

} // namespace varnhold
