#!/usr/bin/env bash
# An installation runs from any folder: installed into a fresh prefix, the game is started by its name from the
# PATH in another folder, finds its assets and levels, opens its window and closes cleanly; the menu entry is there.
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tintgate share/applications/tintgate.desktop share/icons/hicolor/scalable/apps/tintgate.svg \
    share/tintgate/assets/Levels/001.json; do
    [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
grep -q "^Exec=tintgate$" "$prefix/share/applications/tintgate.desktop" || { echo "the menu entry starts nothing"; exit 1; }
cd "$(mktemp -d)"
PATH="$prefix/bin:$PATH" "$source/tests/scripts/window.sh" tintgate "$prefix/share/tintgate/assets"
