/*
 * Packs many compositions into one sheet with its metadata and credits. Arguments are expanded
 * into a flat list of composition files, then output names, library, sheet size and overwriting
 * are checked before anything is composed. If the library has a layout, the compositions are read
 * ahead in parallel so that only the variants they pick are loaded. request.Compositions sets the
 * order throughout, and request.Read, when filled, matches it index by index.
 */
#include "cli/SheetCommand.h"

#include "animation/LibraryLayout.h"
#include "cli/ExportComposition.h"
#include "cli/ExportSteps.h"
#include "cli/TerminalProgress.h"
#include "sheets/PackSheet.h"
#include "strips/LibraryFolder.h"
#include "library/ListFiles.h"

#include <QCoreApplication>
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

// Has no dot because QFileInfo::suffix() gives none; CompositionSuffix has one because it is
// matched against the end of a path.
const QString PictureExtension = QStringLiteral("png");
const QString CompositionSuffix = QStringLiteral(".varnhold");

// Every composition file in folder, in natural order.
QStringList CompositionsIn(const QString& folder)
{
    QStringList found;
    // Lists this folder alone, without its subfolders. Hidden lets in names beginning with a dot,
    // which would otherwise be passed over on Unix.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (path.endsWith(CompositionSuffix, Qt::CaseInsensitive))
            found << path;
    }
    // By file name: the folder is the same for all.
    std::vector<QStringView> names;
    // These views point into the strings of found, so found must stay unchanged until sorted is
    // filled. That is why the order is built in a second list.
    names.reserve(std::size_t(found.size()));
    for (const QString& path : found)
        names.push_back(QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    QStringList sorted;
    sorted.reserve(found.size());
    // NaturalOrderOf gives positions, not names: 2, 0, 1 means that the third path found comes
    // first.
    for (std::size_t index : NaturalOrderOf(names))
        sorted << found[qsizetype(index)];
    found = sorted;
    if (found.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "the folder %1 holds no %2 file")
                             .arg(folder, CompositionSuffix));
    return found;
}

// A file given, or the compositions of a folder given. A name ending in ".varnhold" is taken for
// a file without asking the disk: a sheet of a whole cast names hundreds of thousands.
void AddNamed(const QString& argument, QStringList& compositions)
{
    // By this order of tests a folder named cast.varnhold is taken for a file. A path that does
    // not exist is also kept as a file, and its failure shows when it is read.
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
        // "@cast.txt" names a list file, while "@" alone is an ordinary name. Lists do not nest: a
        // line beginning with @ goes to AddNamed and is taken as a path.
        if (!argument.startsWith(QLatin1Char('@')) || argument.size() == 1) {
            AddNamed(argument, compositions);
            continue;
        }
        const QString listPath = argument.mid(1);
        QFile list(listPath);
        if (!list.open(QIODevice::ReadOnly))
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "cannot read the list of compositions %1: %2")
                    .arg(listPath, list.errorString()));
        const qsizetype before = compositions.size();
        while (!list.atEnd()) {
            // Both line end characters go, so lists with Windows line ends work. Spaces stay,
            // since they can belong to a file name; trimming only decides whether a line is blank.
            const QString line = QString::fromUtf8(list.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
            if (!line.trimmed().isEmpty())
                AddNamed(line, compositions);
        }
        // Compared with the count before this list, because earlier arguments may already have
        // added compositions.
        if (compositions.size() == before)
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "the list %1 names no composition").arg(listPath));
    }
    return compositions;
}

// Expects command.Compositions already expanded, since a composition still hidden behind a folder
// or a list would not be recognised below. The name cast becomes cast.png, cast.PNG is kept, and
// cast.jpg is refused.
SheetFiles PlanSheet(const CommandLine& command)
{
    const QString extension = QFileInfo(command.OutputFile).suffix();
    if (!extension.isEmpty() && extension.compare(PictureExtension, Qt::CaseInsensitive) != 0)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "-o %1 must name a .png file: a sheet is a PNG")
                .arg(command.OutputFile));
    const SheetFiles files = SheetFilesFor(extension.isEmpty() ? command.OutputFile + QLatin1Char('.') + PictureExtension
                                                               : command.OutputFile);
    const InputFiles compositions(command.Compositions);
    const std::pair<QString, QString> outputs[]
        = {{files.Picture, QCoreApplication::translate("varnhold::CommandLine", "the sheet")},
           {files.Metadata, QCoreApplication::translate("varnhold::CommandLine", "its metadata")},
           {files.Credits, QCoreApplication::translate("varnhold::CommandLine", "its credits")}};
    // All three outputs are checked, as the user names only the picture and may not expect the
    // other two. At gives the composition an output would replace, or an empty string.
    for (const auto& [output, what] : outputs)
        if (const QString overwritten = compositions.At(output); !overwritten.isEmpty())
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "%1, %2, would be written over the composition %3")
                    .arg(output, what, overwritten));
    return files;
}

ExportStatus RunSheet(const CommandLine& given, const QString& executableFolder, const QString& userDataFolder,
                      QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Sheet);
    // The values follow the order of SheetRequest's fields. The first two, compositions and files,
    // stay empty until the preparation below fills them.
    SheetRequest request{{}, {}, given.Columns, given.Padding, {given.Palettes, given.Ramps}, given.Scale};
    LibraryChoice library;
    // In an animated library each tile is a character's whole sheet, as large as the layout's.
    LibraryFile file;
    const bool prepared = PrepareCommand(
        [&] {
            // given still holds folders and @ lists and cannot be changed, so PlanSheet gets a
            // copy with the expanded list.
            CommandLine command = given;
            command.Compositions = request.Compositions = CompositionsNamed(given.Compositions);
            request.Files = PlanSheet(command);
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            file = ReadLibraryFileReporting(library.Folder,
                                            [&](const QString& message) { Report(errors, prefix, message); });
            // Needs both the expanded count and the layout, so it follows their reading, but it
            // comes before any variant is loaded: a sheet refused for its size costs little.
            CheckSheetSize(int(request.Compositions.size()), request.Columns, request.Padding, request.Scale,
                           file.Layout ? &*file.Layout : nullptr);
            CheckSheetOutputs(request.Files, request.Compositions, library.Folder);
        },
        prefix, errors);
    if (!prepared)
        return ExportStatus::Unusable;

    // An animated library's variants are whole sheets, many times a tile's pixels: the compositions
    // are read first, on every core, and only the variants they pick are read of the library.
    std::optional<PickedFiles> picked;
    // Without a layout, picked and request.Read both stay empty and the library is read without a
    // selection.
    if (file.Layout) {
        // Sized first, so each worker assigns only the element at its own index and needs no lock.
        // blockingMap waits for all of them, so the loop below sees every result.
        request.Read.resize(std::size_t(request.Compositions.size()));
        std::vector<std::size_t> indexes(request.Read.size());
        std::iota(indexes.begin(), indexes.end(), std::size_t(0));
        QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
            request.Read[index] = ReadCompositionOf(request.Compositions[qsizetype(index)]);
        });
        std::vector<Composition> named;
        // A failed read keeps its place in request.Read, which PackSheet receives, and adds
        // nothing to the picks.
        for (const CompositionRead& read : request.Read)
            if (!read.Failure)
                named.push_back(read.Named);
        picked = VariantsPickedIn(named);
    }
    // file is moved from here, so its Layout must not be used below this line.
    const LibraryContents contents = ReadLibraryContents(library.Folder, std::move(file), picked ? &*picked : nullptr);
    // The palettes arrive with the contents, so the options can be held to them only now. This is
    // the last point at which the command is refused as a whole before packing.
    if (!PrepareCommand([&] { CheckPaletteOptions(given, contents.Palettes, library.Folder); }, prefix, errors))
        return ExportStatus::Unusable;
    // The lambda limits the life of progress, which is destroyed before the first problem is
    // reported below.
    const SheetOutcome outcome = [&] {
        // Its steps are each tile composed and then each drawn: the share done says it all.
        TerminalProgress progress(prefix, QString(), given.Quiet);
        return PackSheet(request, contents, progress.Control());
    }();
    for (const WorkProblem& problem : outcome.Problems)
        Report(errors, prefix, problem.Message);
    // A run that packed nothing gives no warning, and only the picture's path is asked about.
    if (outcome.Packed > 0)
        WarnOfPartFolders({request.Files.Picture}, library.Folder,
                          [&](const QString& message) { Report(errors, prefix, message); });
    return StatusOf(outcome.Status);
}

} // namespace varnhold
