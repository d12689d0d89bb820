#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <vector>

namespace varnhold {

// One AnimatedSprite2D of a Godot 4 scene: its node's name, its SpriteFrames (a .tres path
// relative to the scene), the animation it plays from the start, and its offset in pixels.
struct GodotSpriteNode {
    QString Name;
    QString SpriteFrames;
    QString Animation;
    QPoint Offset;
};

// A Godot 4 scene (.tscn) of the sprites, each filtered nearest-neighbour and autoplaying its
// animation. One sprite: the root node is the AnimatedSprite2D itself. Several: a Node2D root
// named rootName holding one AnimatedSprite2D child per sprite, first drawn first (back to front).
QByteArray EncodeGodotScene(const QString& rootName, const std::vector<GodotSpriteNode>& sprites);

} // namespace varnhold
