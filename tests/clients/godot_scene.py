"""A character's Godot 4 files, NAME.tres and NAME.tscn, and its paper dolls' scene, read by the
strict reader of Godot's documented text format (godot_text.py): every section and line by the
grammar, load_steps, the order of sections, every resource used declared; then what Godot would
do with them: the scene's AnimatedSprite2D plays the SpriteFrames' first animation from the start,
filtered nearest, with the library's origin on the node's position; each animation's frames are
the sheet's cells for their own time; the paper dolls' sprites stand as the manifest stacks them."""

import json
import os
import shutil
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import godot_text  # noqa: E402

VARNHOLD = os.environ["VARNHOLD"]
WORK = os.environ["VARNHOLD_TEST_DIR"]
# Node name characters Godot does not keep.
REFUSED_IN_NAMES = set('.:@/"%')
SPRITE_PROPERTIES = {"texture_filter", "sprite_frames", "animation", "autoplay", "centered", "offset", "position",
                     "frame", "speed_scale", "flip_h", "flip_v"}

failures = []


def check(holds, what):
    if not holds:
        failures.append(what)


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")


def read_sprite_frames(path):
    """The animations of a SpriteFrames file, in order: name -> (loop, [(region, seconds)])."""
    with open(path, encoding="utf-8") as file:
        head, declared, body = godot_text.read(file.read(), path, "gd_resource", "resource")
    if head.get("type") != "SpriteFrames" or len(body) != 1:
        raise godot_text.Refused(f"{path}: not one SpriteFrames resource")
    textures = {}
    for id, (attributes, _) in declared["ExtResource"].items():
        if attributes["type"] != "Texture2D":
            raise godot_text.Refused(f"{path}: ExtResource {id} is a {attributes['type']}")
        picture = os.path.join(os.path.dirname(path), attributes["path"])
        textures[id] = Image.open(picture).size
    regions = {}
    for id, (attributes, properties) in declared["SubResource"].items():
        if attributes["type"] != "AtlasTexture" or properties.keys() != {"atlas", "region"}:
            raise godot_text.Refused(f"{path}: SubResource {id} is not an AtlasTexture with an atlas and a region")
        atlas, region = properties["atlas"], properties["region"]
        x, y, w, h = region.args
        width, height = textures[atlas.args[0]]
        if region.name != "Rect2" or x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
            raise godot_text.Refused(f"{path}: SubResource {id}'s region {region} is not inside its {width} x {height} atlas")
        regions[id] = (x, y, w, h)
    properties = body[0][2]
    if properties.keys() != {"animations"}:
        raise godot_text.Refused(f"{path}: the resource holds {sorted(properties)}")
    animations = {}
    for animation in properties["animations"]:
        if animation.keys() != {"frames", "loop", "name", "speed"} or not isinstance(animation["name"], godot_text.StringName):
            raise godot_text.Refused(f"{path}: an animation with {sorted(animation)}")
        speed = animation["speed"]
        frames = []
        for frame in animation["frames"]:
            if frame.keys() != {"duration", "texture"} or frame["texture"].name != "SubResource":
                raise godot_text.Refused(f"{path}: a frame with {sorted(frame)}")
            # Seconds to the microsecond: the file writes 9 significant digits.
            frames.append((regions[frame["texture"].args[0]], round(frame["duration"] / speed, 6)))
        animations[str(animation["name"])] = (animation["loop"], frames)
    return animations


def read_scene(path):
    """The scene's nodes in order: (name, type, parent, properties), with each SpriteFrames read."""
    with open(path, encoding="utf-8") as file:
        head, declared, nodes = godot_text.read(file.read(), path, "gd_scene", "node")
    frames = {}
    for id, (attributes, _) in declared["ExtResource"].items():
        if attributes["type"] != "SpriteFrames":
            raise godot_text.Refused(f"{path}: ExtResource {id} is a {attributes['type']}")
        frames[id] = read_sprite_frames(os.path.join(os.path.dirname(path), attributes["path"]))
    read = []
    paths = set()
    for _, attributes, properties, line in nodes:
        name = attributes.get("name")
        if not isinstance(name, str) or not name or REFUSED_IN_NAMES & set(name):
            raise godot_text.Refused(f"{path}:{line}: a node named {name!r}")
        parent = attributes.get("parent")
        if (parent is None) != (not read):
            raise godot_text.Refused(f"{path}:{line}: only the first node is without a parent")
        if parent is not None and parent != "." and parent not in paths:
            raise godot_text.Refused(f"{path}:{line}: the parent {parent!r} is not a node before it")
        own = name if parent in (None, ".") and parent is not None else (f"{parent}/{name}" if parent else None)
        if own in paths:
            raise godot_text.Refused(f"{path}:{line}: two children named {name!r}")
        if own:
            paths.add(own)
        if attributes.get("type") == "AnimatedSprite2D" and not properties.keys() <= SPRITE_PROPERTIES:
            raise godot_text.Refused(f"{path}:{line}: unknown properties {sorted(properties.keys() - SPRITE_PROPERTIES)}")
        read.append((name, attributes.get("type"), parent, properties))
    return read, frames


def check_character(folder, name, tile, origin):
    """The scene NAME.tscn beside NAME.tres: one AnimatedSprite2D, the origin (in the written
    sheet's pixels) on its position."""
    nodes, frames = read_scene(os.path.join(folder, name + ".tscn"))
    check(len(nodes) == 1, f"{name}: {len(nodes)} nodes")
    node_name, node_type, _, properties = nodes[0]
    check(node_name == name and node_type == "AnimatedSprite2D", f"{name}: the root is {node_name} ({node_type})")
    check(properties.get("texture_filter") == 1, f"{name}: texture_filter {properties.get('texture_filter')}")
    sprite_frames = properties.get("sprite_frames")
    animations = frames[sprite_frames.args[0]]
    first = next(iter(animations))
    check(first == "walk_down", f"{name}: the first animation is {first}")
    animation = properties.get("animation")
    check(isinstance(animation, godot_text.StringName) and animation == first, f"{name}: animation {animation!r}")
    check(properties.get("autoplay") == first and not isinstance(properties.get("autoplay"), godot_text.StringName),
          f"{name}: autoplay {properties.get('autoplay')!r}")
    # Where Godot draws the picture: centred on the node unless told not to, then moved by offset.
    offset = properties.get("offset", godot_text.Call("Vector2", [0, 0]))
    check(offset.name == "Vector2", f"{name}: offset {offset}")
    centred = properties.get("centered", True)
    corner = [offset.args[i] - (tile[i] / 2 if centred else 0) for i in (0, 1)]
    stands = [corner[i] + origin[i] for i in (0, 1)]
    check(stands == [0, 0], f"{name}: the origin's top-left corner is drawn at {stands}, not on the node")
    return animations


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
walker = os.environ["VARNHOLD_WALKER"]
run(VARNHOLD, "cast", "1", "--seed", "7", "--library", walker, "--out-dir", WORK)
composition = os.path.join(WORK, "character-0001.varnhold")

# The walker as it is: the default origin, the bottom row's middle pixel (16, 31) of 32 x 32.
run(VARNHOLD, "export", "--library", walker, composition, "-o", os.path.join(WORK, "hero.png"), "--meta", "godot")
animations = check_character(WORK, "hero", (32, 32), (16, 31))
# walk, idle and slash eight ways, in the order the file names them, hurt once: each frame a cell
# of its row for its own time.
directions = ["down", "down_left", "left", "up_left", "up", "up_right", "right", "down_right"]
expected_rows = [f"{animation}_{direction}" for animation in ("walk", "idle", "slash") for direction in directions] + ["hurt"]
check(list(animations) == expected_rows, f"animations {list(animations)}")
check(animations["idle_up"] == (True, [((0, 384, 32, 32), 0.7), ((32, 384, 32, 32), 0.3)]), f"idle_up {animations['idle_up']}")
check(animations["hurt"][0] is False and [s for _, s in animations["hurt"][1]] == [0.08, 0.08, 0.16],
      f"hurt {animations['hurt']}")

# A library naming its origin, exported three times as large: the origin's pixel is a 3 x 3 block,
# whose top-left pixel stands on the node.
library = os.path.join(WORK, "walker")
shutil.copytree(walker, library)
with open(os.path.join(library, "library.json"), encoding="utf-8") as file:
    layout = json.load(file)
layout["origin"] = [5, 30]
with open(os.path.join(library, "library.json"), "w", encoding="utf-8") as file:
    json.dump(layout, file)
out = os.path.join(WORK, "big")
os.makedirs(out)
run(VARNHOLD, "export", "--library", library, composition, "-o", os.path.join(out, "hero.png"), "--meta", "godot",
    "--scale", "3")
animations = check_character(out, "hero", (96, 96), (15, 90))
check(animations["walk_up"][1][3][0] == (288, 384, 96, 96), f"walk_up's last frame {animations['walk_up'][1][3]}")

# The paper dolls' scene: a Node2D holding one AnimatedSprite2D per drawn part, back to front as the
# manifest lists them, each its part's own SpriteFrames, all playing the first animation with the
# origin on the node.
dolls = os.path.join(WORK, "dolls")
os.makedirs(dolls)
run(VARNHOLD, "export", "--library", walker, composition, "--layers", dolls)
with open(os.path.join(dolls, "character-0001.layers.json"), encoding="utf-8") as file:
    manifest_parts = [layer["part"] for layer in json.load(file)["parts"]]
nodes, frames = read_scene(os.path.join(dolls, "character-0001.layers.tscn"))
root_name, root_type, _, _ = nodes[0]
check(root_type == "Node2D", f"the paper dolls' root is a {root_type}")
children = nodes[1:]
check([name for name, _, _, _ in children] == manifest_parts and len(manifest_parts) > 1,
      f"the scene's sprites {[name for name, _, _, _ in children]}, the manifest's parts {manifest_parts}")
check(len(frames) == len(children), f"{len(frames)} SpriteFrames for {len(children)} sprites")
for name, node_type, parent, properties in children:
    check(node_type == "AnimatedSprite2D" and parent == ".", f"{name}: a {node_type} under {parent!r}")
    check(properties.get("texture_filter") == 1, f"{name}: texture_filter {properties.get('texture_filter')}")
    check(properties.get("animation") == "walk_down" and properties.get("autoplay") == "walk_down",
          f"{name}: plays {properties.get('animation')!r}, autoplays {properties.get('autoplay')!r}")
    part_animations = frames[properties["sprite_frames"].args[0]]
    check(list(part_animations) == expected_rows, f"{name}: animations {list(part_animations)}")
    offset = properties.get("offset", godot_text.Call("Vector2", [0, 0]))
    centred = properties.get("centered", True)
    stands = [offset.args[i] - (16 if centred else 0) + (16, 31)[i] for i in (0, 1)]
    check(stands == [0, 0], f"{name}: the origin's top-left corner is drawn at {stands}, not on the node")

if failures:
    sys.exit("\n".join(failures))
print("The scenes and their SpriteFrames read by the format's rules; the origin stands on the node")
