#!/usr/bin/env bash
# Makes characters with the program itself, a part of one nudged, exports each as a sheet (or a
# classic tile) and as paper dolls, and lets dolls.py stack the dolls as a game would.
set -euo pipefail
: "${VARNHOLD:?}" "${VARNHOLD_WALKER:?}" "${VARNHOLD_CLASSIC:?}" "${VARNHOLD_TEST_DIR:?}"
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
"$python" -c 'import json, PIL.Image' # a missing client fails here, never skips
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR"/{walker,classic}/{cast,sheets,dolls}
cd "$VARNHOLD_TEST_DIR"

for kind in walker classic; do
    library=$([ "$kind" = walker ] && echo "$VARNHOLD_WALKER" || echo "$VARNHOLD_CLASSIC")
    "$VARNHOLD" cast 3 --seed 7 --library "$library" --out-dir "$kind/cast" >/dev/null
    # The first drawn part of the first character nudged, as an artist nudges it in the window.
    "$python" - "$kind/cast/character-0001.varnhold" <<'PY'
import json, sys
path = sys.argv[1]
with open(path) as f:
    composition = json.load(f)
drawn = [name for name in composition["drawOrder"] if composition["parts"].get(name, {}).get("variant")]
composition["parts"][drawn[0]]["offset"] = [2, -1]
with open(path, "w") as f:
    json.dump(composition, f)
PY
    for character in "$kind"/cast/*.varnhold; do
        name=$(basename "$character" .varnhold)
        "$VARNHOLD" export --library "$library" "$character" -o "$kind/sheets/$name.png"
    done
    "$VARNHOLD" export --library "$library" "$kind"/cast/*.varnhold --layers "$kind/dolls"
    "$python" "$here/dolls.py" "$kind" "$library"
done
