#!/usr/bin/env bash
# What bash, with Debian's bash-completion, offers after each of a few command lines: the words
# as a person pressing Tab would see them.
#   completion.sh varnhold.bash-completion
set -euo pipefail
completions="$1"
library=/usr/share/bash-completion/bash_completion
[ -f "$library" ] || { echo "completion: bash-completion is not installed" >&2; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/cast" "$VARNHOLD_TEST_DIR/tiles"
cd "$VARNHOLD_TEST_DIR"
"$VARNHOLD" cast 2 --seed 7 --library "$VARNHOLD_CLASSIC" --out-dir cast >/dev/null
touch notes.txt

bash --norc --noprofile -c '
source "$1"
source "$2"
failed=0
# Completes the line the way readline calls the function, and compares the words offered, sorted.
expect() {
  local want="$1"
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _varnhold varnhold "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  local got
  got="$(printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " " | sed "s/ $//")"
  if [ "$got" != "$want" ]; then
    echo "completion: [$*] offers \"$got\", not \"$want\"" >&2
    failed=1
  fi
}
expect "export" varnhold ex
# The command cast, and the folder cast (readline adds its slash).
expect "cast cast export sheet tiles" varnhold ""
expect "cast/character-0001.varnhold cast/character-0002.varnhold" varnhold export cast/
expect "--thumbnail" varnhold export cast/character-0001.varnhold --th
expect "--quiet" varnhold sheet --q
expect "bmp png" varnhold export --format ""
expect "json,godot json,tiled" varnhold export --meta json,
expect "gamemaker rpgmaker" varnhold export --preset ""
expect "cast tiles" varnhold cast 3 --out-dir ""
expect "--from --help --keep --library --out-dir --overwrite --quiet --seed" varnhold cast 3 --
expect "" varnhold export --scale ""
exit $failed
' completion "$library" "$completions"
echo "completion: bash offers the commands, options, values and files"
