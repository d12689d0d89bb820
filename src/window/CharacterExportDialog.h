#pragma once

#include "presets/EnginePreset.h"
#include "sheets/AnimationMetadata.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace varnhold {

// What an animated character exported from the window is: its sheet, a PNG, and the metadata
// files written beside it (none, or any of JSON, Godot and Tiled) and its paper dolls if asked;
// or, with a preset, a game engine's own files under the sheet's name instead, as export --preset
// writes them.
struct CharacterExportRequest {
    QString Sheet;
    std::vector<AnimationMetaFormat> Formats{AnimationMetaFormat::Json};
    std::optional<EnginePreset> Preset;
    // Also the paper dolls, each part its own sheet, beside the sheet and named after it.
    bool PaperDolls = false;
};

// Asks where the sheet goes and which metadata files go with it, starting from proposed; nothing
// when the artist cancels.
std::optional<CharacterExportRequest> AskWithCharacterExportDialog(QWidget* window, const CharacterExportRequest& proposed);

} // namespace varnhold
