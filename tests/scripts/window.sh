#!/usr/bin/env bash
# The game opens a real window on an X server, keeps running, and closes cleanly when asked to.
set -euo pipefail
tintgate="$1"
# The folder its assets must come from, when given.
assets="${2:-}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The test runner asks for off-screen drawing; this test wants the real window driver.
unset SDL_VIDEODRIVER

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" --data "$1" --size 450x800 2>"$1/log" &
    pid=$!
    fail() { kill -KILL "$pid" 2>/dev/null || true; cat "$1/log" 2>/dev/null; echo "$2"; exit 1; }
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "$1" "the game stopped by itself"
    if command -v xwininfo >/dev/null; then
        xwininfo -root -tree | grep -q "\"Tintgate\"" || fail "$1" "no window titled Tintgate"
    fi
    kill -TERM "$pid"
    wait "$pid" || fail "$1" "the game did not close cleanly"
    grep -q "Display: OpenGL ES" "$1/log" || fail "$1" "no GL context"
    grep -q "levels are ready" "$1/log" || fail "$1" "the levels were not found"
    [ -z "$2" ] || grep -qF "Assets from $2" "$1/log" || fail "$1" "the assets did not come from $2"
' "$tintgate" "$data" "$assets"
echo "window test passed"
