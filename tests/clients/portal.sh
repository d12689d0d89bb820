#!/usr/bin/env bash
# The window on a virtual screen of a GNOME desktop with the portal installed asks the portal for
# the composition to open (Ctrl+O): GTK's file chooser comes up, the path is typed into it as a
# person types it, and the window opens that composition. The desktop's recently used list then
# names it: GTK's chooser adds it there itself, and Varnhold does too, one of the two writing last
# (each writes the whole list as it last read it).
set -euo pipefail
for client in xvfb-run xdotool dbus-run-session /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-gtk; do
  command -v "$client" >/dev/null || { echo "portal: $client is not installed" >&2; exit 1; }
done
[ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqxdgdesktopportal.so ] \
  || { echo "portal: qt6-xdgdesktopportal-platformtheme is not installed" >&2; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/home/.local/share" "$VARNHOLD_TEST_DIR/home/.config" "$VARNHOLD_TEST_DIR/run"
chmod 700 "$VARNHOLD_TEST_DIR/run"
cd "$VARNHOLD_TEST_DIR"
cp -r "$VARNHOLD_CLASSIC" library
"$VARNHOLD" cast 1 --seed 7 --library library --out-dir . >/dev/null
export HOME="$VARNHOLD_TEST_DIR/home" XDG_DATA_HOME="$VARNHOLD_TEST_DIR/home/.local/share"
export XDG_CONFIG_HOME="$VARNHOLD_TEST_DIR/home/.config" XDG_RUNTIME_DIR="$VARNHOLD_TEST_DIR/run"
# The portal picks its GTK backend for GNOME; nothing else chooses Qt's platform theme.
export XDG_CURRENT_DESKTOP=GNOME
unset QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY QT_QPA_PLATFORM
composition="$VARNHOLD_TEST_DIR/character-0001.varnhold"

# The bus starts the portal and its backend when the window first asks. xdotool waits on what
# it looks for, a tenth of a second at a time, never for a set time.
timeout 120 xvfb-run -a dbus-run-session -- bash -c '
  "$1" --library "$2" >window.log 2>&1 & program=$!
  window="$(xdotool search --sync --onlyvisible --pid "$program" | head -n 1)"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+o
  # GTK draws the chooser in a process of the portal: a window of that title not the program'"'"'s.
  chooser=""
  for _ in $(seq 300); do
    [ -z "$chooser" ] || break
    for found in $(xdotool search --onlyvisible --name "^Open composition$" 2>/dev/null); do
      [ "$(xdotool getwindowpid "$found" 2>/dev/null)" != "$program" ] && chooser="$found"
    done
    [ -n "$chooser" ] || sleep 0.1
  done
  [ -n "$chooser" ] || exit 1
  echo "chooser is the portal'"'"'s"
  # Ctrl+L opens GTK'"'"'s location field, where a path is typed. A chooser just mapped may not
  # take keys yet: the path is typed again, over what is there (Ctrl+A), until the window opens it.
  opened() { xdotool getwindowname "$window" | grep -q "^character-0001.varnhold"; }
  for _ in $(seq 60); do
    xdotool key --window "$chooser" ctrl+l ctrl+a
    xdotool type --window "$chooser" --delay 10 "$3"
    xdotool key --window "$chooser" Return
    for _ in $(seq 10); do opened && break 2; sleep 0.1; done
  done
  opened || exit 1
  echo "opened"
  kill "$program"' window "$VARNHOLD" "$VARNHOLD_TEST_DIR/library" "$composition" >portal.log 2>&1 || true

fail() { echo "portal: $*" >&2; cat portal.log window.log >&2 2>/dev/null || true; exit 1; }
grep -q "^chooser is the portal's$" portal.log || fail "the file chooser was not the portal's"
grep -q "^opened$" portal.log || fail "the window did not open the composition chosen"
grep -q "href=\"file://$composition\"" "$XDG_DATA_HOME/recently-used.xbel" \
  || fail "the recently used list does not name $composition"
echo "portal: GTK's chooser through xdg-desktop-portal opened $composition, and the recently used list names it"
