"""Stacks each character's paper dolls with Pillow in the order its manifest gives, as a game
composites sprites, and compares the result with the character's sheet pixel for pixel."""
import json
import os
import re
import sys

from PIL import Image

kind, library = sys.argv[1], sys.argv[2]
sheets = os.path.join(kind, "sheets")
dolls = os.path.join(kind, "dolls")


def visible(image):
    """RGBA bytes with every clear pixel alike: a game cannot tell clear pixels apart."""
    pixels = image.convert("RGBA")
    return bytes(b for p in pixels.getdata() for b in (p if p[3] else (0, 0, 0, 0)))


characters = sorted(f[: -len(".png")] for f in os.listdir(sheets) if f.endswith(".png"))
assert characters, "no sheets were written"
nudged = False
behind = False
for name in characters:
    with open(os.path.join(dolls, name + ".layers.json"), encoding="utf-8") as f:
        manifest = json.load(f)
    assert manifest["format"] == "varnhold-layers" and manifest["name"] == name, manifest
    sheet = Image.open(os.path.join(sheets, name + ".png"))
    assert tuple(manifest["size"]) == sheet.size, (manifest["size"], sheet.size)
    parts = manifest["parts"]
    assert parts, name + " lists no part"
    stacked = Image.new("RGBA", sheet.size, (0, 0, 0, 0))
    tile_height = manifest["tile"][1] * manifest["scale"]
    layers = []
    for part in parts:
        layer = Image.open(os.path.join(dolls, part["sheet"])).convert("RGBA")
        layers.append((part, layer))
        assert layer.size == sheet.size, (part["sheet"], layer.size)
        assert part["sheet"] == "%s.%s.png" % (name, part["part"]), part
        assert os.path.isfile(os.path.join(library, part["part"], part["variant"])), part
        assert part["palette"] is None or os.path.isfile(
            os.path.join(library, part["part"], "Palettes", part["palette"] + ".gpl")), part
        assert part["credits"]["author"] == "Varnhold developers", part["credits"]
        nudged = nudged or part["offset"] != [0, 0]
        behind = behind or bool(part.get("behind"))
    # Row by row, as a game draws one animation: the parts the manifest puts behind in that row
    # first, then the others in the manifest's order.
    for index, row in enumerate(manifest["rows"]):
        band = (0, index * tile_height, sheet.size[0], (index + 1) * tile_height)
        for at_back in (True, False):
            for part, layer in layers:
                if (row["name"] in part.get("behind", [])) == at_back:
                    stacked.alpha_composite(layer.crop(band), (0, band[1]))
    assert visible(stacked) == visible(sheet), name + ": the stacked dolls differ from the sheet"

    # The scene and each SpriteFrames name files that lie beside them.
    with open(os.path.join(dolls, manifest["scene"]), encoding="utf-8") as f:
        scene = f.read()
    frames = re.findall(r'\[ext_resource type="SpriteFrames" path="([^"]+)"', scene)
    assert frames == [part["frames"] for part in parts], (frames, parts)
    assert len(re.findall(r'type="AnimatedSprite2D"', scene)) == len(parts), scene
    for resource in frames:
        with open(os.path.join(dolls, resource), encoding="utf-8") as f:
            texture = re.search(r'\[ext_resource type="Texture2D" path="([^"]+)"', f.read()).group(1)
        assert os.path.isfile(os.path.join(dolls, texture)), texture
    print("%s %s: %d parts stack to the sheet %dx%d" % (kind, name, len(parts), sheet.size[0], sheet.size[1]))
assert nudged, "no part was nudged"
assert behind or kind != "walker", "no part of the walker's characters is drawn behind the body in any row"
