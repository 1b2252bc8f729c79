#!/usr/bin/env bash
# Installs what is missing, builds what changed and starts the game; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
exec build/tintgate "$@"
