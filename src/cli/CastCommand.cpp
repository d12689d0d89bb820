#include "cli/CastCommand.h"

#include "compose/CompositionFile.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "sheets/Cast.h"
#include "platform/core/FileSystem.h"
#include "reading/ExportGuard.h"
#include "strips/LibraryFolder.h"
#include "strips/PartStrips.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextStream>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <numeric>

namespace varnhold {
namespace {

// Characters are made one after the other, each checked against all before it; their files are
// encoded and written a batch at a time on every core meanwhile free.
constexpr std::size_t CharactersABatch = 1024;

// Writes the characters made into the folder, numbered on from those written before.
class CastFiles {
public:
    CastFiles(const QString& folder, int count) : files_(folder), count_(count) {}

    void Add(const Composition& character)
    {
        batch_.push_back(character);
        if (batch_.size() == CharactersABatch)
            WriteBatch();
    }

    // Writes what is left and waits for the disk. Throws Error for the first file of a batch
    // that could not be written; the batch's other files are written all the same.
    void Finish()
    {
        WriteBatch();
        files_.Finish();
    }

    int Written() const { return written_; }

private:
    void WriteBatch()
    {
        std::vector<QString> failures(batch_.size());
        std::vector<std::size_t> indexes(batch_.size());
        std::iota(indexes.begin(), indexes.end(), std::size_t(0));
        QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
            try {
                files_.Write(CastFileName(written_ + int(index) + 1, count_), EncodeComposition(batch_[index]));
            } catch (const Error& error) {
                failures[index] = error.Message();
            }
        });
        const auto failed = std::find_if(failures.begin(), failures.end(), [](const QString& failure) { return !failure.isEmpty(); });
        written_ += int(std::count(failures.begin(), failures.end(), QString()));
        batch_.clear();
        if (failed != failures.end())
            throw Error(*failed);
    }

    FileBatch files_;
    int count_ = 0;
    int written_ = 0;
    std::vector<Composition> batch_;
};

// The characters' files of a cast of count already in folder, found in one listing of the folder
// rather than by asking after each of up to a million names.
QStringList ExistingCharacterFiles(const QString& folder, int count)
{
    const QString first = CastFileName(1, count);
    const QString prefix = first.left(first.indexOf(QLatin1Char('-')) + 1);
    const QString suffix = first.mid(first.lastIndexOf(QLatin1Char('.')));
    const qsizetype digits = first.size() - prefix.size() - suffix.size();
    std::vector<int> numbers;
    QDirIterator entries(folder, {prefix + QLatin1Char('*') + suffix},
                         QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (name.size() != prefix.size() + digits + suffix.size())
            continue;
        bool isNumber = false;
        const int number = name.mid(prefix.size(), digits).toInt(&isNumber);
        if (isNumber && number >= 1 && number <= count && name == CastFileName(number, count))
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList names;
    for (int number : numbers)
        names << WithTrailingSeparator(folder) + CastFileName(number, count);
    return names;
}

} // namespace

QStringList CheckCastOutputs(const CommandLine& command, const QString& libraryFolder,
                             const std::optional<SheetFiles>& sheet)
{
    CheckOutputFolder(command.OutputFolder);
    QStringList characters;
    for (int number = 1; number <= command.CastCount; ++number)
        characters << WithTrailingSeparator(command.OutputFolder) + CastFileName(number, command.CastCount);
    RefuseWritingOverWhatIsRead(characters, {}, libraryFolder, QStringLiteral("The character"));
    QStringList replaced = ExistingCharacterFiles(command.OutputFolder, command.CastCount);
    if (sheet) {
        const std::pair<QString, QString> outputs[] = {{sheet->Picture, QStringLiteral("The sheet")},
                                                       {sheet->Metadata, QStringLiteral("The sheet's metadata")},
                                                       {sheet->Credits, QStringLiteral("The sheet's credits file")}};
        for (const auto& [output, what] : outputs) {
            RefuseWritingOverWhatIsRead({output}, {}, libraryFolder, what);
            const QFileInfo info(output);
            if (info.isSymLink() || (info.exists() && !info.isDir()))
                replaced << output;
        }
    }
    return replaced;
}

CastOutcome MakeCastFiles(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors,
                          const std::optional<SheetFiles>& sheet)
{
    const QString prefix = MessagePrefix(CommandKind::Cast);
    LibraryChoice library;
    const bool prepared = PrepareCommand(
        [&] {
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            const QStringList replaced = CheckCastOutputs(command, library.Folder, sheet);
            if (!replaced.isEmpty() && !command.Overwrite)
                throw Error(QStringLiteral("the cast would replace %1 already in %2, the first %3; nothing is written: "
                                           "give --overwrite to replace them, or another --out-dir")
                                .arg(replaced.size() == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(replaced.size()),
                                     command.OutputFolder, QFileInfo(replaced.constFirst()).fileName()),
                            replaced.constFirst());
        },
        prefix, errors);
    if (!prepared)
        return {};
    const quint64 seed = command.Seed ? *command.Seed : chooseSeed();
    if (!command.Seed)
        output << prefix << QStringLiteral("seed %1 (--seed %1 makes this cast again)").arg(seed) << Qt::endl;

    PartStrips strips;
    LoadPartStrips(strips, library.Folder);
    std::vector<StartupProblem> paletteProblems;
    const LibraryPalettes palettes = ReadLibraryPalettes(library.Folder, paletteProblems);

    CastFiles files(command.OutputFolder, command.CastCount);
    try {
        MakeCast(command.CastCount, seed, strips, palettes, [&](const Composition& character) { files.Add(character); });
        files.Finish();
    } catch (const Error& error) {
        Report(errors, prefix, error.Message());
        Report(errors, prefix, QStringLiteral("%1 of %2 characters written").arg(files.Written()).arg(command.CastCount));
        return {ExportStatus::SomeFailed, files.Written(), seed};
    }
    if (files.Written() < command.CastCount) {
        Report(errors, prefix,
               QStringLiteral("the library %1 makes only %2 different characters, not %3; wrote %2")
                   .arg(library.Folder)
                   .arg(files.Written())
                   .arg(command.CastCount));
        return {ExportStatus::SomeFailed, files.Written(), seed};
    }
    return {ExportStatus::AllWritten, files.Written(), seed};
}

} // namespace varnhold
