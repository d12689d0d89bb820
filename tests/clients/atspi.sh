#!/bin/bash
# Starts the window on the sample walker under a virtual screen, with a session bus of its own on
# which the accessibility bus starts when Qt asks for it, and has pyatspi read the window's tree.
set -euo pipefail
check=$1
rm -rf "$VARNHOLD_TEST_DIR"
mkdir -p "$VARNHOLD_TEST_DIR/home"
cd "$VARNHOLD_TEST_DIR"
export HOME=$PWD/home XDG_CONFIG_HOME=$PWD/home/.config XDG_STATE_HOME=$PWD/home/.local/state
export CHECK=$check
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 \
    xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash -c '
        "$VARNHOLD" "$VARNHOLD_WALKER" >window.log 2>&1 &
        window=$!
        status=0
        timeout 120 /usr/bin/python3 "$CHECK" >tree.txt 2>check.log || status=$?
        kill "$window" 2>/dev/null || true
        wait "$window" 2>/dev/null || true
        cat check.log >&2
        exit "$status"'
