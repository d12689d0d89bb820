#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace varnhold {

struct LibraryLayout;

// A game engine's own layout of an animated character, written instead of the sheet and its
// metadata.
enum class EnginePreset {
    // RPG Maker MV/MZ: $NAME.png, 3 columns × 4 rows (down, left, right, up); or NAME.png, eight
    // such characters in 4 × 2 blocks.
    RpgMaker,
    // GameMaker: NAME_ROW_stripN.png for each row of the sheet, N frames side by side.
    GameMaker,
};

// "rpgmaker" and "gamemaker", as the command line names them.
QString PresetName(EnginePreset preset);
std::optional<EnginePreset> EnginePresetNamed(const QString& name);
// What the preset writes, for messages: "The RPG Maker character", "The GameMaker strip".
QString WhatPresetWrites(EnginePreset preset);

// Whether RPG Maker takes the file name for one character: a "$" in the run of "!" and "$" it
// begins with.
bool NamesOneRpgMakerCharacter(const QString& fileName);

// The most characters one RPG Maker sheet holds.
constexpr int RpgMakerSheetCharacters = 8;

// The files the preset writes for characters characters (1, or for RPG Maker up to eight) under
// output, a name ending in ".png" in any case, in its own folder:
// - RPG Maker, one character: the name with "$" before it ("out/hero.png" gives "out/$hero.png"),
//   unless RPG Maker's leading signs ("!" and "$") already hold one; several: output itself.
// - GameMaker: "out/hero_walk_down_strip4.png" for each row, the frames of its animation.
// Throws Error when the layout cannot be drawn so: RPG Maker without an animation of three frames
// facing down, left, right and up, a strip whose row name cannot be part of a file name.
QStringList PresetFilesOf(EnginePreset preset, const QString& output, const LibraryLayout& layout, int characters = 1);

} // namespace varnhold
