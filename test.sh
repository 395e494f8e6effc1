#!/usr/bin/env bash
# Builds Close Call with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors (in
# batches of sources, which also proves every file-scope name unique within its library), runs
# the fuzz targets for a short bounded time, then every test (unit, scenario and end-to-end)
# through CTest. Arguments go to ctest, e.g. ./test.sh -R Trigger
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCC_SANITIZE=ON -DCC_WERROR=ON -DCC_BUILD_BENCH=OFF -DCC_UNITY=ON >/dev/null
cmake --build build/test -j "$jobs"
# libFuzzer targets (clang), CC_FUZZ_SECONDS each (default 10); scripts/fuzz.sh 600 runs longer.
scripts/fuzz.sh "${CC_FUZZ_SECONDS:-10}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
