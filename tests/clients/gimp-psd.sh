#!/bin/bash
# GIMP opens the .psd of a classic sample character (the first of a cast of seed 7, at scale 2)
# with every drawn part a layer, named by the part, top first as GIMP lists them, each at the
# place and of the size of what its part draws; ImageMagick reads the merged picture, the tile.
set -euo pipefail
script=$1
command -v gimp >/dev/null || { echo "gimp is not installed" >&2; exit 1; }
command -v identify >/dev/null || { echo "ImageMagick's identify is not installed" >&2; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/home" "$VARNHOLD_TEST_DIR/cast"
cd "$VARNHOLD_TEST_DIR"

"$VARNHOLD" cast 1 --seed 7 --library "$VARNHOLD_CLASSIC" --out-dir cast
"$VARNHOLD" export --library "$VARNHOLD_CLASSIC" cast/character-0001.varnhold -o hero.psd --scale 2
"$VARNHOLD" export --library "$VARNHOLD_CLASSIC" cast/character-0001.varnhold -o hero.png --scale 2

# A home of its own, so that GIMP makes its profile here and never touches a real one.
HOME="$VARNHOLD_TEST_DIR/home" XDG_CONFIG_HOME="$VARNHOLD_TEST_DIR/home/.config" \
  gimp -i -n -d -f \
    -b "(begin (load \"$script\")
               (varnhold-report-layers \"$VARNHOLD_TEST_DIR/hero.psd\" \"$VARNHOLD_TEST_DIR/gimp.txt\"
                                       '((\"Head\" 8 8) (\"Head\" 0 0) (\"Arm right\" 0 0))))" \
    -b '(gimp-quit 0)' >gimp.log 2>&1 || { cat gimp.log >&2; exit 1; }
[ -s gimp.txt ] || { echo "GIMP reported nothing:" >&2; cat gimp.log >&2; exit 1; }

# The head is drawn last, the robe first; the arms and the torso between, in the drawing order.
# The head's skin at its eighth pixel down and across is the Pale ramp's; its corner is empty.
cat >expected.txt <<'END'
image 64 64 layers 5
layer Head at 22 0 size 20 18 visible 1 opacity 100.0
layer Arm right at 44 18 size 8 18 visible 1 opacity 100.0
layer Arm left at 12 18 size 8 18 visible 1 opacity 100.0
layer Torso at 20 16 size 24 18 visible 1 opacity 100.0
layer Robe at 16 16 size 32 46 visible 1 opacity 100.0
pixel Head 8 8 = (246 212 186 255)
pixel Head 0 0 = (255 255 255 0)
pixel Arm right 0 0 = (52 54 66 255)
END
diff -u expected.txt gimp.txt || { echo "GIMP read hero.psd otherwise (above: - expected, + GIMP)" >&2; exit 1; }

# The merged picture: the tile's size, and the tile's every pixel.
[ "$(identify -format '%w %h' 'hero.psd[0]')" = "64 64" ] || { identify hero.psd >&2; exit 1; }
different=$(compare -metric AE 'hero.psd[0]' hero.png null: 2>&1 || true)
[ "$different" = "0" ] || { echo "the merged picture differs from the tile in $different pixels" >&2; exit 1; }
echo "GIMP opened hero.psd: $(head -1 gimp.txt)"
