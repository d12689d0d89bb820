#!/usr/bin/env bash
# The window on a virtual screen opens a composition through File → Open (Ctrl+O), typed into the
# dialog as a person types it. GLib then reads the user's recently-used.xbel: the composition is
# there, of its type, used once by Varnhold, and the entry another program left before is intact.
set -euo pipefail
for client in xvfb-run xdotool /usr/bin/python3; do
  command -v "$client" >/dev/null || { echo "recent: $client is not installed" >&2; exit 1; }
done
/usr/bin/python3 -c 'import ctypes; ctypes.CDLL("libglib-2.0.so.0")' \
  || { echo "recent: GLib is not installed" >&2; exit 1; }
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/home/.local/share" "$VARNHOLD_TEST_DIR/home/.config"
cd "$VARNHOLD_TEST_DIR"
cp -r "$VARNHOLD_CLASSIC" library
"$VARNHOLD" cast 1 --seed 7 --library library --out-dir . >/dev/null
export HOME="$VARNHOLD_TEST_DIR/home" XDG_DATA_HOME="$VARNHOLD_TEST_DIR/home/.local/share"
export XDG_CONFIG_HOME="$VARNHOLD_TEST_DIR/home/.config"
list="$XDG_DATA_HOME/recently-used.xbel"

# GLib's own GBookmarkFile, called through ctypes: Debian 12's introspection data cannot make one.
cat >bookmarks.py <<'PY'
import ctypes
glib = ctypes.CDLL("libglib-2.0.so.0")
glib.g_bookmark_file_new.restype = ctypes.c_void_p
glib.g_bookmark_file_get_mime_type.restype = ctypes.c_char_p
glib.g_bookmark_file_get_applications.restype = ctypes.POINTER(ctypes.c_char_p)
glib.g_bookmark_file_get_uris.restype = ctypes.POINTER(ctypes.c_char_p)
for name in ("load_from_file", "to_file", "has_item", "get_application_info", "add_application", "set_mime_type",
             "get_mime_type", "get_applications", "get_uris"):
    getattr(glib, "g_bookmark_file_" + name).argtypes = None

def strings(array):
    found, i = [], 0
    while array and array[i]:
        found.append(array[i].decode()); i += 1
    return found

class Bookmarks:
    def __init__(self):
        self.file = ctypes.c_void_p(glib.g_bookmark_file_new())
    def load(self, path):
        error = ctypes.c_void_p()
        assert glib.g_bookmark_file_load_from_file(self.file, path.encode(), ctypes.byref(error)), "GLib cannot read " + path
    def save(self, path):
        assert glib.g_bookmark_file_to_file(self.file, path.encode(), None)
    def add(self, uri, mime, name, command):
        glib.g_bookmark_file_add_application(self.file, uri.encode(), name.encode(), command.encode())
        glib.g_bookmark_file_set_mime_type(self.file, uri.encode(), mime.encode())
    def has(self, uri):
        return bool(glib.g_bookmark_file_has_item(self.file, uri.encode()))
    def uris(self):
        return strings(glib.g_bookmark_file_get_uris(self.file, None))
    def mime(self, uri):
        return (glib.g_bookmark_file_get_mime_type(self.file, uri.encode(), None) or b"").decode()
    def applications(self, uri):
        return strings(glib.g_bookmark_file_get_applications(self.file, uri.encode(), None, None))
    def application(self, uri, name):
        command, count, stamp = ctypes.c_char_p(), ctypes.c_uint(), ctypes.c_long()
        glib.g_bookmark_file_get_application_info(self.file, uri.encode(), name.encode(), ctypes.byref(command),
                                                  ctypes.byref(count), ctypes.byref(stamp), None)
        return (command.value or b"").decode(), count.value
PY

# Another program's entry, written by GLib itself.
/usr/bin/python3 - "$list" <<'PY'
import sys
from bookmarks import Bookmarks
bookmarks = Bookmarks()
bookmarks.add("file:///srv/notes%20and%20more.txt", "text/plain", "gedit", "gedit %u")
bookmarks.save(sys.argv[1])
PY

composition="$VARNHOLD_TEST_DIR/character-0001.varnhold"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 120 xvfb-run -a bash -c '
  "$1" --library "$2" & program=$!
  window="$(xdotool search --sync --onlyvisible --pid "$program" | head -n 1)"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers ctrl+o
  dialog="$(xdotool search --sync --onlyvisible --name "^Open composition$" | head -n 1)"
  xdotool windowfocus --sync "$dialog"
  xdotool type --delay 5 "$3"
  xdotool key Return
  # The list is written once the dialog is answered; the window stays open until then.
  for _ in $(seq 600); do
    grep -q "character-0001.varnhold" "$4" 2>/dev/null && break
    sleep 0.1
  done
  kill "$program"' window "$VARNHOLD" "$VARNHOLD_TEST_DIR/library" "$composition" "$list" >window.log 2>&1 \
  || { cat window.log >&2; }

/usr/bin/python3 - "$list" "$composition" <<'PY'
import sys, urllib.parse
from bookmarks import Bookmarks
path = sys.argv[2]
uri = "file://" + urllib.parse.quote(path)
bookmarks = Bookmarks()
bookmarks.load(sys.argv[1])
assert bookmarks.has(uri), "the list holds %s, not %s" % (bookmarks.uris(), uri)
assert bookmarks.mime(uri) == "application/x-varnhold-composition", bookmarks.mime(uri)
assert bookmarks.applications(uri) == ["Varnhold"], bookmarks.applications(uri)
command, count = bookmarks.application(uri, "Varnhold")
assert command == "varnhold " + path and count == 1, (command, count)
other = "file:///srv/notes%20and%20more.txt"
assert bookmarks.mime(other) == "text/plain" and bookmarks.applications(other) == ["gedit"], bookmarks.uris()
print("recent: GLib reads %s of %s, opened by %r, and the earlier entry" % (uri, bookmarks.mime(uri), command))
PY
