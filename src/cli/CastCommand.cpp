#include "cli/CastCommand.h"

#include "compose/CompositionFile.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "sheets/Cast.h"
#include "platform/core/FileSystem.h"
#include "strips/ExportGuard.h"
#include "strips/LibraryFolder.h"
#include "strips/PartStrips.h"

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

} // namespace

CastOutcome MakeCastFiles(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                          const std::function<quint64()>& chooseSeed, QTextStream& output, QTextStream& errors)
{
    const QString prefix = MessagePrefix(CommandKind::Cast);
    LibraryChoice library;
    const bool prepared = PrepareCommand(
        [&] {
            library = PrepareLibraryFolder(command.Library, executableFolder, userDataFolder);
            CheckOutputFolder(command.OutputFolder);
            QStringList outputs;
            for (int number = 1; number <= command.CastCount; ++number)
                outputs << WithTrailingSeparator(command.OutputFolder) + CastFileName(number, command.CastCount);
            RefuseWritingOverWhatIsRead(outputs, {}, library.Folder);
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
