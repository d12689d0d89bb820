#pragma once

#include "compose/Composition.h"
#include "credits/Credits.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace varnhold {

struct LibraryLayout;

// One part of a paper doll as its manifest names it.
struct PaperDollLayer {
    Part Of = Part::Head;
    // What the composition chose for the part: its variant, palette and offset.
    PartChoice Choice;
    // The part's sheet and SpriteFrames, by file name: they lie beside the manifest.
    QString Sheet;
    QString Frames;
    Credit Credits;
};

// NAME.layers.json, for a game that puts the character together itself:
//   {"format": "varnhold-layers", "version": 1, "app", "appVersion", "name",
//    "tile": [w, h], "size": [w, h], "origin": [x, y], "scale", "rows": [{"name", "frames", "ms": [...], "loop"}],
//    "ramps": {"Skin": "Dark"}, "scene": "NAME.layers.tscn",
//    "parts": [{"part", "variant", "palette", "offset": [x, y], "sheet", "frames",
//               "credits": {"author", "licence", "url"}}]}
// The parts are listed back to front: drawing their sheets in that order gives the character's
// sheet. Every sheet has the character sheet's grid: layout's rows, each cell a tile (as written,
// so already scaled); "origin" is the pixel of a tile the character stands on. "palette" is null
// for a part drawn as drawn.
QByteArray EncodePaperDollManifest(const QString& name, const LibraryLayout& layout, int scale,
                                   const std::vector<PaperDollLayer>& layers, const std::map<QString, QString>& ramps,
                                   const QString& scene);

} // namespace varnhold
