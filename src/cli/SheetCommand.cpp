#include "cli/SheetCommand.h"

#include "cli/Credits.h"
#include "cli/ExportComposition.h"
#include "compose/ComposeTile.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "sheets/SheetLayout.h"
#include "sheets/SheetMetadata.h"
#include "reading/ExportGuard.h"
#include "strips/LibraryFolder.h"
#include "library/ListFiles.h"
#include "strips/PartStrips.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <numeric>

namespace varnhold {
namespace {

const QString PictureExtension = QStringLiteral("png");
const QString CompositionSuffix = QStringLiteral(".varnhold");

// Every composition file in folder, in natural order.
QStringList CompositionsIn(const QString& folder)
{
    QStringList found;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (path.endsWith(CompositionSuffix, Qt::CaseInsensitive))
            found << path;
    }
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return NaturalLess(QFileInfo(a).fileName(), QFileInfo(b).fileName());
    });
    if (found.isEmpty())
        throw UsageError(QStringLiteral("the folder %1 holds no %2 file").arg(folder, CompositionSuffix));
    return found;
}

// A file given, or the compositions of a folder given. A name ending in ".varnhold" is taken for
// a file without asking the disk: a sheet of a whole cast names hundreds of thousands.
void AddNamed(const QString& argument, QStringList& compositions)
{
    if (!argument.endsWith(CompositionSuffix, Qt::CaseInsensitive) && QFileInfo(argument).isDir())
        compositions << CompositionsIn(argument);
    else
        compositions << argument;
}

} // namespace

QStringList CompositionsNamed(const QStringList& arguments)
{
    QStringList compositions;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('@')) || argument.size() == 1) {
            AddNamed(argument, compositions);
            continue;
        }
        const QString listPath = argument.mid(1);
        QFile list(listPath);
        if (!list.open(QIODevice::ReadOnly))
            throw UsageError(QStringLiteral("cannot read the list of compositions %1: %2").arg(listPath, list.errorString()));
        const qsizetype before = compositions.size();
        while (!list.atEnd()) {
            const QString line = QString::fromUtf8(list.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
            if (!line.trimmed().isEmpty())
                AddNamed(line, compositions);
        }
        if (compositions.size() == before)
            throw UsageError(QStringLiteral("the list %1 names no composition").arg(listPath));
    }
    return compositions;
}

SheetFiles PlanSheet(const CommandLine& command)
{
    const QString extension = QFileInfo(command.OutputFile).suffix();
    if (!extension.isEmpty() && extension.compare(PictureExtension, Qt::CaseInsensitive) != 0)
        throw UsageError(QStringLiteral("-o %1 must name a .png file: a sheet is a PNG").arg(command.OutputFile));
    const SheetFiles files = SheetFilesFor(extension.isEmpty() ? command.OutputFile + QLatin1Char('.') + PictureExtension
                                                               : command.OutputFile);
    const InputFiles compositions(command.Compositions);
    const std::pair<QString, QString> outputs[] = {{files.Picture, QStringLiteral("the sheet")},
                                                   {files.Metadata, QStringLiteral("its metadata")},
                                                   {files.Credits, QStringLiteral("its credits")}};
    for (const auto& [output, what] : outputs)
        if (const QString overwritten = compositions.At(output); !overwritten.isEmpty())
            throw UsageError(QStringLiteral("%1, %2, would be written over the composition %3").arg(output, what, overwritten));
    return files;
}

SheetOutcome PackSheet(const CommandLine& given, const QString& executableFolder, const QString& userDataFolder,
                       QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Sheet);
    CommandLine command = given;
    SheetFiles files;
    LibraryChoice library;
    const bool prepared = PrepareCommand(
        [&] {
            command.Compositions = CompositionsNamed(given.Compositions);
            files = PlanSheet(command);
            // Refused before anything is read: leaving compositions out only makes a sheet smaller.
            const SheetLayout asked = LayOutSheet(int(command.Compositions.size()), command.Columns, command.Padding, TileSize);
            if (const std::optional<QString> tooLarge = SheetTooLarge(asked))
                throw UsageError(*tooLarge);
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            CheckOutputFolder(QFileInfo(files.Picture).absolutePath());
            const std::pair<QString, QString> outputs[] = {{files.Picture, QStringLiteral("The sheet")},
                                                           {files.Metadata, QStringLiteral("The sheet's metadata")},
                                                           {files.Credits, QStringLiteral("The sheet's credits file")}};
            for (const auto& [output, what] : outputs)
                RefuseWritingOverWhatIsRead({output}, command.Compositions, library.Folder, what);
        },
        prefix, errors);
    if (!prepared)
        return {ExportStatus::Unusable, files, 0};

    PartStrips strips;
    LoadPartStrips(strips, library.Folder);
    std::vector<StartupProblem> paletteProblems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.Folder, paletteProblems);
    if (!PrepareCommand([&] { CheckPaletteOptions(command, palettes, library.Folder); }, prefix, errors))
        return {ExportStatus::Unusable, files, 0};

    // Read on every core: the files are independent, and parsing ten thousand of them is most of
    // what a sheet costs besides encoding its picture. Each is held once, where it was read.
    std::vector<int> indexes(std::size_t(command.Compositions.size()));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<QString> failures(indexes.size());
    std::vector<Composition> packed(indexes.size());
    QtConcurrent::blockingMap(indexes, [&](int index) {
        try {
            packed[std::size_t(index)] =
                ReadComposableFile(strips, palettes, command, library.Folder, command.Compositions[index],
                                   paletteProblems);
        } catch (const Error& error) {
            failures[std::size_t(index)] = error.Message();
        }
    });
    bool anyFailed = false;
    QStringList packedPaths;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < packed.size(); ++index) {
        if (!failures[index].isEmpty()) {
            Report(errors, prefix, failures[index]);
            anyFailed = true;
            continue;
        }
        for (const QString& warning : OffTileWarnings(packed[index], strips, command.Compositions[qsizetype(index)]))
            Report(errors, prefix, warning);
        if (kept != index)
            packed[kept] = std::move(packed[index]);
        ++kept;
        packedPaths << command.Compositions[qsizetype(index)];
    }
    packed.resize(kept);
    if (packed.empty()) {
        Report(errors, prefix, QStringLiteral("no sheet written: not one composition could be composed"));
        return {ExportStatus::SomeFailed, files, 0};
    }

    const SheetLayout layout = LayOutSheet(int(packed.size()), command.Columns, command.Padding, TileSize);
    const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral(VARNHOLD_VERSION), QFileInfo(files.Picture).fileName()};
    const QByteArray metadata = EncodeSheetMetadata(FrameKeys(packedPaths), layout, meta);
    const QByteArray credits = CreditsOfCompositions(library.Folder, strips, packed, prefix, errors);
    PieceBoxes boxes(strips);
    try {
        WriteSheet(files, layout,
                   [&](int index, Image& tile) { ComposeTile(tile, strips, packed[std::size_t(index)], palettes, boxes); },
                   metadata, credits);
    } catch (const Error& error) {
        Report(errors, prefix, error.Message());
        return {ExportStatus::Unusable, files, 0};
    }
    return {anyFailed ? ExportStatus::SomeFailed : ExportStatus::AllWritten, files, int(packed.size())};
}

} // namespace varnhold
