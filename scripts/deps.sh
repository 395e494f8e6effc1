#!/usr/bin/env bash
# Installs the Debian packages Close Call needs to build, run and test, when they are missing.
# As root it runs apt-get; otherwise it prints the exact command to run and exits 1.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libopenal-dev libfreetype-dev libpng-dev libglm-dev
    fonts-noto-cjk
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    sox
    dpkg-dev appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "Close Call needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
