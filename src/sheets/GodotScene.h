#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <vector>

namespace varnhold {

struct LibraryLayout;

// One AnimatedSprite2D of a Godot 4 scene.
struct GodotSpriteNode {
    // The node's name; characters Godot refuses in a node name (. : @ / " %) become "_".
    QString Name;
    // The SpriteFrames resource (.tres) it plays, its path relative to the scene.
    QString SpriteFrames;
    // The animation it shows and plays from the start; empty for none.
    QString Animation;
    // Where the picture's top-left corner lies from the node. The sprite is written not centred
    // (centered = false), so that a tile of odd width or height still lies on whole pixels:
    // GodotOriginOffset gives the offset that stands a library's origin on the node.
    QPoint Offset;
};

// One sprite: the root node is the AnimatedSprite2D itself. Several: a Node2D root named rootName
// holding one AnimatedSprite2D child per sprite, first drawn first (back to front). Each sprite is
// filtered nearest-neighbour and plays its animation from the start. Names that come again among
// the children get "2", "3" and so on, as Godot would make them.
QByteArray EncodeGodotScene(const QString& rootName, const std::vector<GodotSpriteNode>& sprites);

// The offset of a sprite showing a tile of the layout (at the scale the layout is given in) that
// stands the layout's origin pixel on the node: the origin's top-left corner on the node's point.
QPoint GodotOriginOffset(const LibraryLayout& layout);

} // namespace varnhold
