/*
 * Ties each engine preset to its command-line name, its wording in messages and the files it
 * writes. PresetFilesOf derives those files from the output name and the layout, and throws for a
 * layout the preset cannot draw, so a caller hears of it before composing anything.
 * EnginePresetNamed compares with PresetName, which keeps the two in step.
 */
#include "presets/EnginePreset.h"

#include "animation/LibraryLayout.h"
#include "platform/core/Error.h"
#include "presets/RpgMakerCharacter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace varnhold {
bool NamesOneRpgMakerCharacter(const QString& fileName)
{
    // The first other character ends the search: "!$hero.png" counts, "hero$.png" does not, and
    // neither does an empty name.
    for (const QChar c : fileName) {
        if (c == QLatin1Char('$'))
            return true;
        if (c != QLatin1Char('!'))
            return false;
    }
    return false;
}

QString PresetName(EnginePreset preset)
{
    switch (preset) {
    case EnginePreset::RpgMaker: return QStringLiteral("rpgmaker");
    case EnginePreset::GameMaker: return QStringLiteral("gamemaker");
    }
    return {};
}

std::optional<EnginePreset> EnginePresetNamed(const QString& name)
{
    // A new preset must be added to this list as well, or its name is not recognised. Case matters
    // in the comparison.
    for (EnginePreset preset : {EnginePreset::RpgMaker, EnginePreset::GameMaker})
        if (name == PresetName(preset))
            return preset;
    return std::nullopt;
}

QString WhatPresetWrites(EnginePreset preset)
{
    switch (preset) {
    case EnginePreset::RpgMaker:
        return QCoreApplication::translate("varnhold::Presets", "The RPG Maker character");
    case EnginePreset::GameMaker:
        return QCoreApplication::translate("varnhold::Presets", "The GameMaker strip");
    }
    return {};
}

QStringList PresetFilesOf(EnginePreset preset, const QString& output, const LibraryLayout& layout, int characters)
{
    const QString fileName = QFileInfo(output).fileName();
    // The folder as given, so that a relative name stays relative in what is written and said.
    const QString folder = output.left(output.size() - fileName.size());
    switch (preset) {
    case EnginePreset::RpgMaker:
        // Called for its exception alone; the animation it returns is not needed here.
        RpgMakerAnimation(layout);
        if (characters > 1)
            return {output};
        return {NamesOneRpgMakerCharacter(fileName) ? output : folder + QLatin1Char('$') + fileName};
    case EnginePreset::GameMaker: {
        // Only the last suffix goes: "hero.v2.png" gives the stem "hero.v2".
        const QString stem = folder + QFileInfo(output).completeBaseName();
        QStringList files;
        for (const SheetRow& row : layout.Rows()) {
            if (row.Name.contains(QLatin1Char('/')) || row.Name.contains(QLatin1Char('\\')))
                throw Error(QCoreApplication::translate(
                                "varnhold::Presets",
                                "a GameMaker strip is named by its row, and \"%1\" holds a slash, which a "
                                "file name cannot")
                                .arg(row.Name),
                            output);
            // A library file with a tile and no animations has one unnamed row of one frame.
            const QString name = row.Name.isEmpty() ? QString() : QLatin1Char('_') + row.Name;
            // Before the append, the size of files is the index of the current row, so each row
            // must add exactly one file.
            files << QStringLiteral("%1%2_strip%3.png").arg(stem, name).arg(layout.AnimationOfRow(int(files.size())).Frames);
        }
        return files;
    }
    }
    return {};
}

} // namespace varnhold
