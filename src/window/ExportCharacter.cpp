#include "window/CompositionFiles.h"

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "dolls/PaperDollExport.h"
#include "dolls/PaperDollFiles.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ShownText.h"
#include "presets/PresetExport.h"
#include "reading/ExportGuard.h"
#include "reading/ReadCredits.h"
#include "sheets/CharacterExport.h"
#include "strips/PartFolderOf.h"
#include "window/CharacterExportDialog.h"

#include <QDir>
#include <QFileInfo>

namespace varnhold {

namespace {

// The sheet's path as asked for: a name typed without an extension gets .png, the one format a
// character's sheet is written in.
QString SheetPathOf(const QString& asked)
{
    QString sheet = asked;
    const QString suffix = QFileInfo(sheet).suffix();
    if (suffix.isEmpty())
        sheet += QStringLiteral(".png");
    else if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        throw Error(CompositionFiles::tr("%1: a character's sheet is written as a PNG image; name it .png").arg(ShownName(sheet)),
                    sheet);
    return sheet;
}

// Writes what was asked for: the preset's files, or the sheet with its metadata and, when asked,
// the paper dolls beside it.
void WriteCharacterFiles(const Document& document, const CharacterExportRequest& request, const QString& sheet,
                         const CharacterFiles& files, bool paperDolls)
{
    if (request.Preset) {
        ExportPreset(*request.Preset, {document.character().composition()}, document.library().strips(), *document.library().layout(),
                     document.library().palettes(), sheet);
        return;
    }
    std::vector<std::pair<QString, QByteArray>> dolls;
    if (paperDolls) {
        std::vector<CreditsProblem> creditsProblems;
        const LibraryCredits credits = ReadLibraryCredits(document.library().libraryFolder(), document.library().strips(), creditsProblems);
        dolls = EncodePaperDolls(document.character().composition(), document.library().strips(), &*document.library().layout(), document.library().palettes(),
                                 credits, QFileInfo(sheet).absolutePath(), QFileInfo(sheet).completeBaseName(), 1);
    }
    ExportCharacter(document.character().composition(), document.library().strips(), *document.library().layout(), document.library().palettes(), files, 1, dolls);
}

QString ExportedMessage(const QStringList& written, bool paperDolls, const QString& dollsName)
{
    QStringList names;
    for (const QString& path : written)
        names << ShownName(QFileInfo(path).fileName());
    if (paperDolls)
        names << CompositionFiles::tr("the paper dolls %1").arg(ShownName(dollsName + QStringLiteral(".layers.json")));
    return CompositionFiles::tr("Exported %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace

QString CompositionFiles::proposedSheet() const
{
    const QString composition = document_->character().filePath();
    const QString name = composition.isEmpty() ? QStringLiteral("Character") : QFileInfo(composition).completeBaseName();
    QString folder = compositionFolder();
    if (!characterExport_.Sheet.isEmpty())
        folder = QFileInfo(characterExport_.Sheet).absolutePath();
    else if (!composition.isEmpty())
        folder = QFileInfo(composition).absolutePath();
    return WithTrailingSeparator(folder) + name + QStringLiteral(".png");
}

bool CompositionFiles::mayReplace(const QStringList& paths)
{
    const QStringList there = FilesThere(paths);
    if (there.isEmpty())
        return true;
    QStringList names;
    for (const QString& path : there)
        names << ShownName(QFileInfo(path).fileName());
    const QString question =
        tr("Exporting the character would replace files in %1: %2. Replace them?")
            .arg(ShownName(QDir::toNativeSeparators(QFileInfo(there.constFirst()).absolutePath()), DetailedNameLength),
                 names.join(QStringLiteral(", ")));
    if (confirmReplace_(window_, question))
        return true;
    emit statusMessage(tr("Nothing exported"));
    return false;
}

void CompositionFiles::exportCharacter()
{
    if (!document_->library().isAnimated())
        return;
    CharacterExportRequest proposed = characterExport_;
    proposed.Sheet = proposedSheet();
    const std::optional<CharacterExportRequest> request =
        askForCharacterExport_ ? askForCharacterExport_(window_, proposed) : AskWithCharacterExportDialog(window_, proposed);
    if (!request)
        return;
    // Remembered once confirmed, whether or not the write then succeeds, as the tile's export is.
    characterExport_ = *request;
    const QString sheet = SheetPathOf(request->Sheet);
    // Without a metadata file chosen, the sheet goes alone; a preset writes its engine's files
    // under the sheet's name instead.
    const CharacterFiles files =
        request->Formats.empty() ? CharacterFiles{sheet, {}} : CharacterFilesOf(sheet, request->Formats);
    QStringList written = request->Preset ? PresetFilesOf(*request->Preset, sheet, *document_->library().layout()) : files.All();
    const QStringList compositions = compositionsInReach();
    // The paper dolls lie beside the sheet and are named after it: knight.png, knight.Head.png. A
    // preset writes its engine's files alone, as the dialog shows by greying the rest out.
    const QString dollsFolder = QFileInfo(sheet).absolutePath();
    const QString dollsName = QFileInfo(sheet).completeBaseName();
    const bool paperDolls = request->PaperDolls && !request->Preset;
    if (paperDolls) {
        // Eleven sheets at once are never meant as more variants of a part, as the command line
        // says too.
        if (const std::optional<Part> part = PartFolderOf(sheet, document_->library().libraryFolder()))
            throw Error(tr("%1 is the library's part folder \"%2\", where the paper dolls would show as its variants; "
                           "choose another folder")
                            .arg(ShownName(dollsFolder), PartName(*part)),
                        dollsFolder);
        const std::vector<Part> everyPart(AllParts.begin(), AllParts.end());
        written << PaperDollFilesOf(dollsFolder, dollsName, everyPart).All();
    }
    RefuseWritingOverWhatIsRead(written, compositions, document_->library().libraryFolder(),
                                request->Preset ? WhatPresetWrites(*request->Preset) : tr("The character's file"));
    if (!mayExportTo(written.constFirst()) || !mayReplace(written))
        return;
    if (!writeOrOffer(FailedWriteKind::Sheet, written, tr("Export as\u2026"),
                      [&] { WriteCharacterFiles(*document_, *request, sheet, files, paperDolls); },
                      [this] { exportCharacter(); }))
        return;
    document_->character().markExported();
    emit statusMessage(ExportedMessage(written, paperDolls, dollsName));
}

} // namespace varnhold
