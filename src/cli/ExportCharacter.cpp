#include "cli/ExportCharacter.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "compose/ScaleUp.h"
#include "palettes/Palettes.h"
#include "platform/core/Image.h"
#include "platform/core/PngWriter.h"
#include "platform/core/SaveFile.h"

#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"

#include <QFileInfo>
#include <QtConcurrent/QtConcurrentMap>

#include <memory>
#include <numeric>

namespace varnhold {
namespace {

// Encoded by libpng alone, as sheets are: Qt's image writer first loads every image plugin
// installed, which costs a fresh process more than composing and encoding the whole sheet.
QByteArray EncodeSheetPng(const Image& sheet, const QString& path)
{
    QByteArray bytes;
    PngWriter png(sheet.Width(), sheet.Height(),
                  [&bytes](const char* data, std::size_t size) {
                      bytes.append(data, qsizetype(size));
                      return QString();
                  },
                  path);
    png.WriteRows(sheet, 0, sheet.Height());
    png.Finish();
    return bytes;
}

} // namespace

QStringList CharacterFiles::All() const
{
    QStringList all{Sheet};
    for (const auto& [format, path] : Meta)
        all << path;
    return all;
}

CharacterFiles CharacterFilesOf(const QString& sheetPath, const std::vector<AnimationMetaFormat>& formats)
{
    const QString suffix = QFileInfo(sheetPath).suffix();
    const QString stem = suffix.isEmpty() ? sheetPath : sheetPath.chopped(suffix.size() + 1);
    CharacterFiles files{sheetPath, {}};
    for (AnimationMetaFormat format : formats.empty() ? std::vector{AnimationMetaFormat::Json} : formats)
        files.Meta.push_back({format, stem + QLatin1Char('.') + Extension(format)});
    return files;
}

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

void ExportCharacter(const Composition& composition, const PartStrips& strips, const LibraryLayout& layout,
                     const LibraryPalettes& palettes, const CharacterFiles& files, int scale)
{
    const Image sheet = ScaledUp(ComposeSheet(strips, layout, composition, palettes), scale);
    // The metadata describes the sheet as written: its cells are the scaled tiles.
    LibraryLayout scaled = layout;
    scaled.TileWidth *= scale;
    scaled.TileHeight *= scale;
    const SheetMeta meta{QStringLiteral("Varnhold"), QStringLiteral(VARNHOLD_VERSION), QFileInfo(files.Sheet).fileName()};
    std::vector<std::pair<QString, QByteArray>> contents{{files.Sheet, EncodeSheetPng(sheet, files.Sheet)}};
    for (const auto& [format, path] : files.Meta) {
        switch (format) {
        case AnimationMetaFormat::Json: contents.push_back({path, EncodeAnimationJson(scaled, meta)}); break;
        case AnimationMetaFormat::Godot: contents.push_back({path, EncodeGodotSpriteFrames(scaled, meta)}); break;
        case AnimationMetaFormat::Tiled:
            contents.push_back({path, EncodeTiledTileset(scaled, meta, QFileInfo(files.Sheet).completeBaseName())});
            break;
        }
    }
    // Every file complete beside its target before any is moved into place: a full disk or a
    // refused name leaves the files of an earlier export as they were, not half replaced.
    std::vector<std::unique_ptr<ReplacingFile>> written;
    for (const auto& [path, bytes] : contents) {
        written.push_back(std::make_unique<ReplacingFile>(path, LinkAtPath::Replaced));
        written.back()->Write(bytes);
    }
    for (const std::unique_ptr<ReplacingFile>& file : written)
        file->Commit();
}

std::vector<CharacterExported> ExportCharacters(const std::vector<ExportJob>& jobs,
                                                const std::function<Composition(const ExportJob&)>& read,
                                                const PartStrips& strips, const LibraryLayout& layout,
                                                const LibraryPalettes& palettes,
                                                const std::vector<AnimationMetaFormat>& formats, int scale)
{
    std::vector<CharacterExported> outcomes(jobs.size());
    std::vector<std::size_t> indexes(jobs.size());
    std::iota(indexes.begin(), indexes.end(), std::size_t(0));
    QtConcurrent::blockingMap(indexes, [&](std::size_t index) {
        const ExportJob& job = jobs[index];
        try {
            if (DirectoryExists(job.Output))
                throw Error(QStringLiteral("%1: cannot write its tile to %2, which is a folder").arg(job.Composition, job.Output),
                            job.Output);
            Composition composition = read(job);
            ExportCharacter(composition, strips, layout, palettes, CharacterFilesOf(job.Output, formats), scale);
            outcomes[index].Written = std::move(composition);
        } catch (const Error& error) {
            outcomes[index].Failure = error.Message();
        }
    });
    return outcomes;
}

} // namespace varnhold
