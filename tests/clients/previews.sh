#!/usr/bin/env bash
# The walker's walk facing left, and its hurt, as GIF, APNG and WebP at scale 3, read back by
# giftext, ffprobe, webpmux and Pillow: frame counts, delays, loops, and the pixels of a frame
# against the sheet's own cell.
set -euo pipefail
for client in giftext ffprobe webpmux /usr/bin/python3; do
  command -v "$client" >/dev/null || { echo "previews: $client is not installed" >&2; exit 1; }
done
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR"
cd "$VARNHOLD_TEST_DIR"

"$VARNHOLD" cast 1 --seed 7 --library "$VARNHOLD_WALKER" --out-dir .
"$VARNHOLD" export --library "$VARNHOLD_WALKER" character-0001.varnhold -o sheet.png
for format in gif apng webp; do
  "$VARNHOLD" export --library "$VARNHOLD_WALKER" character-0001.varnhold -o "walk.$format" \
    --animation walk --direction left --scale 3
  "$VARNHOLD" export --library "$VARNHOLD_WALKER" character-0001.varnhold -o "hurt.$format" --animation hurt
done

fail() { echo "previews: $*" >&2; exit 1; }

# giftext: four images of 14 hundredths, the walk looping by its Netscape block, hurt without one.
giftext walk.gif > walk.giftext
[ "$(grep -c '^Image #' walk.giftext)" = 4 ] || fail "giftext counts $(grep -c '^Image #' walk.giftext) images in walk.gif"
delays() { grep -o 'DelayTime: [0-9]*' "$1" | cut -d' ' -f2 | tr '\n' ' '; }
[ "$(delays walk.giftext)" = "14 14 14 14 " ] || fail "walk.gif delays: $(delays walk.giftext)"
[ "$(grep -c 'Disposal Mode: 2' walk.giftext)" = 4 ] || fail "walk.gif's frames are not cleared before the next"
# The loop block is giftext's one application block; Pillow reads its count below.
[ "$(grep -c 'application block' walk.giftext)" = 1 ] || fail "walk.gif has no loop block"
giftext hurt.gif > hurt.giftext
[ "$(delays hurt.giftext)" = "8 8 16 " ] || fail "hurt.gif delays: $(delays hurt.giftext)"
if grep -q 'application block' hurt.giftext; then fail "hurt.gif, which plays once, has a loop block"; fi

# ffprobe: the frames and their durations, for the GIF and the APNG (Debian 12's ffprobe 5.1 names
# a frame's duration pkt_duration_time).
for file in walk.gif walk.apng; do
  durations=$(ffprobe -v error -show_frames -select_streams v:0 -show_entries frame=pkt_duration_time -of csv=p=0 "$file" | tr '\n' ' ')
  [ "$durations" = "0.140000 0.140000 0.140000 0.140000 " ] || fail "ffprobe reads $file's frames as: $durations"
done
durations=$(ffprobe -v error -show_frames -select_streams v:0 -show_entries frame=pkt_duration_time -of csv=p=0 hurt.apng | tr '\n' ' ')
[ "$durations" = "0.080000 0.080000 0.160000 " ] || fail "ffprobe reads hurt.apng's frames as: $durations"

# webpmux: four frames of 140 ms, looping for ever; hurt once.
webpmux -info walk.webp > walk.webpmux
grep -q 'Number of frames: 4' walk.webpmux || fail "webpmux: $(cat walk.webpmux)"
grep -q 'Loop Count : 0' walk.webpmux || fail "webpmux: walk.webp does not loop: $(cat walk.webpmux)"
[ "$(awk '$1 ~ /^[0-9]+:$/ {print $7}' walk.webpmux | tr '\n' ' ')" = "140 140 140 140 " ] || fail "webpmux durations: $(cat walk.webpmux)"
webpmux -info hurt.webp > hurt.webpmux
grep -q 'Loop Count : 1' hurt.webpmux || fail "webpmux: hurt.webp loops: $(cat hurt.webpmux)"

/usr/bin/python3 "$(dirname "$0")/previews.py"
echo "previews: giftext, ffprobe, webpmux and Pillow read every preview"
