#pragma once

#include "catalogue/Part.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace varnhold {

// The files of one part of a paper doll: its sheet, and the Godot SpriteFrames that cut it.
struct PaperDollPart {
    Part Of = Part::Head;
    QString Sheet;
    QString Frames;
};

// Where a character's paper dolls go: every file lies in one folder and begins with the
// character's name, so that the dolls of a whole cast can share a game's folder and an artist
// finds each by its part: NAME.Head.png and NAME.Head.tres for each part drawn, NAME.layers.json
// saying how they stack, and NAME.layers.tscn, the Godot scene that plays them together.
struct PaperDollFiles {
    QString Manifest;
    QString Scene;
    // In the order given, which for a character is its drawing order, back to front.
    std::vector<PaperDollPart> Parts;

    QStringList All() const;
};

// The files of the character name in folder for parts.
PaperDollFiles PaperDollFilesOf(const QString& folder, const QString& name, const std::vector<Part>& parts);

} // namespace varnhold
