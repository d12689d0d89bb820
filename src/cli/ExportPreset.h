#pragma once

#include "cli/ExportCommand.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace varnhold {

struct LibraryLayout;

// One file or set of files --preset writes: the characters on it, the name it was asked under
// (-o, or NAME.png in --out-dir) and the files that name gives.
struct PresetJob {
    QStringList Compositions;
    QString Output;
    QStringList Files;
};

// Where --preset writes: with -o, one job of every composition (up to eight for RPG Maker, one
// sheet), FILE taken as a PNG (".png" added to a name without an extension); with --out-dir, one
// job a composition, NAME.png in the folder. Throws UsageError for a name that is not a PNG's, an
// RPG Maker sheet of several named as one character ("$party.png"), --format bmp, two files alike,
// or the credits where a picture goes; Error when the layout cannot be drawn so.
std::vector<PresetJob> PlanPresetExport(const CommandLine& command, const LibraryLayout& layout);

// Carries out export --preset as RunExport carries out an export, writing each job whole with
// ExportPreset. A sheet of several characters one of which fails is not written.
ExportStatus RunPresetExport(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                             QTextStream& errors);

} // namespace varnhold
