"""Reads the OpenRaster files Krita wrote after opening Varnhold's .psd and .ora: the layers it
found, top first, with their places, and its flattened picture against Varnhold's own tile."""
import io
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

from PIL import Image, ImageChops

# The character of seed 7 in the classic sample library, top layer first: where each part's
# drawn pixels begin on the 32x32 tile.
EXPECTED_LAYERS = [
    ("Head", 11, 0),
    ("Arm right", 22, 9),
    ("Arm left", 6, 9),
    ("Torso", 10, 8),
    ("Robe", 8, 8),
]

tile_path, *krita_files = sys.argv[1:]
tile = Image.open(tile_path).convert("RGBA")
failures = []
for path in krita_files:
    try:
        archive = zipfile.ZipFile(path)
    except (OSError, zipfile.BadZipFile) as error:
        failures.append(f"{path}: Krita wrote no OpenRaster file ({error}); see {path[:-4]}.log")
        continue
    stack = ElementTree.fromstring(archive.read("stack.xml"))
    size = (int(stack.get("w")), int(stack.get("h")))
    if size != (32, 32):
        failures.append(f"{path}: Krita read a {size[0]}x{size[1]} picture, not 32x32")
    layers = [(layer.get("name"), int(layer.get("x")), int(layer.get("y"))) for layer in stack.iter("layer")]
    if layers != EXPECTED_LAYERS:
        failures.append(f"{path}: Krita read the layers {layers}, not {EXPECTED_LAYERS}")
    merged = Image.open(io.BytesIO(archive.read("mergedimage.png"))).convert("RGBA")
    # Where nothing is drawn only the alpha counts: Krita keeps its own colour under alpha 0.
    transparent = [pixel for pixel in tile.getdata() if pixel[3] == 0]
    drawn_differ = sum(
        1 for ours, theirs in zip(tile.getdata(), merged.getdata())
        if (ours[3] != theirs[3]) or (ours[3] != 0 and ours != theirs))
    if merged.size != tile.size or drawn_differ:
        failures.append(f"{path}: Krita's picture differs from the tile in {drawn_differ} pixels")
    print(f"{path}: {size[0]}x{size[1]}, layers {[name for name, _, _ in layers]}, picture as the tile: {not drawn_differ}")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
