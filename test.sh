#!/usr/bin/env bash
# Installs what is missing, builds what changed and runs every test, with no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
