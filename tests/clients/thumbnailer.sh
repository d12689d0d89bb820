#!/usr/bin/env bash
# A composition saved beside its library's parts, thumbnailed as freedesktop's rules for thumbnailers
# have a file manager do it (GNOME's, Thunar's tumbler, Caja, Nemo): the entry's
# TryExec found on PATH, its Exec line split as a desktop entry's, %i the file, %u its URI, %o the
# PNG to write, %s the size asked. Pillow opens the thumbnail; its pixels are the export's at the
# largest scale that fits, for a classic library's tile and for an animated character's first frame.
#   thumbnailer.sh ENTRY.thumbnailer MIME.xml
set -euo pipefail
entry="$1"
mime="$2"
command -v /usr/bin/python3 >/dev/null || { echo "thumbnailer: python3 is not installed" >&2; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/bin" "$VARNHOLD_TEST_DIR/home"
cd "$VARNHOLD_TEST_DIR"
ln -s "$VARNHOLD" bin/varnhold
cp -r "$VARNHOLD_CLASSIC" classic
cp -r "$VARNHOLD_WALKER" walker
"$VARNHOLD" cast 1 --seed 7 --library classic --out-dir classic >/dev/null
"$VARNHOLD" cast 1 --seed 7 --library walker --out-dir walker >/dev/null
# What the thumbnail must show: the tile at 1×, and the walker's sheet, whose first cell is the
# first frame of its first animation.
"$VARNHOLD" export --library classic classic/character-0001.varnhold -o classic.png
"$VARNHOLD" export --library walker walker/character-0001.varnhold -o walker.png

PATH="$VARNHOLD_TEST_DIR/bin:$PATH" HOME="$VARNHOLD_TEST_DIR/home" XDG_DATA_HOME="$VARNHOLD_TEST_DIR/home/.local/share" \
  /usr/bin/python3 - "$entry" "$mime" <<'PY'
import configparser, os, shlex, shutil, subprocess, sys, tempfile, urllib.parse, xml.etree.ElementTree as ET
from PIL import Image

entry_path, mime_path = sys.argv[1:3]
entry = configparser.ConfigParser(interpolation=None)
entry.optionxform = str
entry.read(entry_path)
section = entry["Thumbnailer Entry"]
types = ET.parse(mime_path).getroot()
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
composition_type = types.find("m:mime-type", ns).get("type")
assert section["MimeType"].split(";")[0] == composition_type, section["MimeType"]
assert shutil.which(section["TryExec"]), "TryExec %s is not on PATH" % section["TryExec"]

def thumbnail(path, size):
    out = tempfile.mktemp(suffix=".png", dir=os.getcwd())
    codes = {"%i": os.path.abspath(path), "%u": "file://" + urllib.parse.quote(os.path.abspath(path)),
             "%o": out, "%s": str(size), "%%": "%"}
    command = [codes.get(word, word) for word in shlex.split(section["Exec"])]
    # A file manager runs it from wherever it is, for a file in any folder.
    run = subprocess.run(command, cwd="/", capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, "%s: exit %d: %s" % (command, run.returncode, run.stderr)
    return Image.open(out).convert("RGBA")

def expect_scaled(thumb, source, box, scale, what):
    left, top, width, height = box
    assert thumb.size == (width * scale, height * scale), "%s: %s, not %dx%d" % (what, thumb.size, width * scale, height * scale)
    for y in range(thumb.size[1]):
        for x in range(thumb.size[0]):
            a = thumb.getpixel((x, y))
            b = source.getpixel((left + x // scale, top + y // scale))
            if a[3] == 0 and b[3] == 0:
                continue
            assert a == b, "%s: pixel %d,%d is %s, the export's %s" % (what, x, y, a, b)

classic = Image.open("classic.png").convert("RGBA")
# The sizes file managers ask: normal, large, x-large, xx-large; 16 times is the largest scale.
for size, scale in ((128, 4), (256, 8), (512, 16), (1024, 16)):
    expect_scaled(thumbnail("classic/character-0001.varnhold", size), classic, (0, 0, 32, 32), scale, "classic at %d" % size)

sheet = Image.open("walker.png").convert("RGBA")
cell = thumbnail("walker/character-0001.varnhold", 32).size
expect_scaled(thumbnail("walker/character-0001.varnhold", 256), sheet, (0, 0) + cell, 256 // max(cell), "walker at 256")
print("thumbnailer: classic tile at 128, 256, 512 and 1024; walker's first frame, %dx%d, at 256" % cell)
PY
