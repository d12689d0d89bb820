#include "sheets/LayerScene.h"

namespace varnhold {
namespace {

QByteArray Quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return '"' + escaped.toUtf8() + '"';
}

// Godot refuses . : @ / " % in a node's name (and renames the node): a character called
// "knight.v2" becomes "knight_v2" here, as it would there, so the file says what Godot shows.
QString NodeName(QString name)
{
    for (QChar refused : QStringLiteral(".:@/\"%"))
        name.replace(refused, QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("Sprite") : name;
}

QByteArray ResourceId(std::size_t index)
{
    return QByteArray::number(qulonglong(index + 1)) + "_frames";
}

QByteArray SpriteProperties(const GodotSpriteNode& sprite, std::size_t index)
{
    QByteArray out;
    out += "texture_filter = 1\n";
    out += "sprite_frames = ExtResource(\"" + ResourceId(index) + "\")\n";
    out += "animation = &" + Quoted(sprite.Animation) + "\n";
    out += "autoplay = " + Quoted(sprite.Animation) + "\n";
    // Properties at their defaults are left out, as Godot writes its scenes.
    if (!sprite.Offset.isNull())
        out += "offset = Vector2(" + QByteArray::number(sprite.Offset.x()) + ", " + QByteArray::number(sprite.Offset.y())
               + ")\n";
    return out;
}

} // namespace

QByteArray EncodeGodotScene(const QString& rootName, const std::vector<GodotSpriteNode>& sprites)
{
    QByteArray out = "[gd_scene load_steps=" + QByteArray::number(qulonglong(sprites.size() + 1)) + " format=3]\n\n";
    for (std::size_t index = 0; index < sprites.size(); ++index)
        out += "[ext_resource type=\"SpriteFrames\" path=" + Quoted(sprites[index].SpriteFrames) + " id=\""
               + ResourceId(index) + "\"]\n";
    if (sprites.size() == 1) {
        out += "\n[node name=" + Quoted(NodeName(rootName)) + " type=\"AnimatedSprite2D\"]\n";
        out += SpriteProperties(sprites.front(), 0);
        return out;
    }
    out += "\n[node name=" + Quoted(NodeName(rootName)) + " type=\"Node2D\"]\n";
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        out += "\n[node name=" + Quoted(NodeName(sprites[index].Name)) + " type=\"AnimatedSprite2D\" parent=\".\"]\n";
        out += SpriteProperties(sprites[index], index);
    }
    return out;
}

} // namespace varnhold
