#!/usr/bin/env bash
# Giving up a touched level from the pause view costs a life and goes home; a relaunch finds the same level and lives.
set -euo pipefail
playtest="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
unset DISPLAY
# Past the menu start level, so the game opens on the home screen; the first run answers the age panel.
printf '{"Current Level": "6", "IS_FIRST_TIME_OPEN_APP": "false"}\n' >"$data/Game Local Data.json"

run() { "$playtest" --data "$data" 2>"$data/log"; }

out="$(printf '%s\n' 'until PrivacyConsent/btnContinue 10' 'tap PrivacyConsent/btnContinue' 'until MainMenu/StartButton' 'wait 1' \
    'tap MainMenu/StartButton' 'wait 2' 'board' | run || true)"
cells="$(echo "$out" | grep '"blocks"' | python3 -c 'import json,sys; b=json.loads(sys.stdin.read())["blocks"][0]["cells"][0]; print(f"{b[0]},{b[1]}")')"
[ -n "$cells" ] || { echo "no block on the board: $out"; exit 1; }

out="$(printf '%s\n' 'until MainMenu/StartButton' 'wait 1' 'tap MainMenu/StartButton' 'wait 2' "drag $cells $cells" \
    'until GameplayHud/pauseButton' 'tap GameplayHud/pauseButton' 'until Pause/returnHomeButton' \
    'tap Pause/returnHomeButton' 'until Pause/btnGiveUp' 'tap Pause/btnGiveUp' 'until GameMenu' 'board' 'ui' | run)" ||
    { echo "the give-up road failed: $out"; exit 1; }
echo "$out" | grep -q '"level":null' || { echo "the level is still on the board: $out"; exit 1; }
grep -q 'CurrentLives\\":4' "$data/Game Local Data.json" || { echo "giving up did not cost one life"; exit 1; }

out="$(printf '%s\n' 'until MainMenu/StartButton' 'ui' | run)" || { echo "the relaunch failed: $out"; exit 1; }
echo "$out" | tail -1 | python3 -c '
import json, sys
ui = json.loads(sys.stdin.read())
texts = {t["name"]: t["text"] for t in ui["texts"]}
assert ui["views"][-1] == "GameMenu", ui["views"]
assert any(t["text"] == "4" for t in ui["texts"] if "CurrencyBar" in t["name"]), texts
' || { echo "the relaunch does not show 4 lives on the home screen"; exit 1; }
echo "give-up test passed"
