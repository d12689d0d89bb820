#!/bin/bash
# export --preset rpgmaker|gamemaker on a copy of the sample walker, checked by identify.
set -euo pipefail
command -v identify >/dev/null || { echo "identify (imagemagick) is missing"; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR"
cd "$VARNHOLD_TEST_DIR"

fail() { echo "FAIL: $*"; exit 1; }

# The walker's walk has four frames: RPG Maker is refused, saying so.
"$VARNHOLD" cast 8 --seed 7 --library "$VARNHOLD_WALKER" --out-dir . >/dev/null
set +e
"$VARNHOLD" export --library "$VARNHOLD_WALKER" --preset rpgmaker character-0001.varnhold -o refused.png 2>refused.txt
status=$?
set -e
[ "$status" = 2 ] || fail "the walker as it is: exit $status"
grep -q '"walk" has 4 frames' refused.txt || fail "the refusal does not say walk has 4 frames: $(cat refused.txt)"
[ ! -e refused.png ] && [ ! -e '$refused.png' ] || fail "a refused export wrote a file"

# A copy with a three-frame step in four directions, the walk's standing pose and its two steps,
# appended to every variant's sheet and named for RPG Maker. Its right is mirrored, as the
# library's "mirror" says for every animation facing right and left: that row stays empty.
cp -r "$VARNHOLD_WALKER" walker
/usr/bin/python3 - walker <<'PY'
import json, pathlib, sys
from PIL import Image
root = pathlib.Path(sys.argv[1])
layout = json.loads((root / "library.json").read_text())
tile_w, tile_h = layout["tile"]
rows = sum(max(len(a.get("directions", [])), 1) for a in layout["animations"])
columns = max(a["frames"] for a in layout["animations"])
layout["animations"].append({"name": "step", "directions": ["down", "left", "right", "up"], "frames": 3, "ms": 150})
layout["rpgmaker"] = "step"
(root / "library.json").write_text(json.dumps(layout))
for picture in list(root.glob("*/*.bmp")) + list(root.glob("*/*.png")):
    image = Image.open(picture).convert("RGBA" if picture.suffix == ".png" else "RGB")
    if image.size != (tile_w * columns, tile_h * rows):
        continue
    grown = Image.new(image.mode, (image.width, image.height + 4 * tile_h), "white" if image.mode == "RGB" else (0, 0, 0, 0))
    grown.paste(image, (0, 0))
    walk = layout["animations"][0]["directions"]
    for direction, name in enumerate(["down", "left", "right", "up"]):
        row = walk.index(name)
        for frame, walk_frame in enumerate([0, 1, 3]):
            cell = image.crop((walk_frame * tile_w, row * tile_h, (walk_frame + 1) * tile_w, (row + 1) * tile_h))
            grown.paste(cell, (frame * tile_w, (rows + direction) * tile_h))
    grown.save(picture)
PY

"$VARNHOLD" export --library walker --preset rpgmaker character-0001.varnhold -o hero.png
"$VARNHOLD" export --library walker --preset rpgmaker character-000{1,2,3,4,5,6,7,8}.varnhold -o party.png
"$VARNHOLD" export --library walker --preset rpgmaker character-0001.varnhold -o big.png --scale 2
mkdir strips
"$VARNHOLD" export --library walker --preset gamemaker character-0001.varnhold -o strips/hero.png

# identify's view: format, size, and an alpha channel for the ground.
seen() { identify -format '%m %wx%h %[channels]\n' "$1" | head -1; }
[ "$(seen '$hero.png')" = "PNG 96x128 srgba" ] || fail "\$hero.png is $(seen '$hero.png')"
[ "$(seen party.png)" = "PNG 384x256 srgba" ] || fail "party.png is $(seen party.png)"
[ "$(seen '$big.png')" = "PNG 192x256 srgba" ] || fail "\$big.png is $(seen '$big.png')"
[ ! -e hero.png ] && [ ! -e '$party.png' ] || fail "a name without its \$, or an eight-character sheet with one"
# RPG Maker's cell is the sheet's width / 3 and height / 4 ($), or / 12 and / 8: the walker's tile.
identify -format '%[fx:w/3]x%[fx:h/4]\n' '$hero.png' | grep -qx 32x32 || fail "\$hero.png's cells are not 32x32"
identify -format '%[fx:w/12]x%[fx:h/8]\n' party.png | grep -qx 32x32 || fail "party.png's cells are not 32x32"
# Eight characters drawn: every block of the party holds something opaque.
for block in 0 1 2 3 4 5 6 7; do
    x=$(( (block % 4) * 96 )); y=$(( (block / 4) * 128 ))
    opaque=$(convert party.png -crop "96x128+$x+$y" +repage -alpha extract -format '%[fx:maxima]' info:)
    [ "$opaque" = 1 ] || fail "block $block of party.png is empty"
done

# GameMaker: NAME_ROW_stripN.png for every row, N frames of 32 side by side.
expected="hero_hurt_strip3.png 96x32
hero_idle_down_left_strip2.png 64x32
hero_idle_down_right_strip2.png 64x32
hero_idle_down_strip2.png 64x32
hero_idle_left_strip2.png 64x32
hero_idle_right_strip2.png 64x32
hero_idle_up_left_strip2.png 64x32
hero_idle_up_right_strip2.png 64x32
hero_idle_up_strip2.png 64x32
hero_slash_down_left_strip4.png 128x32
hero_slash_down_right_strip4.png 128x32
hero_slash_down_strip4.png 128x32
hero_slash_left_strip4.png 128x32
hero_slash_right_strip4.png 128x32
hero_slash_up_left_strip4.png 128x32
hero_slash_up_right_strip4.png 128x32
hero_slash_up_strip4.png 128x32
hero_step_down_strip3.png 96x32
hero_step_left_strip3.png 96x32
hero_step_right_strip3.png 96x32
hero_step_up_strip3.png 96x32
hero_walk_down_left_strip4.png 128x32
hero_walk_down_right_strip4.png 128x32
hero_walk_down_strip4.png 128x32
hero_walk_left_strip4.png 128x32
hero_walk_right_strip4.png 128x32
hero_walk_up_left_strip4.png 128x32
hero_walk_up_right_strip4.png 128x32
hero_walk_up_strip4.png 128x32"
found=$(cd strips && for f in *; do identify -format "%f %wx%h\n" "$f"; done | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "the strips are:
$found"
echo "presets: RPG Maker and GameMaker files as identify reads them"
