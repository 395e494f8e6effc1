#!/usr/bin/env bash
# Builds the optimised game and runs the benchmarks. Arguments go to Google Benchmark,
# e.g. ./bench.sh --benchmark_filter=Trigger
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCC_BUILD_TESTS=OFF -DCC_BUILD_BENCH=ON >/dev/null
cmake --build build/bench --target closecall_bench closecall
build/bench/bench/closecall_bench "$@"
