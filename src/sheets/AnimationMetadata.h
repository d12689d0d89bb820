#pragma once

#include "sheets/SheetMetadata.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

struct LibraryLayout;

// The files that describe an animated character's sheet to the tools that load it, each written
// beside the sheet as NAME plus its extension.
enum class AnimationMetaFormat {
    // NAME.json: the JSON-array layout sheet tools write, with durations and frame tags.
    Json,
    // NAME.tres: a Godot 4 SpriteFrames resource.
    Godot,
    // NAME.tsx: a Tiled tileset with each row's animation on its first tile.
    Tiled,
    // NAME.tscn: a Godot 4 scene playing NAME.tres, written with it.
    GodotScene,
};

// "json", "tres", "tsx" or "tscn".
QString Extension(AnimationMetaFormat format);
// The format "json", "godot" or "tiled" names, in any case.
std::optional<AnimationMetaFormat> AnimationMetaFormatNamed(const QString& name);

// Every frame of the sheet in row order, each its cell's rectangle and its duration, named
// "walk_down 0"; then meta.frameTags, one per row ("walk_down", from, to, "forward"), the
// picture's name, format, size and scale, and meta.slices: one slice "origin" over the frame
// whose pivot is the layout's origin.
QByteArray EncodeAnimationJson(const LibraryLayout& layout, const SheetMeta& meta);

// One AtlasTexture per frame with its region of the sheet, and one animation per row. Each
// animation's speed is one frame of its shortest duration per second's share, and each frame's
// duration a multiple of that, so that duration / speed is the frame's time in seconds.
QByteArray EncodeGodotSpriteFrames(const LibraryLayout& layout, const SheetMeta& meta);

// The sheet as a tileset named name, the first tile of each row carrying the row's animation,
// its frames' durations, and a property "animation" naming it. Its tile objects align by their
// top-left corner and are drawn back by the origin, so that the origin stands on an object's
// position.
QByteArray EncodeTiledTileset(const LibraryLayout& layout, const SheetMeta& meta, const QString& name);

// The name the metadata gives the sheet's first row: the animation a scene plays from the start.
QString FirstAnimationName(const LibraryLayout& layout);

} // namespace varnhold
