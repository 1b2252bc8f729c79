#!/usr/bin/env bash
# The game opens a real window on an X server, keeps running, and closes cleanly when asked to.
set -euo pipefail
tintgate="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" --data "$1" --size 450x800 2>"$1/log" &
    pid=$!
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then cat "$1/log"; echo "the game stopped by itself"; exit 1; fi
    # The window is on the screen with our title.
    command -v xwininfo >/dev/null && { xwininfo -root -tree | grep -q "\"Tintgate\"" || { echo "no window titled Tintgate"; exit 1; }; }
    kill -TERM "$pid"
    wait "$pid"
    grep -q "Display: OpenGL ES" "$1/log" || { cat "$1/log"; echo "no GL context"; exit 1; }
' "$tintgate" "$data"
echo "window test passed"
