#!/usr/bin/env bash
# Builds the optimised game and its Debian package, then tries the package as a fresh machine
# would meet it: unpacked into an empty directory tree, its metadata validated, the installed
# game's --version run and its first screen rendered offscreen.
#   scripts/package.sh [screenshot.png]      (default build/release/installed.png)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
shot=${1:-build/release/installed.png}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCC_BUILD_TESTS=OFF -DCC_BUILD_BENCH=OFF >/dev/null
cmake --build build/release
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls -t build/release/closecall_*.deb | head -1)
root=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$root" "$data"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null
"$root/usr/bin/closecall" --version
SDL_VIDEODRIVER=offscreen "$root/usr/bin/closecall" --frames 120 --data-dir "$data" --screenshot "$shot" 2>/dev/null
echo "package: $deb ($(du -h "$deb" | cut -f1)); first screen of the installed game: $shot"
