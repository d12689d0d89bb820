/*
 * Compares the scene text built from a list of sprites with the expected Godot file, character for
 * character, so blank lines and the order of properties count too. The last test covers the offset
 * such sprites carry, which is a layout's origin pixel with both signs turned.
 */
#include "animation/LibraryLayout.h"
#include "sheets/GodotScene.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

TEST(GodotScene, OneSpriteIsTheRootNodeItself)
{
    // With a single sprite the scene name is dropped: "ignored" appears nowhere in the expected
    // text, and the sprite's node has no parent.
    const QByteArray scene = EncodeGodotScene(QStringLiteral("ignored"),
                                              {{"Hero", "hero.tres", "walk_down", QPoint(-8, -15)}});
    // load_steps is the number of ext_resource lines plus one for the scene itself, here 1 + 1 =
    // 2.
    EXPECT_EQ(scene.toStdString(), R"([gd_scene load_steps=2 format=3]

[ext_resource type="SpriteFrames" path="hero.tres" id="1_frames"]

[node name="Hero" type="AnimatedSprite2D"]
texture_filter = 1
sprite_frames = ExtResource("1_frames")
animation = &"walk_down"
autoplay = "walk_down"
centered = false
offset = Vector2(-8, -15)
)");
}

TEST(GodotScene, SeveralSpritesAreChildrenOfANode2DBackToFront)
{
    // Two sprites share one SpriteFrames file: one resource, used twice. Names Godot would
    // rename are made names it keeps, and a name that comes again is numbered.
    const QByteArray scene = EncodeGodotScene(QStringLiteral("Knight"),
                                              {{"Body", "knight_body.tres", "walk_down", QPoint(-16, -31)},
                                               {"Arm.left", "parts/arm \"L\".tres", "walk_down", QPoint(-16, -31)},
                                               {"Body", "knight_body.tres", "", QPoint(0, 0)}});
    // The third sprite has an empty animation and a zero offset, so its animation, autoplay and
    // offset lines are left out, while centered = false stays.
    EXPECT_EQ(scene.toStdString(), R"([gd_scene load_steps=3 format=3]

[ext_resource type="SpriteFrames" path="knight_body.tres" id="1_frames"]
[ext_resource type="SpriteFrames" path="parts/arm \"L\".tres" id="2_frames"]

[node name="Knight" type="Node2D"]

[node name="Body" type="AnimatedSprite2D" parent="."]
texture_filter = 1
sprite_frames = ExtResource("1_frames")
animation = &"walk_down"
autoplay = "walk_down"
centered = false
offset = Vector2(-16, -31)

[node name="Arm_left" type="AnimatedSprite2D" parent="."]
texture_filter = 1
sprite_frames = ExtResource("2_frames")
animation = &"walk_down"
autoplay = "walk_down"
centered = false
offset = Vector2(-16, -31)

[node name="Body2" type="AnimatedSprite2D" parent="."]
texture_filter = 1
sprite_frames = ExtResource("1_frames")
centered = false
)");
}

TEST(GodotScene, TheOffsetStandsTheOriginOnTheNode)
{
    LibraryLayout layout;
    layout.TileWidth = 33;
    layout.TileHeight = 20;
    // Bottom centre by default: of 33 pixels, 16 is the middle one.
    EXPECT_EQ(GodotOriginOffset(layout), QPoint(-16, -19));
    layout.Origin = QPoint(3, 7);
    EXPECT_EQ(GodotOriginOffset(layout), QPoint(-3, -7));
    // Scaling multiplies the origin as well as the tile: (3, 7) by 4 is (12, 28).
    EXPECT_EQ(GodotOriginOffset(layout.ScaledBy(4)), QPoint(-12, -28));
}

} // namespace
} // namespace varnhold
