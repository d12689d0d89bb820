/*
 * Shows the export dialog for a character and turns its controls back into a request. The path row
 * and the boxes are made first, because the preset chooser takes the boxes in order to switch them
 * on and off. While the dialog is open its controls hold the state; they are read only once it is
 * accepted, so cancelling gives nothing and proposed stays as it was. The dialog owns the
 * controls, and the plain pointers passed between the helpers are good for as long as it lives.
 */
#include "window/CharacterExportDialog.h"

#include "window/DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace varnhold {

namespace {

using FormatBoxes = std::vector<std::pair<AnimationMetaFormat, QCheckBox*>>;

// The sheet's path and the button that chooses it, side by side.
QHBoxLayout* SheetPathRow(QDialog& dialog, QLineEdit* sheet)
{
    // The line comes from the caller, which reads it again after the dialog closes; the button
    // only puts text into it.
    auto* browse = new QPushButton(QDialog::tr("&Choose…"), &dialog);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, sheet] {
        // Picks a path and writes nothing; with DontConfirmOverwrite it does not ask about a file
        // that is already there.
        QFileDialog chooser(&dialog, QDialog::tr("Save the character's sheet as"));
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        // The desktop's own dialog where there is one, as for every other file (window/FileDialogs.h).
        chooser.setOptions(QFileDialog::DontConfirmOverwrite);
        chooser.setNameFilters({QDialog::tr("PNG images (*.png)")});
        // A name typed without an ending gets this one: "hero" comes back as "hero.png".
        chooser.setDefaultSuffix(QStringLiteral("png"));
        // Read at the click and not when the row is made, so a path typed by hand is where the
        // chooser opens: "art/hero.png" opens the folder art with hero.png filled in.
        const QFileInfo current(sheet->text());
        chooser.setDirectory(current.absolutePath());
        chooser.selectFile(current.fileName());
        // A cancelled chooser leaves the line as it was.
        if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            sheet->setText(chooser.selectedFiles().constFirst());
    });
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(sheet, 1);
    sheetRow->addWidget(browse);
    return sheetRow;
}

// A box for each metadata format written beside the sheet, checked as proposed.
FormatBoxes AddFormatBoxes(QDialog& dialog, QVBoxLayout* formats, const CharacterExportRequest& proposed)
{
    // The order here is the order of the boxes on the screen and of the formats in the finished
    // request.
    const std::pair<AnimationMetaFormat, QString> offered[] = {
        {AnimationMetaFormat::Json, QDialog::tr("&JSON frames and tags (.json)")},
        {AnimationMetaFormat::Godot, QDialog::tr("&Godot 4 SpriteFrames and scene (.tres, .tscn)")},
        {AnimationMetaFormat::Tiled, QDialog::tr("&Tiled tileset (.tsx)")},
    };
    FormatBoxes boxes;
    for (const auto& [format, text] : offered) {
        auto* box = new QCheckBox(text, &dialog);
        // The object name follows Extension(format), so a change there also changes what findChild
        // has to look for.
        box->setObjectName(Extension(format) + QStringLiteral("Box"));
        // Only whether a format is in the proposal counts, not its place or how often it is
        // listed.
        box->setChecked(std::find(proposed.Formats.begin(), proposed.Formats.end(), format) != proposed.Formats.end());
        formats->addWidget(box);
        boxes.emplace_back(format, box);
    }
    return boxes;
}

// A preset writes its engine's own files in place of the sheet and its metadata: while one is
// chosen, what goes beside the sheet cannot be.
QComboBox* PresetChooser(QDialog& dialog, const CharacterExportRequest& proposed, const FormatBoxes& boxes,
                         QCheckBox* paperDolls)
{
    auto* preset = new QComboBox(&dialog);
    preset->setObjectName(QStringLiteral("presetChooser"));
    // Has to stay the first item: index 0 stands for no preset, both in updateFormats below and
    // where the request is read.
    preset->addItem(QDialog::tr("Sheet with metadata"));
    preset->addItem(QDialog::tr("RPG Maker MV/MZ character ($NAME.png)"), int(EnginePreset::RpgMaker));
    preset->addItem(QDialog::tr("GameMaker strips (NAME_ROW_stripN.png)"), int(EnginePreset::GameMaker));
    // Looks the preset up by the number stored with its item, so the items after the first may
    // change places freely.
    if (proposed.Preset)
        preset->setCurrentIndex(preset->findData(int(*proposed.Preset)));
    // Captures the boxes by value, because the connection outlives this function and its
    // parameters.
    const auto updateFormats = [preset, paperDolls, boxes] {
        for (const auto& [format, box] : boxes)
            box->setEnabled(preset->currentIndex() == 0);
        paperDolls->setEnabled(preset->currentIndex() == 0);
    };
    // Connected after the proposed preset is set, so that choice does not trigger the update; the
    // call below makes up for it. Without that call a dialog opened with a preset would show the
    // boxes enabled.
    QObject::connect(preset, &QComboBox::currentIndexChanged, &dialog, updateFormats);
    updateFormats();
    return preset;
}

} // namespace

// The proposal only fills the controls. The request returned is built anew from what they show at
// the end.
std::optional<CharacterExportRequest> AskWithCharacterExportDialog(QWidget* window, const CharacterExportRequest& proposed)
{
    QDialog dialog(window);
    dialog.setWindowTitle(QDialog::tr("Export character"));
    auto* sheet = new QLineEdit(proposed.Sheet, &dialog);
    sheet->setObjectName(QStringLiteral("sheetPath"));
    // Wide enough for about 48 average characters in the line's own font, whatever its size.
    sheet->setMinimumWidth(sheet->fontMetrics().averageCharWidth() * 48);
    QHBoxLayout* sheetRow = SheetPathRow(dialog, sheet);

    auto* formats = new QVBoxLayout;
    const FormatBoxes boxes = AddFormatBoxes(dialog, formats, proposed);
    auto* paperDolls = new QCheckBox(QDialog::tr("Paper &dolls: each part its own sheet (.layers.json, .layers.tscn)"), &dialog);
    paperDolls->setObjectName(QStringLiteral("paperDollsBox"));
    paperDolls->setChecked(proposed.PaperDolls);
    // Stands in the same column as the formats but is not one of the FormatBoxes, so it is passed
    // to the chooser and read on its own.
    formats->addWidget(paperDolls);
    QComboBox* preset = PresetChooser(dialog, proposed, boxes, paperDolls);

    auto* buttons = WriteToPathButtons(dialog, QDialog::tr("&Export"), sheet);

    auto* form = new QFormLayout(&dialog);
    // A row of two controls has no label of its own to carry the mnemonic: the line is its buddy.
    auto* sheetLabel = new QLabel(QDialog::tr("&Sheet:"), &dialog);
    sheetLabel->setBuddy(sheet);
    form->addRow(sheetLabel, sheetRow);
    form->addRow(QDialog::tr("Beside it:"), formats);
    form->addRow(QDialog::tr("&Preset:"), preset);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    CharacterExportRequest request{.Sheet = sheet->text().trimmed(), .Formats = {}, .PaperDolls = paperDolls->isChecked()};
    // The first item leaves Preset unset. The others carry the enum's value as a number, which is
    // cast back here.
    if (preset->currentIndex() > 0)
        request.Preset = EnginePreset(preset->currentData().toInt());
    // Disabling a box does not clear its tick: with JSON ticked and a GameMaker preset chosen
    // afterwards, the request holds both the format and the preset.
    for (const auto& [format, box] : boxes)
        if (box->isChecked())
            request.Formats.push_back(format);
    return request;
}

} // namespace varnhold
