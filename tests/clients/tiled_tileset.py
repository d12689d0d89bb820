"""A character's .tsx opened by Tiled: `tiled --export-tileset json` reads it and writes what it
understood; `tmxrasterizer` draws a map holding the character as a tile object, whose origin must
stand on the object's position."""

import json
import os
import shutil
import subprocess
import sys

from PIL import Image

VARNHOLD = os.environ["VARNHOLD"]
WORK = os.environ["VARNHOLD_TEST_DIR"]
SCALE = 2
# The walker's 32 x 32 tile, standing on a pixel that is not the default one.
ORIGIN = (13, 29)

failures = []


def check(holds, what):
    if not holds:
        failures.append(what)


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
library = os.path.join(WORK, "walker")
shutil.copytree(os.environ["VARNHOLD_WALKER"], library)
with open(os.path.join(library, "library.json"), encoding="utf-8") as file:
    layout = json.load(file)
layout["origin"] = list(ORIGIN)
with open(os.path.join(library, "library.json"), "w", encoding="utf-8") as file:
    json.dump(layout, file)

run(VARNHOLD, "cast", "1", "--seed", "7", "--library", library, "--out-dir", WORK)
run(VARNHOLD, "export", "--library", library, os.path.join(WORK, "character-0001.varnhold"),
    "-o", os.path.join(WORK, "hero.png"), "--meta", "tiled", "--scale", str(SCALE))

# What Tiled read.
run("tiled", "--export-tileset", "json", os.path.join(WORK, "hero.tsx"), os.path.join(WORK, "read.json"))
with open(os.path.join(WORK, "read.json"), encoding="utf-8") as file:
    tileset = json.load(file)
# The walker: walk, idle and slash face eight ways (4, 2 and 4 frames), three of them mirrored
# rows; hurt has one row of 3: 25 rows of 4.
check(tileset["tilewidth"] == 64 and tileset["tileheight"] == 64, f"tile size {tileset['tilewidth']} x {tileset['tileheight']}")
check(tileset["columns"] == 4, f"columns {tileset['columns']}")
check(tileset["tilecount"] == 100, f"tilecount {tileset['tilecount']}")
check(tileset["imagewidth"] == 256 and tileset["imageheight"] == 1600, "image size")
check(tileset.get("objectalignment") == "topleft", f"objectalignment {tileset.get('objectalignment')}")
check(tileset.get("tileoffset") == {"x": -26, "y": -58}, f"tileoffset {tileset.get('tileoffset')}")
DIRECTIONS = ["down", "down_left", "left", "up_left", "up", "up_right", "right", "down_right"]
expected = {}
for row, direction in enumerate(DIRECTIONS):
    expected[row * 4] = ("walk_" + direction, [(row * 4 + column, 140) for column in range(4)])
for row, direction in enumerate(DIRECTIONS, start=8):
    expected[row * 4] = ("idle_" + direction, [(row * 4, 700), (row * 4 + 1, 300)])
for row, direction in enumerate(DIRECTIONS, start=16):
    expected[row * 4] = ("slash_" + direction, [(row * 4 + column, ms) for column, ms in enumerate([90, 70, 70, 160])])
expected[96] = ("hurt", [(96, 80), (97, 80), (98, 160)])
animations = {}
for tile in tileset.get("tiles", []):
    names = [p["value"] for p in tile.get("properties", []) if p["name"] == "animation"]
    frames = [(frame["tileid"], frame["duration"]) for frame in tile.get("animation", [])]
    animations[tile["id"]] = (names[0] if names else None, frames)
check(animations == expected, f"animations as Tiled read them: {animations}")

# Where Tiled draws the character placed at (100, 120).
position = (100, 120)
with open(os.path.join(WORK, "map.tmx"), "w", encoding="utf-8") as file:
    file.write(f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="10" height="10" tilewidth="20"
     tileheight="20" infinite="0" nextlayerid="2" nextobjectid="2">
 <tileset firstgid="1" source="hero.tsx"/>
 <objectgroup id="1" name="characters">
  <object id="1" gid="1" x="{position[0]}" y="{position[1]}" width="64" height="64"/>
 </objectgroup>
</map>
""")
run("tmxrasterizer", "--no-smoothing", os.path.join(WORK, "map.tmx"), os.path.join(WORK, "map.png"))
drawn = Image.open(os.path.join(WORK, "map.png")).convert("RGBA")
tile = Image.open(os.path.join(WORK, "hero.png")).convert("RGBA").crop((0, 0, 64, 64))
corner = (position[0] - ORIGIN[0] * SCALE, position[1] - ORIGIN[1] * SCALE)
opaque = 0
mismatched = []
for y in range(64):
    for x in range(64):
        pixel = tile.getpixel((x, y))
        if pixel[3] == 255:
            opaque += 1
            if drawn.getpixel((corner[0] + x, corner[1] + y)) != pixel:
                mismatched.append((x, y))
check(opaque > 100, f"the first frame draws only {opaque} pixels")
check(not mismatched, f"{len(mismatched)} pixels of the first frame are not where the origin puts them, e.g. {mismatched[:3]}")
# Nothing else drawn: the map holds that tile alone.
moved = tuple(a + b for a, b in zip(tile.getbbox(), corner + corner))
check(drawn.getbbox() == moved, f"drawn over {drawn.getbbox()}, not the tile's {moved}")

if failures:
    sys.exit("\n".join(failures))
print("Tiled read the tileset and drew the origin on the object's position")
