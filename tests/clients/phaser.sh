#!/bin/bash
# Writes a character of the walker library and an atlas of two, then has Phaser play them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR"
cd "$VARNHOLD_TEST_DIR"

"$VARNHOLD" cast 2 --seed 7 --library "$VARNHOLD_WALKER" --out-dir .
mv character-0001.varnhold knight.varnhold
mv character-0002.varnhold squire.varnhold
"$VARNHOLD" export --library "$VARNHOLD_WALKER" knight.varnhold -o hero.png
# Scaled and padded, so that the atlas's frames are not where a plain sheet's would be.
"$VARNHOLD" sheet --library "$VARNHOLD_WALKER" knight.varnhold squire.varnhold -o cast.png \
    --columns 2 --padding 2 --scale 2

exec node "$here/phaser.mjs" "$VARNHOLD_TEST_DIR"
