#!/bin/bash
# Exports a classic character as .psd and .ora, has Krita open each and save it as OpenRaster,
# then reads what Krita saved.
set -euo pipefail
check=$1
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR"/home-{psd,ora}
cd "$VARNHOLD_TEST_DIR"

"$VARNHOLD" cast 1 --seed 7 --library "$VARNHOLD_CLASSIC" --out-dir .
for kind in psd ora png; do
    "$VARNHOLD" export --library "$VARNHOLD_CLASSIC" character-0001.varnhold -o "hero.$kind"
done

# Krita needs an X server even to convert, and a HOME of its own for its resource database, which
# two Krita at once would lock against each other (and which keeps the artist's settings out).
# Both conversions run at once on one virtual screen.
QT_QPA_PLATFORM=xcb xvfb-run -a bash -c '
    for kind in psd ora; do
        HOME=$PWD/home-$kind timeout 200 krita "hero.$kind" --export --export-filename "krita-$kind.ora" \
            >"krita-$kind.log" 2>&1 &
    done
    wait'
exec /usr/bin/python3 "$check" hero.png krita-psd.ora krita-ora.ora
