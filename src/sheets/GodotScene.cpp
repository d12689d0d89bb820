/*
 * Writes the text of a Godot scene for a list of sprites. EncodeGodotScene first gives each sprite
 * the id of its SpriteFrames file, then writes the header, the resources and the nodes, in that
 * order, since the nodes refer to the resources by id. SpriteProperties writes the same lines for
 * a sprite whether it is the root or a child.
 */
#include "sheets/GodotScene.h"

#include "animation/LibraryLayout.h"
#include "sheets/GodotText.h"

#include <QSet>

#include <algorithm>

namespace varnhold {
namespace {

// A name Godot keeps as it is: it renames a node whose name holds one of these, and refuses an
// empty one.
QString NodeName(const QString& name, const QString& fallback)
{
    // The fallback serves only an empty name: "knight.v2" becomes "knight_v2", and "." becomes
    // "_".
    QString kept = name;
    for (const QChar refused : {u'.', u':', u'@', u'/', u'"', u'%'})
        kept.replace(refused, QLatin1Char('_'));
    return kept.isEmpty() ? fallback : kept;
}

QByteArray SpriteProperties(const GodotSpriteNode& sprite, const QByteArray& framesId)
{
    QByteArray out;
    // CanvasItem.TEXTURE_FILTER_NEAREST: pixel art magnified stays sharp.
    out += "texture_filter = 1\n";
    out += "sprite_frames = ExtResource(" + GodotString(QString::fromUtf8(framesId)) + ")\n";
    // Without an animation both lines are left out, rather than naming an empty one.
    if (!sprite.Animation.isEmpty()) {
        out += "animation = &" + GodotString(sprite.Animation) + "\n";
        out += "autoplay = " + GodotString(sprite.Animation) + "\n";
    }
    // Godot centres a sprite by default, so this has to be written out, while an offset of (0, 0)
    // is the default and can be left out.
    out += "centered = false\n";
    if (!sprite.Offset.isNull())
        out += "offset = Vector2(" + QByteArray::number(sprite.Offset.x()) + ", " + QByteArray::number(sprite.Offset.y())
               + ")\n";
    return out;
}

} // namespace

QByteArray EncodeGodotScene(const QString& rootName, const std::vector<GodotSpriteNode>& sprites)
{
    // One resource for each SpriteFrames file, however many sprites play it.
    std::vector<QString> paths;
    // Runs parallel to sprites, while paths holds each file once. Sprites playing a, b and a give
    // the paths a, b and the ids 1_frames, 2_frames, 1_frames.
    std::vector<QByteArray> framesIds;
    for (const GodotSpriteNode& sprite : sprites) {
        auto known = std::find(paths.begin(), paths.end(), sprite.SpriteFrames);
        if (known == paths.end()) {
            paths.push_back(sprite.SpriteFrames);
            framesIds.push_back(QByteArray::number(qsizetype(paths.size())) + "_frames");
        } else {
            framesIds.push_back(QByteArray::number(qsizetype(known - paths.begin()) + 1) + "_frames");
        }
    }

    // Godot leaves load_steps out of a file that loads nothing.
    QByteArray out = paths.empty() ? QByteArray("[gd_scene format=3]\n")
                                   : "[gd_scene load_steps=" + QByteArray::number(qsizetype(paths.size()) + 1)
                                         + " format=3]\n\n";
    // The numbering from 1 in order of paths must stay the same as that of framesIds above, or a
    // node would load another sprite's file.
    for (std::size_t index = 0; index < paths.size(); ++index)
        out += "[ext_resource type=\"SpriteFrames\" path=" + GodotString(paths[index]) + " id=\""
               + QByteArray::number(qsizetype(index) + 1) + "_frames\"]\n";

    // A lone sprite takes its own name, and rootName is not used.
    if (sprites.size() == 1) {
        const GodotSpriteNode& sprite = sprites.front();
        out += "\n[node name=" + GodotString(NodeName(sprite.Name, QStringLiteral("Sprite")))
               + " type=\"AnimatedSprite2D\"]\n";
        out += SpriteProperties(sprite, framesIds.front());
        return out;
    }

    out += "\n[node name=" + GodotString(NodeName(rootName, QStringLiteral("Character"))) + " type=\"Node2D\"]\n";
    // Names are compared after NodeName has changed them, so "a.b" and "a:b" clash and become
    // "a_b" and "a_b2". Each numbered name is tested as well: "Body", "Body", "Body2" become
    // "Body", "Body2", "Body22".
    QSet<QString> taken;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const QString wanted = NodeName(sprites[index].Name, QStringLiteral("Sprite"));
        QString name = wanted;
        for (int number = 2; taken.contains(name); ++number)
            name = wanted + QString::number(number);
        taken.insert(name);
        out += "\n[node name=" + GodotString(name) + " type=\"AnimatedSprite2D\" parent=\".\"]\n";
        out += SpriteProperties(sprites[index], framesIds[index]);
    }
    return out;
}

QPoint GodotOriginOffset(const LibraryLayout& layout)
{
    // An origin at (32, 60) gives (-32, -60), which moves the picture left and up until that pixel
    // lies on the node.
    return -layout.OriginPixel();
}

} // namespace varnhold
