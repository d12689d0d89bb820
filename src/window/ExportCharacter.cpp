#include "window/CompositionFiles.h"

#include "document/Document.h"
#include "platform/core/Error.h"
#include "platform/core/ShownText.h"
#include "presets/PresetExport.h"
#include "reading/ExportGuard.h"
#include "sheets/CharacterExport.h"
#include "window/CharacterExportDialog.h"

#include <QFileInfo>

namespace varnhold {

void CompositionFiles::exportCharacter()
{
    if (!document_->isAnimated())
        return;
    if (characterExport_.Sheet.isEmpty())
        characterExport_.Sheet = QFileInfo(exportPath_).absolutePath() + QStringLiteral("/Character.png");
    const std::optional<CharacterExportRequest> request =
        askForCharacterExport_ ? askForCharacterExport_(window_, characterExport_)
                               : AskWithCharacterExportDialog(window_, characterExport_);
    if (!request)
        return;
    // Remembered once confirmed, whether or not the write then succeeds, as the tile's export is.
    characterExport_ = *request;
    QString sheet = request->Sheet;
    const QString suffix = QFileInfo(sheet).suffix();
    if (suffix.isEmpty())
        sheet += QStringLiteral(".png");
    else if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        throw Error(tr("%1: a character's sheet is written as a PNG image; name it .png").arg(ShownName(sheet)), sheet);
    // Without a metadata file chosen, the sheet goes alone; a preset writes its engine's files
    // under the sheet's name instead.
    const CharacterFiles files =
        request->Formats.empty() ? CharacterFiles{sheet, {}} : CharacterFilesOf(sheet, request->Formats);
    const QStringList written =
        request->Preset ? PresetFilesOf(*request->Preset, sheet, *document_->layout()) : files.All();
    QStringList compositions;
    for (const QString& composition : {compositionPath_, openedCompositionPath_, document_->filePath()})
        if (!composition.isEmpty())
            compositions << composition;
    RefuseWritingOverWhatIsRead(written, compositions, document_->libraryFolder(),
                                request->Preset ? WhatPresetWrites(*request->Preset) : tr("The character's file"));
    if (!mayExportTo(written.constFirst()))
        return;
    if (request->Preset)
        ExportPreset(*request->Preset, {document_->composition()}, document_->strips(), *document_->layout(),
                     document_->palettes(), sheet);
    else
        ExportCharacter(document_->composition(), document_->strips(), *document_->layout(), document_->palettes(), files);
    document_->markExported();
    QStringList names;
    for (const QString& path : written)
        names << ShownName(QFileInfo(path).fileName());
    emit statusMessage(tr("Exported %1").arg(names.join(QStringLiteral(", "))));
}

} // namespace varnhold
