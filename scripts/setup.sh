#!/usr/bin/env bash
# Shared by play.sh and test.sh: installs the Debian packages that are missing, then builds what changed into build/.
set -euo pipefail

# Everything the game, its tests and its checks need, in one list.
PACKAGES=(
    cmake ninja-build g++ pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libfreetype-dev fonts-mplus
    libbullet-dev libfmt-dev libglm-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
    clang-format xvfb xauth x11-utils xdotool python3
)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null; then
        echo "This machine has no apt-get. Please install these packages (Debian names): ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() {
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    cd "$root"
    if [ ! -f build/build.ninja ]; then
        cmake --preset release ${TINTGATE_CONFIGURE_FLAGS:-} >/dev/null
    fi
    cmake --build build -- -j"$(nproc)"
}

install_missing
build
