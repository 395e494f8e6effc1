#!/usr/bin/env bash
# Builds Close Call (optimised) and starts it. Arguments go to the game, e.g. ./play.sh --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCC_BUILD_TESTS=OFF -DCC_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target closecall
exec build/release/src/closecall "$@"
