#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UBSan) in build/fuzz
# and runs each for a bounded time: scripts/fuzz.sh [seconds per target, default 10].
# New inputs that find new paths are kept in build/fuzz/corpus/<target>; the seeds under
# fuzz/corpus are never written. A crash leaves its input in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
out=build/fuzz
mkdir -p "$out"
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null; then
    echo "fuzz.sh: $cxx not found (scripts/deps.sh installs clang)" >&2
    exit 1
fi
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc)

declare -A sources=(
    [decode]="fuzz/decode_fuzz.cpp src/persistence/xor_encryption_decryption.cpp src/persistence/string_encryptor.cpp"
    [preference_file]="fuzz/preference_file_fuzz.cpp src/platform/store/preference_file.cpp"
)

for target in decode preference_file; do
    bin="$out/${target}_fuzz"
    # shellcheck disable=SC2086
    srcs=(${sources[$target]})
    if [[ ! -x "$bin" ]] || [[ -n "$(find "${srcs[@]}" src/persistence/*.h src/platform/store/*.h -newer "$bin" 2>/dev/null)" ]]; then
        "$cxx" "${flags[@]}" "${srcs[@]}" -o "$bin"
    fi
    mkdir -p "$out/corpus/$target"
    echo "fuzz.sh: $target for ${seconds}s" >&2
    (cd "$out" && "./${target}_fuzz" -max_total_time="$seconds" -print_final_stats=0 -rss_limit_mb=1024 \
        "corpus/$target" "../../fuzz/corpus/$target" 2>"$target.log") || {
        tail -40 "$out/$target.log" >&2
        echo "fuzz.sh: $target found a failure; see $out/$target.log" >&2
        exit 1
    }
    grep -E '^#[0-9]+.*DONE' "$out/$target.log" | tail -1 >&2 || true
done
