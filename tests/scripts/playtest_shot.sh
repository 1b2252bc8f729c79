#!/usr/bin/env bash
# playtest draws and writes a picture with no X server at all, and fails unknown commands one by one.
set -euo pipefail
playtest="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
unset DISPLAY

out="$(printf 'wait 0.5\nshot %s/a.png\nno-such-command\nwait 0.1\n' "$data" | "$playtest" --data "$data" 2>"$data/log")" && status=0 || status=$?
[ "$status" -ne 0 ] || { echo "an unknown command should fail the run"; exit 1; }
[ "$(echo "$out" | wc -l)" -eq 4 ] || { echo "expected one reply per command: $out"; exit 1; }
echo "$out" | sed -n 3p | grep -q '"ok":false' || { echo "the unknown command did not fail: $out"; exit 1; }
echo "$out" | sed -n 4p | grep -q '"ok":true' || { echo "a later command failed: $out"; exit 1; }
# A PNG's header holds its width and height as big-endian numbers at bytes 16 to 23.
size="$(od -An -tu1 -j16 -N8 "$data/a.png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
[ "$size" = "540x960" ] || { echo "expected a 540x960 picture, got ${size:-none}"; exit 1; }
echo "playtest shot test passed"
