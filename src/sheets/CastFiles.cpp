/*
 * Puts a random cast on disk, one composition file per character, and reports what a run would
 * replace and what it did. CheckCastOutputs comes first: it writes nothing, and MakeCastFiles does
 * not repeat its checks. MakeCast then hands over the characters one at a time, and CastWriter
 * gathers them and writes each full batch in parallel. Cancelling and write errors both leave
 * MakeCast as exceptions, which MakeCastFiles turns into a CastOutcome.
 */
#include "sheets/CastFiles.h"

#include "compose/CompositionFile.h"
#include "compose/RandomDraw.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/SaveFile.h"
#include "sheets/Cast.h"
#include "sheets/OutputFolder.h"
#include "sheets/LibraryContents.h"
#include "reading/ExportGuard.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <numeric>

namespace varnhold {
namespace {

// Characters are made one after the other, each checked against all before it; their files are
// encoded and written a batch at a time on every core meanwhile free.
constexpr std::size_t CharactersABatch = 1024;

// Writes the characters made into the folder, numbered on from those written before.
class CastWriter {
public:
    // count is the number asked for, not the number made: CastFileName takes the digits from it,
    // so 20000 gives five digits from the first file on.
    CastWriter(const QString& folder, int count) : folder_(folder), files_(folder), count_(count) {}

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

    const QStringList& Written() const { return written_; }

private:
    // Numbers follow from how many files are already written: after two full batches written_
    // holds 2048 paths, and the next file is number 2049. This holds because a batch with a
    // failure throws, which ends the cast before another batch is numbered.
    void WriteBatch()
    {
        // Each task sets only its own character's slot, so no lock is needed; a slot left empty
        // means the file was written.
        std::vector<QString> failures(batch_.size());
        std::vector<std::size_t> indexes(batch_.size());
        std::iota(indexes.begin(), indexes.end(), std::size_t(0));
        const int first = int(written_.size()) + 1;
        QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
            try {
                files_.Write(CastFileName(first + int(index), count_), EncodeComposition(batch_[index]));
            } catch (const Error& error) {
                failures[index] = error.Message();
            }
        });
        for (std::size_t index = 0; index < failures.size(); ++index)
            if (failures[index].isEmpty())
                written_ << WithTrailingSeparator(folder_) + CastFileName(first + int(index), count_);
        batch_.clear();
        // The first failure by character number, not by time.
        const auto failed = std::find_if(failures.begin(), failures.end(), [](const QString& failure) { return !failure.isEmpty(); });
        if (failed != failures.end())
            throw Error(*failed);
    }

    QString folder_;
    FileBatch files_;
    int count_ = 0;
    QStringList written_;
    std::vector<Composition> batch_;
};

// The characters' files of a cast of count already in folder, found in one listing of the folder
// rather than by asking after each of up to a million names.
QStringList ExistingCharacterFiles(const QString& folder, int count)
{
    // The pattern is taken from a real name, so it follows CastFileName: for a count of 50,
    // character-0001.varnhold gives the prefix character-, the suffix .varnhold and 23 - 10 - 9 =
    // 4 digits.
    const QString first = CastFileName(1, count);
    const QString prefix = first.left(first.indexOf(QLatin1Char('-')) + 1);
    const QString suffix = first.mid(first.lastIndexOf(QLatin1Char('.')));
    const qsizetype digits = first.size() - prefix.size() - suffix.size();
    std::vector<int> numbers;
    // QDir::System makes the listing include links that point to nothing.
    QDirIterator entries(folder, {prefix + QLatin1Char('*') + suffix},
                         QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = QFileInfo(entries.next()).fileName();
        if (name.size() != prefix.size() + digits + suffix.size())
            continue;
        bool isNumber = false;
        const int number = name.mid(prefix.size(), digits).toInt(&isNumber);
        // The name built back from the number must match exactly: the name filter ignores case,
        // and toInt also reads +001 as 1.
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

QStringList CheckCastOutputs(int count, const QString& folder, const QString& libraryFolder,
                             const std::optional<SheetFiles>& sheet)
{
    CheckOutputFolder(folder);
    QStringList characters;
    for (int number = 1; number <= count; ++number)
        characters << WithTrailingSeparator(folder) + CastFileName(number, count);
    RefuseWritingOverWhatIsRead(characters, {}, libraryFolder,
                                QCoreApplication::translate("varnhold::Sheets", "The character"));
    QStringList replaced = ExistingCharacterFiles(folder, count);
    if (sheet) {
        const std::pair<QString, QString> outputs[]
            = {{sheet->Picture, QCoreApplication::translate("varnhold::Sheets", "The sheet")},
               {sheet->Metadata, QCoreApplication::translate("varnhold::Sheets", "The sheet's metadata")},
               {sheet->Credits, QCoreApplication::translate("varnhold::Sheets", "The sheet's credits file")}};
        for (const auto& [output, what] : outputs) {
            RefuseWritingOverWhatIsRead({output}, {}, libraryFolder, what);
            const QFileInfo info(output);
            // QFileInfo::exists follows a link and is false for one that points to nothing, hence
            // the separate test. A link to a folder is listed too; a folder itself is not.
            if (info.isSymLink() || (info.exists() && !info.isDir()))
                replaced << output;
        }
    }
    return replaced;
}

CastOutcome MakeCastFiles(int count, quint64 seed, const QString& folder, const LibraryContents& library,
                          const WorkControl& control, const Composition& start)
{
    CastOutcome outcome;
    CastWriter files(folder, count);
    int made = 0;
    try {
        const RandomDraw draw(library.Rules, library.Strips, library.Palettes);
        MakeCast(count, seed, draw, start, [&](const Composition& character) {
            // take returns nothing, so throwing is the way to stop MakeCast. The question is asked
            // once for each character kept, before that character is added.
            if (control.Cancelled())
                throw WorkCancelled();
            files.Add(character);
            control.Advance(++made, count);
        }, library.Layout ? &*library.Layout : nullptr);
        files.Finish();
    } catch (const WorkCancelled&) {
        // Characters still waiting in the batch have no file yet, so the paths in Written are all
        // there is to remove.
        RemoveCastFiles(files.Written());
        return {WorkStatus::Cancelled};
    } catch (const Error& error) {
        // What was written stays. If one file of the second batch fails with 3000 asked for, 1024
        // + 1023 = 2047 files are listed and no third batch is written.
        outcome.Written = files.Written();
        outcome.Problems.push_back({error.Message(), error.Path()});
        outcome.Problems.push_back({QCoreApplication::translate("varnhold::Sheets", "%1 of %2 characters written")
                                        .arg(outcome.Written.size())
                                        .arg(count),
                                    {}});
        outcome.Status = WorkStatus::SomeLeftOut;
        return outcome;
    }
    outcome.Written = files.Written();
    // No write failed on this path, so a shortfall means that MakeCast ran out of different
    // characters.
    if (outcome.Written.size() < count) {
        outcome.Problems.push_back(
            {QCoreApplication::translate("varnhold::Sheets",
                                         "the library %1 makes only %2 different characters, not %3; wrote %2")
                 .arg(library.Folder)
                 .arg(outcome.Written.size())
                 .arg(count),
             library.Folder});
        outcome.Status = WorkStatus::SomeLeftOut;
        return outcome;
    }
    outcome.Status = WorkStatus::AllDone;
    return outcome;
}

void RemoveCastFiles(const QStringList& written)
{
    // A file that cannot be removed is passed over, and the rest are still tried.
    for (const QString& path : written)
        QFile::remove(path);
}

} // namespace varnhold
